"""Counts the instructions of one sizing, of loading the model data, and of a key that changes
nothing on the configuration screen, with callgrind (valgrind), and compares the time of loading
the model data with the time of only reading its files (Google Benchmark). And the start of the
command: `planka size` of one job from exec to exit against a minimal C++ program, in
instructions and in the shared objects the loader maps.

    python3 instruction_counts.py --bin build/bin --data build/data [--check]

The sizing and the loading are counted in sizing_bench --once, inside the one function that does
them (callgrind's --toggle-collect). The key is counted in the real PLANKA02 on a pseudo terminal
(see terminal_bytes.py): a run with 40 presses of [F7] less a run with none, over 40. Instruction
counts are exact and the same on every run, so --check fails (exit status 1) above a ceiling. The
time ratio is printed only: times vary with the machine and its load.

The minimal C++ program is the smallest one that uses the C++ runtime, as every C++ command
does: it writes one line with std::cout. It is compiled here with the system's c++ at -O2, the
way Debian builds a C++ program (the shared libstdc++), and started the same way as planka
(exec from here, the same folder, standard input and output on /dev/null). The two are run
interleaved, three times each, and the medians compared; the ratio of their times over 41
interleaved runs is printed too, and so is the ratio against a program that uses nothing at all
(`int main() { return 0; }`, which is all process start).
"""

import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import terminal_bytes  # noqa: E402

KEY_PRESSES = 40
REPEATED_SIZINGS = 10

# name, floor estimate, ceiling. The ceilings leave a fifth or so above the counts here: the C
# library's copying and searching routines differ from one processor to another. The floors: a sizing of 18 loads is two sorts of 18 keys, a walk
# of the running kW table and one pass over the lines, then the search over the 167 models; a few
# thousand instructions in all. Loading cannot go below reading the files, and a decoding of some
# 2,800 numbers and 501 texts at a few instructions each. A key that changes nothing is read and
# decoded, and nothing is drawn.
COUNTS = [
    ("one sizing, 18 loads in 5 steps (the first of the run)", 3000, 24200),
    ("one sizing, 18 loads in 5 steps (again)", 3000, 9800),
    ("loading the model data (3 files)", 30000, 200000),
    ("reading the 3 model data files alone", 16000, 22500),
    ("a key that changes nothing ([F7], PLANKA02)", 300, 4000),
]


# planka size of one job against the minimal C++ program: instructions (ceiling) and shared
# objects mapped (no more than the minimal program's).
START_RATIO_CEILING = 1.5
START_RUNS = 3
TIME_RUNS = 41
START_JOB = "HOSPITAL.GSC"
MINIMAL_CPP = '#include <iostream>\nint main() { std::cout << "planka" << std::endl; }\n'
EMPTY_CPP = "int main() { return 0; }\n"
REPOSITORY = os.path.dirname(os.path.dirname(HERE))


