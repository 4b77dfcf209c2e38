#!/usr/bin/env python3
"""The layering check: code that needs no console never reaches console or screen code.

Every source file under a no-console folder (the engine, the job model, the documents, the
pages, the PDFs, the command line and the number and text helpers) is followed through its
quoted includes, and through the includes of those headers in turn; reaching a console or
screen header (or a curses header) is a violation, reported with the file, the include and
the chain of headers that led there. The command line must also not link the terminal
library, curses or a library of screens: given the link closure that CMake writes for the planka command
(--links), any such item in it is a violation too, and so is the PDF side (planka_pdf, the
graphics libraries) in planka's own closure, which only its PDF helper may hold. CLI11 is
included by cli/arguments/command_line.cpp alone.

    check_layers.py --source SRC [--links FILE...]     exit 0 when clean, 1 with the violations

The console code may only be reached from the screens and programs, so a batch on a machine
without a terminal never depends on one, and a document stays a pure function of its job.
"""

import argparse
import os
import re
import sys

# Folders (under src/) whose files never include console or screen code.
NO_CONSOLE_FOLDERS = (
    "sizing/engine", "sizing/documents", "sizing/job", "transfer/documents", "genspec/pages",
    "pdf", "cli", "common/format", "common/text",
)

# Console and screen headers by their path under src/.
CONSOLE_HEADERS = {
    "common/platform/console.h",
    "common/platform/line_input.h",
    "common/platform/scripted_console.h",
    "common/ui/program_context.h",
    "common/ui/field_entry.h",
    "common/ui/error_handler.h",
    "common/ui/destination_question.h",
    "common/ui/program_run.h",
    "common/ui/handover.h",
}
# The curses library's own headers, as <...> includes.
CURSES_HEADERS = {"curses.h", "ncurses.h", "term.h", "termcap.h", "unctrl.h", "panel.h",
                  "form.h", "menu.h", "ncurses_dll.h"}
# What the planka command must not link: the terminal library, curses, and the libraries of the
# screens and programs.
FORBIDDEN_LINKS = re.compile(
    r"^(planka_terminal|planka_menu|planka_\w+_screens|planka_genspec_program)$|curses|tinfo")

# What the planka command itself must not link: the PDF side, which only its PDF helper holds,
# so that a verb that writes no PDF starts without the graphics libraries.
GRAPHICS_LINKS = re.compile(r"^(planka_pdf|planka_cli_pdf)$|PDF_GRAPHICS|cairo|pango|fontconfig")
# The one unit that compiles CLI11; the verbs describe their arguments to it.
CLI11_UNIT = "cli/arguments/command_line.cpp"

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
SOURCE_SUFFIXES = (".cpp", ".h", ".hpp", ".cc")


def console_reason(path):
    """Why a header under src/ is console or screen code, or None."""
    parts = path.split("/")
    if path in CONSOLE_HEADERS:
        return "console code"
    if path.startswith("common/platform/terminal/"):
        return "the terminal console"
    if parts[0] == "menu":
        return "the menu program"
    if "screens" in parts[:-1] or "program" in parts[:-1]:
        return "screen code"
    return None


def includes_of(source_root, path, cache):
    """The includes of a file under src/: (kind, name, resolved path under src/ or None)."""
    if path in cache:
        return cache[path]
    found = []
    try:
        with open(os.path.join(source_root, path), encoding="utf-8", errors="replace") as f:
            text = f.read()
    except OSError:
        text = ""
    here = os.path.dirname(path)
    for kind, name in INCLUDE.findall(text):
        resolved = None
        if kind == '"':
            # Quoted includes are found beside the file first, then from src/.
            for candidate in (os.path.normpath(os.path.join(here, name)), os.path.normpath(name)):
                if os.path.isfile(os.path.join(source_root, candidate)):
                    resolved = candidate
                    break
        found.append((kind, name, resolved))
    cache[path] = found
    return found


def violations_of(source_root, path, cache):
    """Each console header reached from `path`, with the chain of files that reach it."""
    found = []
    seen = {path}
    stack = [(path, [path])]
    while stack:
        current, chain = stack.pop()
        for kind, name, resolved in includes_of(source_root, current, cache):
            if kind == "<":
                base = name.split("/")[0]
                if name in CURSES_HEADERS or base in ("ncurses", "ncursesw"):
                    found.append((name, chain, "a curses header"))
                continue
            if resolved is None:
                continue
            reason = console_reason(resolved)
            if reason:
                found.append((resolved, chain, reason))
                continue
            if resolved not in seen:
                seen.add(resolved)
                stack.append((resolved, chain + [resolved]))
    return found


def check_sources(source_root):
    problems = []
    cache = {}
    for folder in NO_CONSOLE_FOLDERS:
        top = os.path.join(source_root, folder)
        for directory, _, files in sorted(os.walk(top)):
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.relpath(os.path.join(directory, name), source_root)
                for header, chain, reason in violations_of(source_root, path, cache):
                    via = " -> ".join(chain + [header])
                    problems.append(f"src/{path}: includes {header} ({reason}) through {via}")
    return problems


def check_cli11(source_root):
    problems = []
    for directory, _, files in sorted(os.walk(os.path.join(source_root, "cli"))):
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.relpath(os.path.join(directory, name), source_root)
            if path == CLI11_UNIT:
                continue
            with open(os.path.join(source_root, path), encoding="utf-8", errors="replace") as f:
                for kind, header in INCLUDE.findall(f.read()):
                    if kind == "<" and header.startswith("CLI/"):
                        problems.append(f"src/{path}: includes {header} (CLI11 is compiled in "
                                        f"{CLI11_UNIT} only)")
    return problems


def check_links(links_file):
    try:
        with open(links_file, encoding="utf-8") as f:
            items = [line.strip() for line in f if line.strip()]
    except OSError as error:
        return [f"{links_file}: cannot read the link closure ({error.strerror})"]
    # The first line names the target; the rest is what it links, directly or not.
    target, linked = items[0], items[1:]
    problems = [f"{target} links {item}, which is console code" for item in linked
                if FORBIDDEN_LINKS.search(os.path.basename(item))]
    if target == "planka":
        problems += [f"{target} links {item}, which holds the graphics libraries (the PDF "
                     f"helper's)" for item in linked if GRAPHICS_LINKS.search(item)]
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, help="the src/ folder")
    parser.add_argument("--links", nargs="+", default=[],
                        help="the link closures of the planka commands (from CMake)")
    args = parser.parse_args()
    problems = check_sources(args.source) + check_cli11(args.source)
    for links in args.links:
        problems += check_links(links)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} layering violation(s): no-console code reaches console code",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
