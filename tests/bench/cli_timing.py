"""How long `planka size` takes for one saved job from process start to exit, as a ratio against
a minimal C++ program (compiled here with the system's c++ at -O2) started the same way, the two
interleaved so that a busy machine slows both alike, medians compared; and the time per job of
sizing 1,000 saved jobs in one call (the three sample jobs in turn, CSV to /dev/null).

    python3 tests/bench/cli_timing.py [PLANKA] [RUNS]

PLANKA defaults to build/bin/planka, RUNS to 101.
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
EXAMPLES = os.path.join(REPOSITORY, "data", "examples")
JOBS = ["HOUSE.GSC", "PUMPSTN.GSC", "HOSPITAL.GSC"]


def timed(argv, cwd):
    start = time.perf_counter()
    subprocess.run(argv, cwd=cwd, check=True, stdout=subprocess.DEVNULL,
                   stdin=subprocess.DEVNULL)
    return time.perf_counter() - start


def main():
    planka = os.path.abspath(sys.argv[1] if len(sys.argv) > 1
                             else os.path.join(REPOSITORY, "build", "bin", "planka"))
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 101
    with tempfile.TemporaryDirectory(prefix="planka-cli-bench-") as scratch:
        source = os.path.join(scratch, "minimal.cpp")
        minimal = os.path.join(scratch, "minimal")
        with open(source, "w") as f:
            f.write("int main() { return 0; }\n")
        subprocess.run(["c++", "-O2", "-o", minimal, source], check=True)
        for job in JOBS:
            shutil.copy(os.path.join(EXAMPLES, job), scratch)

        size_one = [planka, "size", "HOSPITAL.GSC"]
        timed(size_one, scratch)  # the page cache warm for both
        timed([minimal], scratch)
        sizings, minimals = [], []
        for _ in range(runs):
            sizings.append(timed(size_one, scratch))
            minimals.append(timed([minimal], scratch))
        size_ms = statistics.median(sizings) * 1000
        minimal_ms = statistics.median(minimals) * 1000
        print("planka size of one job (HOSPITAL.GSC, 18 loads): %.2f ms; minimal C++ program: "
              "%.2f ms (medians of %d interleaved runs)" % (size_ms, minimal_ms, runs))
        print("ratio: %.1f" % (size_ms / minimal_ms))

        batch = os.path.join(scratch, "batch")
        os.mkdir(batch)
        names = []
        for n in range(1000):
            name = "J%04d.GSC" % n
            shutil.copy(os.path.join(EXAMPLES, JOBS[n % len(JOBS)]), os.path.join(batch, name))
            names.append(name)
        size_all = [planka, "size", "--format", "csv"] + names
        timed(size_all, batch)
        totals = [timed(size_all, batch) for _ in range(5)]
        total_s = statistics.median(totals)
        print("planka size of 1,000 saved jobs in one call: %.0f ms, %.1f us per job "
              "(median of 5 runs; the start of the process included)"
              % (total_s * 1000, total_s * 1e6 / 1000))
        # The same per job with the process start taken out: 1,000 jobs against one.
        marginal = (total_s - statistics.median(sizings)) / 999
        print("per job beyond the first: %.1f us" % (marginal * 1e6))


if __name__ == "__main__":
    main()
