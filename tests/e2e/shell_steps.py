"""What the end-to-end tests that run a program from a shell share: an interactive shell in the
terminal, the processes it and the program start, and the terminal modes the shell is left with."""

import os

PROMPT = "$ "


def start_shell(case, workdir):
    """An interactive shell in the test's terminal, working in workdir; it leaves no core file
    behind a program that crashes. Returns the session and the shell's process id."""
    shell = case.launch(["/bin/sh"], cwd=workdir, env={"PS1": PROMPT})
    shell.wait_for(PROMPT)
    shell.type("ulimit -c 0")
    shell.press("Enter")
    return shell, shell.pid()


def run_in_shell(shell, command):
    """Types a command line and Enter. What the test waits for in the output should not be
    written the same way in the line itself (split it with '' as in check''ed): the line shows on
    the screen too."""
    shell.type(command)
    shell.press("Enter")


def children(pid):
    """The process ids of the children of a process (none once it has gone)."""
    try:
        with open("/proc/%d/task/%d/children" % (pid, pid)) as f:
            return [int(p) for p in f.read().split()]
    except FileNotFoundError:
        return []


def first_child(session, pid, what):
    """The first child of a process, waited for."""
    found = []
    session.wait_until(lambda s: found.extend(children(pid)) or found, what)
    return found[0]


def running(pid):
    """Whether a process runs (a zombie waiting for its parent has ended)."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            state = f.read().rsplit(")", 1)[1].split()[0]
    except (FileNotFoundError, IndexError):
        return False
    return state != "Z"


def terminal_flags(path):
    """The flags that `stty -a > path` wrote down, as a set of words ("echo", "-icanon", ...)."""
    with open(path) as f:
        return set(f.read().replace(";", " ").split())


def assert_shell_has_its_terminal(case, shell, stty_file, mark):
    """The shell's own screen is back, with `mark` that it showed before the program, and its
    line discipline is as a shell needs it."""
    case.assertFalse(shell.alternate_screen())
    case.assertIn(mark, shell.text())
    flags = terminal_flags(stty_file)
    for flag in ("echo", "icanon", "isig", "icrnl", "opost"):
        case.assertIn(flag, flags)
