"""Print to PDF from the screens: with the printer set to `|planka pdf --out-dir DIR -`, an option
report sent to the printer from the viewer becomes a PDF in DIR, named after its kind and the
time, whose text pages are the .OPT filed for the same option, followed by the sizing chart
rebuilt from the report's own figures."""

import os
import re
import subprocess
import unittest

import test_option_report as option_report
from cli_support import planka_path
from harness import TerminalTestCase
from sizing_steps import DATA_FILES, PLANKA01, PLANKA02, answer_disk_file

# The text grid of a letter page: 80 columns of DejaVu Sans Mono at 10 points, centred.
COLUMN_WIDTH = 10.0 * 1233 / 2048
GRID_LEFT = (612 - 80 * COLUMN_WIDTH) / 2


def page_texts(pdf):
    """The text lines of each page, its columns the document's, blank lines left out."""
    text = subprocess.run(["pdftotext", "-layout", "-fixed", "%.4f" % COLUMN_WIDTH,
                           "-x", str(round(GRID_LEFT)), "-y", "0", "-W", "612", "-H", "792",
                           pdf, "-"], capture_output=True, text=True, check=True).stdout
    pages = text.split("\f")
    if pages and not pages[-1].strip():
        pages.pop()
    return [[line.rstrip() for line in page.splitlines() if line.strip()] for page in pages]


def document_texts(document):
    pages = document.decode("cp437").split("\f")
    if pages and not pages[-1].strip():
        pages.pop()
    return [[line.rstrip() for line in page.split("\r\n") if line.strip()] for page in pages]


@unittest.skipUnless(os.path.exists(PLANKA01) and os.path.exists(PLANKA02)
                     and os.path.exists(planka_path()), "the programs are not built")
class PrintToPdfTest(TerminalTestCase):
    enter = option_report.OptionReportTest.enter
    size_two_loads_in_two_steps = option_report.OptionReportTest.size_two_loads_in_two_steps
    view_option_one = option_report.OptionReportTest.view_option_one

    def print_report(self, app):
        app.press("M-p")
        app.wait_for(option_report.QUESTION, row=19)
        app.type("P")
        app.press("Enter")
        app.wait_gone(option_report.QUESTION, row=19)
        app.wait_for(option_report.LEGEND, row=24)

    def test_a_report_sent_to_the_printer_is_a_pdf_of_the_filed_report(self):
        workdir = self.workdir(seed=DATA_FILES)
        pdfs = os.path.join(workdir, "pdfs")
        os.mkdir(pdfs)
        printer = "|%s pdf --out-dir %s -" % (planka_path(), pdfs)
        app = self.launch([PLANKA01], cwd=workdir, env={"PLANKA_PRINTER": printer})
        self.size_two_loads_in_two_steps(app)
        self.view_option_one(app)

        self.print_report(app)
        # The printer is closed, and its command waited for, before the viewer is back.
        names = os.listdir(pdfs)
        self.assertEqual(len(names), 1, names)
        self.assertRegex(names[0], r"^OPT-\d{8}-\d{6}\.pdf$")
        # The same option filed as JOB.OPT.
        app.press("M-p")
        app.wait_for(option_report.QUESTION, row=19)
        answer_disk_file(app, "JOB")
        app.wait_gone(option_report.QUESTION, row=19)
        app.wait_for(option_report.LEGEND, row=24)
        with open(os.path.join(workdir, "JOB.OPT"), "rb") as report_file:
            report = report_file.read()
        pdf = os.path.join(pdfs, names[0])
        self.assertEqual(page_texts(pdf)[:2], document_texts(report))
        info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True,
                              check=True).stdout
        self.assertIn("Pages:           3\n", info)
        self.assertTrue(re.search(r"Title:\s+Generator set option report", info), info)
        # The chart page: the steps' demands from the report's STEP TOTAL lines (each step's
        # starting kVA plus the running kW of the steps before it), the set's capability and
        # ratings from its second page.
        chart = subprocess.run(["pdftotext", "-layout", "-f", "3", "-l", "3", pdf, "-"],
                               capture_output=True, text=True, check=True).stdout
        self.assertIn("Sizing chart of option 1", chart)
        totals = [(float(l[26:33]), float(l[36:43]))
                  for l in report.decode("cp437").split("\r\n") if l.endswith("STEP TOTAL")]
        self.assertEqual(len(totals), 2)
        demands = [totals[0][0], totals[1][0] + totals[0][1]]
        # Each bar's label, with one decimal (the float's own rounding, so within 0.05).
        figures = [float(w) for w in chart.split() if re.fullmatch(r"\d+\.\d", w)]
        for demand in demands:
            self.assertTrue(any(abs(f - demand) <= 0.051 for f in figures), (demand, figures))
        self.assertIn(["1", "2"], [line.split() for line in chart.splitlines()])
        self.assertIn("Step demand", chart)
        self.assertIn("Running kW of the job against the set's rating", chart)


if __name__ == "__main__":
    unittest.main()
