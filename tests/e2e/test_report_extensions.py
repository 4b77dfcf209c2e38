"""The option report of a job file that asks more than the screens: the .OPT lists each line with
the starting kVA its method gives (a UPS as a load given in kW) and every line of a job longer
than 18, keeping its two pages; report --pdf adds the chart with the locked-rotor demands behind
the searched ones and the page of loads and starting methods; planka pdf of such a .OPT rebuilds
the chart of the demands the search compared; a plain job file gives the .GSC's very bytes."""

import json
import os
import re
import subprocess
import unittest

from cli_support import CommandLineTestCase, example_path


def pdfinfo_pages(path):
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
    return int(re.search(r"Pages:\s+(\d+)", info).group(1))


def page_text(path, page):
    return subprocess.run(["pdftotext", "-layout", "-f", str(page), "-l", str(page), path, "-"],
                          capture_output=True, text=True, check=True).stdout


def figures(text):
    return [float(w) for w in text.split() if re.fullmatch(r"\d+\.\d+", w)]


def report_lines(report):
    """The load lines of a .OPT: (quantity, hp, code, start kVA, run kW, description)."""
    lines = []
    for line in report.decode("cp437").split("\f")[0].split("\r\n"):
        if re.match(r"^ {4}[ \d]{3}\d  ", line):
            lines.append((line[4:8].strip(), line[10:17].strip(), line[20:22].strip(),
                          line[26:33].strip(), line[36:43].strip(), line[45:].rstrip()))
    return lines


