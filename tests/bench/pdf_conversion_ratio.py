"""How long planka pdf takes to turn a six-page .GSP into a PDF, as a ratio against pdftotext
reading that PDF back, measured in one run with the two interleaved (so that a busy machine
slows both alike) and the medians compared; and the PDF's size.

    python3 tests/bench/pdf_conversion_ratio.py [PLANKA] [RUNS]

PLANKA defaults to build/bin/planka, RUNS to 41.
"""

import os
import statistics
import subprocess
import sys
import tempfile
import time

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GSP = os.path.join(REPOSITORY, "tests", "unit", "genspec", "golden", "diesel_day_tank.GSP")


def timed(argv):
    start = time.perf_counter()
    subprocess.run(argv, check=True, stdout=subprocess.DEVNULL)
    return time.perf_counter() - start


def main():
    planka = sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPOSITORY, "build", "bin", "planka")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 41
    with tempfile.TemporaryDirectory(prefix="planka-pdf-bench-") as scratch:
        pdf = os.path.join(scratch, "SPEC.pdf")
        convert = [planka, "pdf", GSP, "-o", pdf, "--force"]
        read = ["pdftotext", "-layout", pdf, os.devnull]
        timed(convert)  # the font cache and the page cache warm for both
        timed(read)
        conversions, readings = [], []
        for _ in range(runs):
            conversions.append(timed(convert))
            readings.append(timed(read))
        size = os.path.getsize(pdf)
    convert_ms = statistics.median(conversions) * 1000
    read_ms = statistics.median(readings) * 1000
    print("six-page .GSP: planka pdf %.1f ms, pdftotext %.1f ms (medians of %d interleaved runs)"
          % (convert_ms, read_ms, runs))
    print("ratio planka pdf / pdftotext: %.2f" % (convert_ms / read_ms))
    print("PDF size: %d bytes" % size)


if __name__ == "__main__":
    main()
