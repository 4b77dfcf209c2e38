"""The peak memory of `planka size` for a batch of 10,000 saved jobs against that of one job, in
each output form: the output is written as each job is sized, so a batch needs the memory of one
job's output, not of the whole result. --check fails (exit status 1) when a batch takes more than
1.5 times the peak resident memory of one job.

    python3 tests/bench/size_memory.py --bin build/bin --data build/data [--jobs N] [--check]

The jobs are the sample jobs and the benchmark job in turn; the output goes to a file. Of what a
batch takes beyond one job, nearly all is its 10,000 file names as the command line parser keeps
them (some 1.7 MiB with no job sized at all); the output itself stays within 32 KiB and a job.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
JOBS = [os.path.join(REPOSITORY, "data", "examples", name)
        for name in ("HOUSE.GSC", "PUMPSTN.GSC", "HOSPITAL.GSC")]
JOBS.append(os.path.join(REPOSITORY, "tests", "bench", "BENCH.GSC"))
FORMATS = [["--format", "json"], ["--format", "csv"], ["--format", "csv", "--table", "loads"],
           ["--format", "text"]]
# A batch may take this much more than one job at its peak.
RATIO_CEILING = 1.5
RUNS = 3


# The peak is measured by a small launcher of its own: the system counts the memory a process
# had before it started the command (a copy of this interpreter, were it started from here) in
# the command's peak, so the command is started from a process that holds next to nothing. It
# starts the command without address space randomisation, which otherwise moves the peak from
# run to run.
LAUNCHER = r"""
#include <stdio.h>
#include <sys/personality.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
int main(int argc, char** argv) {
  (void)argc;
  pid_t child = fork();
  if (child == 0) {
    /* The same address space layout on every run, so that the peak is the same on every run
       instead of varying by a few hundred KiB with where the system maps things. */
    personality(ADDR_NO_RANDOMIZE);
    execv(argv[1], argv + 1);
    _exit(127);
  }
  int status = 0;
  struct rusage usage;
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return 126;
  fprintf(stderr, "%ld\n", usage.ru_maxrss);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 125;
}
"""


def launcher(work):
    source = os.path.join(work, "peak.c")
    program = os.path.join(work, "peak")
    with open(source, "w", encoding="ascii") as f:
        f.write(LAUNCHER)
    subprocess.run(["cc", "-O2", "-o", program, source], check=True)
    return program


def peak_kib(peak, argv, cwd):
    """The peak resident memory of the command in KiB, and the bytes it wrote."""
    with tempfile.TemporaryFile() as out:
        result = subprocess.run([peak] + argv, cwd=cwd, stdin=subprocess.DEVNULL, stdout=out,
                                stderr=subprocess.PIPE, text=True)
        if result.returncode != 0:
            raise SystemExit("%s: exit status %d" % (" ".join(argv[:4]), result.returncode))
        return int(result.stderr.split()[-1]), out.seek(0, os.SEEK_END)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", default=os.path.join(REPOSITORY, "build", "bin"))
    parser.add_argument("--data", default=os.path.join(REPOSITORY, "build", "data"))
    parser.add_argument("--jobs", type=int, default=10000)
    parser.add_argument("--check", action="store_true", help="fail above the ceiling")
    arguments = parser.parse_args()
    planka = os.path.abspath(os.path.join(arguments.bin, "planka"))
    data = os.path.abspath(arguments.data)
    failed = False
    with tempfile.TemporaryDirectory() as work:
        for job in JOBS:
            shutil.copy(job, work)
        peak = launcher(work)
        names = [os.path.basename(job) for job in JOBS]
        batch = [names[i % len(names)] for i in range(arguments.jobs)]
        print("%-34s %12s %12s %14s %6s %8s" % ("planka size (peak resident KiB)", "one job",
                                               "%d jobs" % arguments.jobs, "output bytes",
                                               "ratio", "ceiling"))
        for form in FORMATS:
            command = [planka, "size", "--data", data] + form
            # The median of three runs of each, should the system still vary the layout.
            one = statistics.median(peak_kib(peak, command + ["HOSPITAL.GSC"], work)[0]
                                    for _ in range(RUNS))
            runs = [peak_kib(peak, command + batch, work) for _ in range(RUNS)]
            many = statistics.median(run[0] for run in runs)
            written = runs[0][1]
            ratio = many / one
            mark = ""
            if ratio > RATIO_CEILING:
                mark = "  over the ceiling"
                failed = True
            print("%-34s %12d %12d %14d %6.2f %8.2f%s" % (" ".join(form), one, many, written,
                                                          ratio, RATIO_CEILING, mark))
    if arguments.check and failed:
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