def callgrind(argv, toggle=None, cwd=None):
    """The instructions callgrind counts for a command, inside `toggle` if given."""
    out = tempfile.NamedTemporaryFile(prefix="planka-callgrind-", delete=False)
    out.close()
    command = ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out.name]
    if toggle:
        command.append("--toggle-collect=" + toggle)
    try:
        subprocess.run(command + argv, cwd=cwd, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        return totals(out.name)
    finally:
        os.unlink(out.name)


def totals(path):
    with open(path) as f:
        for line in f:
            if line.startswith(("totals:", "summary:")):
                return int(line.split()[1])
    raise RuntimeError("no totals in " + path)


def key_run(bin_dir, data_dir, presses):
    """The instructions of a PLANKA02 run on the configuration screen with [F7] pressed."""
    keys = terminal_bytes.Keys()
    scratch = tempfile.mkdtemp(prefix="planka-bench-")
    out = os.path.join(scratch, "callgrind.out")
    try:
        for f in terminal_bytes.DATA_FILES:
            shutil.copy(os.path.join(data_dir, f), scratch)
        valgrind = shutil.which("valgrind")
        program = terminal_bytes.Program(
            [valgrind, "--tool=callgrind", "--callgrind-out-file=" + out,
             os.path.join(bin_dir, "PLANKA02")], scratch)
        try:
            program.settle()
            for _ in range(presses):
                program.key(keys.kf7)
        finally:
            program.close()
        return totals(out)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def measure(bin_dir, data_dir):
    bench = os.path.join(bin_dir, "sizing_bench")
    first = callgrind([bench, "--once", "size", "1"], "*sizeOnce*")
    more = callgrind([bench, "--once", "size", str(1 + REPEATED_SIZINGS)], "*sizeOnce*")
    return {
        COUNTS[0][0]: first,
        COUNTS[1][0]: (more - first) // REPEATED_SIZINGS,
        COUNTS[2][0]: callgrind([bench, "--once", "load"], "*loadOnce*"),
        COUNTS[3][0]: callgrind([bench, "--once", "read"], "*readModelFiles*"),
        COUNTS[4][0]: (key_run(bin_dir, data_dir, KEY_PRESSES) - key_run(bin_dir, data_dir, 0)) // KEY_PRESSES,
    }


def shared_objects(argv, cwd):
    """The shared objects the dynamic loader maps for a command (LD_DEBUG=libs)."""
    result = subprocess.run(argv, cwd=cwd, check=True, stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                            env=dict(os.environ, LD_DEBUG="libs"))
    return sorted({os.path.basename(line.split("calling init: ", 1)[1].strip())
                   for line in result.stderr.decode(errors="replace").splitlines()
                   if "calling init: " in line})


def timed(argv, cwd):
    start = time.perf_counter()
    subprocess.run(argv, cwd=cwd, check=True, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL)
    return time.perf_counter() - start


def start_cost(bin_dir):
    """planka size of one job against the minimal C++ programs, all started alike."""
    with tempfile.TemporaryDirectory(prefix="planka-start-bench-") as scratch:
        programs = {}
        for name, source in (("minimal", MINIMAL_CPP), ("empty", EMPTY_CPP)):
            path = os.path.join(scratch, name + ".cpp")
            with open(path, "w") as f:
                f.write(source)
            programs[name] = [os.path.join(scratch, name)]
            subprocess.run(["c++", "-O2", "-o", programs[name][0], path], check=True)
        shutil.copy(os.path.join(REPOSITORY, "data", "examples", START_JOB), scratch)
        programs["planka"] = [os.path.join(bin_dir, "planka"), "size", START_JOB]
        counts = {name: [] for name in programs}
        for _ in range(START_RUNS):
            for name, argv in programs.items():
                counts[name].append(callgrind(argv, cwd=scratch))
        times = {name: [] for name in programs}
        for argv in programs.values():
            timed(argv, scratch)  # the page cache warm for all
        for _ in range(TIME_RUNS):
            for name, argv in programs.items():
                times[name].append(timed(argv, scratch))
        return ({name: statistics.median(c) for name, c in counts.items()},
                {name: statistics.median(t) for name, t in times.items()},
                {name: shared_objects(argv, scratch) for name, argv in programs.items()})


def load_time_ratio(bin_dir):
    """Median time of loading the model data over that of reading its files, interleaved."""
    result = subprocess.run(
        [os.path.join(bin_dir, "sizing_bench"), "--benchmark_filter=ModelData|ModelFiles",
         "--benchmark_repetitions=15", "--benchmark_enable_random_interleaving=true",
         "--benchmark_min_time=0.05", "--benchmark_format=json"],
        check=True, capture_output=True, text=True)
    medians = {}
    for run in json.loads(result.stdout)["benchmarks"]:
        if run.get("aggregate_name") == "median":
            medians[re.sub(r"_median$", "", run["name"])] = run["real_time"]
    return medians["LoadShippedModelData"] / medians["ReadModelFiles"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", required=True, help="the build's bin directory")
    parser.add_argument("--data", required=True, help="the directory of the shipped data files")
    parser.add_argument("--check", action="store_true", help="fail above a ceiling")
    arguments = parser.parse_args()
    bin_dir = os.path.abspath(arguments.bin)
    counts = measure(bin_dir, os.path.abspath(arguments.data))

    failed = []
    print("%-60s %9s %9s %9s" % ("instructions (callgrind)", "now", "floor", "ceiling"))
    for name, floor, ceiling in COUNTS:
        mark = ""
        if counts[name] > ceiling:
            mark = "  over the ceiling"
            failed.append(name)
        print("%-60s %9d %9d %9d%s" % (name, counts[name], floor, ceiling, mark))
    print("%-60s %9.2f %9.2f" % ("time of loading the model data / of reading its files",
                                 load_time_ratio(bin_dir), 1.5))

    counts, times, objects = start_cost(bin_dir)
    ratio = counts["planka"] / counts["minimal"]
    print()
    print("%-60s %9s %9s" % ("start to exit (callgrind)", "instr.", "objects"))
    for name, label in (("planka", "planka size " + START_JOB),
                        ("minimal", "minimal C++ program (one line to std::cout)"),
                        ("empty", "int main() { return 0; }")):
        print("%-60s %9d %9d" % (label, counts[name], len(objects[name])))
    mark = ""
    if ratio > START_RATIO_CEILING:
        mark = "  over the ceiling"
        failed.append("planka size against the minimal C++ program")
    if len(objects["planka"]) > len(objects["minimal"]):
        mark += "  more shared objects than the minimal program: " + ", ".join(objects["planka"])
        failed.append("the shared objects of planka size")
    print("%-60s %9.2f %9s %9.2f%s" % ("instructions, planka size / minimal C++ program", ratio,
                                       "", START_RATIO_CEILING, mark))
    print("%-60s %9.2f" % ("time, planka size / minimal C++ program (%d interleaved runs)"
                           % TIME_RUNS, times["planka"] / times["minimal"]))
    print("%-60s %9.2f" % ("time, planka size / int main() { return 0; }",
                           times["planka"] / times["empty"]))
    if arguments.check and failed:
        print("over the ceiling: " + ", ".join(failed), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
