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


# The load lines of SURGWING's option 1 report as the user reads them, worked by hand from the
# code letter kVA per hp (G 5.95, H 6.70, K 8.50, @ 1) and the running kW table, each line's
# starting kVA by its method:
#   chillers 2 x 60 hp G, soft starter 3 x FLC: min(714, 3 x 94.24 / 0.85) = 332.6118;
#   condenser pumps 2 x 15 hp H, drive 1.25 x FLC: 1.25 x 24.22 / 0.95 = 31.8684;
#   chilled pumps 2 x 25 hp G, drive: 1.25 x 39.86 / 0.95 = 52.4474;
#   fire pump 100 hp G, autotransformer 65 %: 595 x 0.4225 = 251.3875;
#   vacuum pump 7.5 hp H, part winding: 50.25 x 0.60 = 30.15;
#   air compressor 10 hp H, wye-delta: 67 x 0.33 = 22.11;
#   elevator 30 hp G, reactor 80 %: 178.5 x 0.80 = 142.80;
#   the UPS, 80 kW in, and the 25 kW sterilizers start at their kW.
# Within a step the lines stand by horsepower. Totals: 1033.875 kVA, 422.167 kW.
SURGWING_LOADS = """\
     S T E P   1
                            40.00     40.00  LIGHTING
       1     3.00   K       25.50      2.50  FIRE PUMP JOCKEY PUMP         
       1    80.00   @       80.00     80.00  OPERATING ROOM UPS (KW IN)    
                          -------   ------- 
                           145.50    122.50  STEP TOTAL
     S T E P   2
       2    60.00   G      332.61     94.24  CHILLER COMPRESSORS           
                          -------   ------- 
                           332.61     94.24  STEP TOTAL
     S T E P   3
       2    15.00   H       31.87     24.22  CONDENSER WATER PUMPS         
       2    25.00   G       52.45     39.86  CHILLED WATER PUMPS           
                          -------   ------- 
                            84.32     64.08  STEP TOTAL
     S T E P   4
       1   100.00   G      251.39     78.20  FIRE PUMP                     
                          -------   ------- 
                           251.39     78.20  STEP TOTAL
     S T E P   5
       1     7.50   H       30.15      6.10  MEDICAL VACUUM PUMP           
       1    10.00   H       22.11      8.14  MEDICAL AIR COMPRESSOR        
                          -------   ------- 
                            52.26     14.24  STEP TOTAL
     S T E P   6
       1    25.00   @       25.00     25.00  STERILIZERS (KW)              
       1    30.00   G      142.80     23.91  ELEVATOR                      
                          -------   ------- 
                           167.80     48.91  STEP TOTAL
                          -------   ------- 
                          1033.88    422.17  LOAD TOTAL
""".replace("\n", "\r\n").encode("cp437")

# SURGWING's step demands worked by hand: each step's starting kVA plus the running kW of the
# steps before it (lighting 40 kW in step 1), then the same with every motor across the line.
SURGWING_DEMANDS = [145.5, 455.113, 301.057, 532.209, 411.281, 541.057]
SURGWING_LOCKED_ROTOR_DEMANDS = [145.5, 836.501, 715.241, 875.821, 476.271, 576.757]


class ExtendedReportTest(CommandLineTestCase):
    def assert_figures(self, got, hand):
        """The system's figures are the ones worked by hand, to the third decimal."""
        self.assertEqual(len(got), len(hand), (got, hand))
        for g, h in zip(got, hand):
            self.assertAlmostEqual(g, h, delta=0.0011, msg=(got, hand))

    def assert_chart_shows_demands(self, chart, steps, delta):
        """Every step's searched demand stands among the chart's figures."""
        self.assert_figures([s["demandKva"] for s in steps], SURGWING_DEMANDS)
        shown = figures(chart)
        for step in steps:
            self.assertTrue(any(abs(f - step["demandKva"]) <= delta for f in shown), step)
        return shown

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
        self.assertIn(SURGWING_LOADS, report)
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
        shown = self.assert_chart_shows_demands(chart, sized["steps"], 0.051)
        self.assert_figures([s["lockedRotorDemandKva"] for s in sized["steps"]],
                            SURGWING_LOCKED_ROTOR_DEMANDS)
        for step in sized["steps"]:
            # The locked-rotor value is labelled where its bar stands clear of the demand's label.
            if step["lockedRotorDemandKva"] - step["demandKva"] > 100:
                self.assertTrue(any(abs(f - step["lockedRotorDemandKva"]) <= 0.051
                                    for f in shown), step)
        # By hand: the linear lines' running kW (lighting 40, jockey 2.501, chillers 94.24, fire
        # pump 78.2, vacuum 6.101, air 8.135, sterilizers 25, elevator 23.91) plus the UPS at
        # 80 x 1.4 (12-pulse), the chilled pumps at 39.86 x 2.0 (6-pulse) and the condenser pumps
        # at 24.22 x 1.6 (their own factor): 508.559 kW.
        self.assert_figures([sized["options"][0]["alternatorKwRequired"]], [508.559])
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
        shown = self.assert_chart_shows_demands(chart, sized["steps"], 0.06)
        # Step 4's locked-rotor demand, 875.821 kVA, stands far above every searched one.
        self.assertFalse(any(abs(f - SURGWING_LOCKED_ROTOR_DEMANDS[3]) <= 0.06 for f in shown))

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