def long_job(count):
    """A job file of `count` lines in 9 steps, every other motor on a wye-delta starter."""
    text = ('project = "LONG SCHEDULE"\nvolts = "277/480"\nphases = 3\ndip = 25\n'
            'fuel = "diesel"\nlighting = 20\n')
    for i in range(count):
        text += ('\n[[load]]\nstep = %d\nquantity = 1\nhp = 2\ncode = "G"\n'
                 'description = "MOTOR %d"\n' % (1 + i * 9 // count, i + 1))
        if i % 2:
            text += 'start = "wye-delta"\n'
    return text


class ExtendedReportTest(CommandLineTestCase):
    def size_json(self, job, work):
        result = self.planka("size", job, "--format", "json", cwd=work)
        self.assertEqual(result.status, 0, result.stderr)
        return json.loads(result.stdout)["jobs"][0]

    def test_the_report_lists_each_lines_starting_kva_by_its_method(self):
        work = self.workdir()
        job = example_path("SURGWING.toml")
        sized = self.size_json(job, work)
        self.assertFalse(sized["plain"])
        result = self.planka("report", job, "--option", "1", "-o", "S.OPT", cwd=work)
        self.assertEqual(result.status, 0, result.stderr)
        with open(os.path.join(work, "S.OPT"), "rb") as f:
            report = f.read()
        self.assertEqual(report.count(b"\f"), 2)
        self.assertTrue(report.endswith(b"\f"))
        lines = report_lines(report)
        self.assertEqual(len(lines), len(sized["loads"]))
        for line, load in zip(lines, sized["loads"]):
            self.assertEqual(line[5].strip(), load["description"])
            # Two decimals, rounded as the report rounds (half away from zero).
            self.assertAlmostEqual(float(line[3]), load["startingKva"], delta=0.0051)
            self.assertAlmostEqual(float(line[4]), load["runningKw"], delta=0.0051)
            self.assertEqual(line[2], "@" if load["kind"] == "ups" else load["codeLetter"])
        # The soft starter's line is not its locked-rotor kVA.
        chiller = next(l for l in sized["loads"] if l["start"] == "soft-starter")
        self.assertLess(chiller["startingKva"], chiller["lockedRotorKva"])
        total = re.search(rb"\r\n +([\d.]+) +([\d.]+)  LOAD TOTAL\r\n", report)
        self.assertEqual(float(total.group(1)), round(sized["totals"]["totalStartingKva"], 2))

    def test_report_pdf_has_the_chart_with_locked_rotor_demands_and_the_loads_page(self):
        work = self.workdir()
        job = example_path("SURGWING.toml")
        sized = self.size_json(job, work)
        result = self.planka("report", job, "--option", "1", "--pdf", "-o", "S.pdf", cwd=work)
        self.assertEqual(result.status, 0, result.stderr)
        pdf = os.path.join(work, "S.pdf")
        self.assertEqual(pdfinfo_pages(pdf), 5)
        chart = page_text(pdf, 3)
        self.assertIn("Sizing chart of option 1: MERCY GENERAL SURGICAL WING", chart)
        self.assertIn("Locked-rotor demand", chart)
        shown = figures(chart)
        for step in sized["steps"]:
            self.assertTrue(any(abs(f - step["demandKva"]) <= 0.051 for f in shown), step)
            # The locked-rotor value is labelled where its bar stands clear of the demand's label.
            if step["lockedRotorDemandKva"] - step["demandKva"] > 100:
                self.assertTrue(any(abs(f - step["lockedRotorDemandKva"]) <= 0.051
                                    for f in shown), step)
        self.assertIn("Alternator kW required (each non-linear load's kW times its sizing "
                      "factor): %.1f" % sized["options"][0]["alternatorKwRequired"],
                      " ".join(chart.split()))
        self.assertIn("Fuel and load steps", page_text(pdf, 4))
        loads = page_text(pdf, 5)
        self.assertIn("Loads and starting methods", loads)
        for text in ("Soft starter, limit 3 x FLC", "Autotransformer, 65 % tap",
                     "Reactor, 80 % tap", "Wye-delta", "Part winding", "UPS, 12-pulse rectifier",
                     "alternator kW required %.2f" % sized["options"][0]["alternatorKwRequired"]):
            self.assertIn(text, loads)
        for load in sized["loads"]:
            row = next(l for l in loads.splitlines()
                       if re.search(r"\b%s  " % re.escape(load["description"]), l))
            for key in ("lockedRotorKva", "startingKva"):
                self.assertTrue(any(abs(f - load[key]) <= 0.0051 for f in figures(row)),
                                (key, load, row))

    def test_pdf_of_the_report_rebuilds_the_chart_of_the_searched_demands(self):
        work = self.workdir()
        job = example_path("SURGWING.toml")
        sized = self.size_json(job, work)
        self.assertEqual(self.planka("report", job, "--option", "1", "-o", "S.OPT",
                                     cwd=work).status, 0)
        result = self.planka("pdf", "S.OPT", "-o", "S.pdf", cwd=work)
        self.assertEqual(result.status, 0, result.stderr)
        pdf = os.path.join(work, "S.pdf")
        self.assertEqual(pdfinfo_pages(pdf), 3)
        chart = page_text(pdf, 3)
        self.assertIn("Sizing chart of option 1: MERCY GENERAL SURGICAL WING", chart)
        # The demands the search compared, not the locked-rotor ones, which the report does not
        # print.
        self.assertNotIn("Locked-rotor", chart)
        shown = figures(chart)
        for step in sized["steps"]:
            self.assertTrue(any(abs(f - step["demandKva"]) <= 0.06 for f in shown), step)
        worst = max(sized["steps"], key=lambda s: s["lockedRotorDemandKva"])
        if worst["lockedRotorDemandKva"] - max(s["demandKva"] for s in sized["steps"]) > 1:
            self.assertFalse(any(abs(f - worst["lockedRotorDemandKva"]) <= 0.06 for f in shown))

    def test_a_job_of_more_lines_than_the_screens_hold_runs_on_in_the_report(self):
        work = self.workdir()
        with open(os.path.join(work, "LONG.toml"), "w") as f:
            f.write(long_job(60))
        result = self.planka("report", "LONG.toml", "--option", "1", "-o", "L.OPT", cwd=work)
        self.assertEqual(result.status, 0, result.stderr)
        with open(os.path.join(work, "L.OPT"), "rb") as f:
            report = f.read()
        self.assertEqual(report.count(b"\f"), 2)
        lines = report_lines(report)
        self.assertEqual(sorted(l[5].strip() for l in lines),
                         sorted("MOTOR %d" % (i + 1) for i in range(60)))
        self.assertEqual(report.count(b"STEP TOTAL"), 9)
        page_one = report.split(b"\f")[0].count(b"\r\n")
        self.assertGreater(page_one, 66)
        # As PDF: page 1 runs on over two sheets, then page 2 and the chart.
        self.assertEqual(self.planka("pdf", "L.OPT", "-o", "L.pdf", cwd=work).status, 0)
        sheets = (page_one + 65) // 66
        self.assertEqual(pdfinfo_pages(os.path.join(work, "L.pdf")), sheets + 2)
        self.assertIn("Sizing chart of option 1: LONG SCHEDULE",
                      page_text(os.path.join(work, "L.pdf"), sheets + 2))
        result = self.planka("report", "LONG.toml", "--option", "1", "--pdf", "-o", "R.pdf",
                             cwd=work)
        self.assertEqual(result.status, 0, result.stderr)
        pdf = os.path.join(work, "R.pdf")
        pages = pdfinfo_pages(pdf)
        loads = "".join(page_text(pdf, p) for p in range(sheets + 4, pages + 1))
        for i in range(60):
            self.assertIn("MOTOR %d " % (i + 1), loads)

    def test_a_plain_job_file_gives_the_bytes_of_its_saved_configuration(self):
        work = self.workdir()
        for name in ("PUMPSTN", "HOSPITAL", "HOUSE"):
            with self.subTest(name):
                toml = self.planka("report", example_path(name + ".toml"), "--option", "1",
                                   cwd=work)
                gsc = self.planka("report", example_path(name + ".GSC"), "--option", "1",
                                  cwd=work)
                self.assertEqual((toml.status, gsc.status), (0, 0), toml.stderr + gsc.stderr)
                self.assertEqual(toml.stdout, gsc.stdout)


if __name__ == "__main__":
    unittest.main()
