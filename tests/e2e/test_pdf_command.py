"""planka pdf as a user and a print command run it: a document of each kind from a file or
standard input, the --out-dir names (kind and time, never replacing a file), the paper sizes,
and what it refuses (not a document of ours, a missing font) with a message and no output."""

import os
import re
import shutil
import subprocess
import time
import unittest

from cli_support import CommandLineTestCase, example_path, planka_path

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GOLDEN = {
    "TSP": os.path.join(REPOSITORY, "tests/unit/transfer/golden/two_switches.TSP"),
    "OPT": os.path.join(REPOSITORY, "tests/unit/sizing_documents/golden/two_steps.OPT"),
    "GSP": os.path.join(REPOSITORY, "tests/unit/genspec/golden/diesel_day_tank.GSP"),
}
# An option report is followed by its chart page, rebuilt from the report's own text.
PAGES = {"TSP": 4, "OPT": 3, "GSP": 6}


def pdfinfo(path):
    return subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout


def pdf_text(path):
    return subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True,
                          check=True).stdout


def planka_with_input(data, *args, cwd, env=None):
    full_env = dict(os.environ)
    full_env.update(env or {})
    return subprocess.run([planka_path(), *args], input=data, cwd=cwd, env=full_env,
                          capture_output=True, timeout=60)


class PdfCommandTest(CommandLineTestCase):
    def test_each_kind_from_a_file_and_from_standard_input(self):
        work = self.workdir()
        for kind, source in GOLDEN.items():
            with self.subTest(kind=kind):
                out = os.path.join(work, kind + ".pdf")
                result = self.planka("pdf", source, "-o", out, cwd=work)
                self.assertEqual(result.status, 0, result.stderr)
                self.assertEqual(result.stdout + result.stderr, b"")
                self.assertIn("Pages:           %d\n" % PAGES[kind], pdfinfo(out))
                with open(source, "rb") as f:
                    piped = planka_with_input(f.read(), "pdf", "-", "-o", kind + "-in.pdf",
                                              cwd=work)
                self.assertEqual(piped.returncode, 0, piped.stderr)
                self.assertEqual(pdf_text(os.path.join(work, kind + "-in.pdf")), pdf_text(out))

    def test_without_o_the_pdf_is_named_after_the_document(self):
        work = self.workdir()
        with open(GOLDEN["OPT"], "rb") as f:
            report = f.read()
        for name in ("JOB.OPT", "noextension"):
            with open(os.path.join(work, name), "wb") as f:
                f.write(report)
        for name, pdf in (("JOB.OPT", "JOB.OPT.pdf"), ("noextension", "noextension.pdf")):
            with self.subTest(name=name):
                self.assertEqual(self.planka("pdf", name, cwd=work).status, 0)
                self.assertIn("Pages:           3\n", pdfinfo(os.path.join(work, pdf)))
                again = self.planka("pdf", name, cwd=work)
                self.assertFailsWith(again, 1, "file exists")
                self.assertEqual(again.stderr.decode(),
                                 pdf + ": file exists (give --force to replace it)\n")
        # Standard input has no name: the PDF goes to standard output.
        piped = planka_with_input(report, "pdf", "-", cwd=work)
        self.assertEqual(piped.returncode, 0, piped.stderr)
        self.assertTrue(piped.stdout.startswith(b"%PDF-"))
        self.assertEqual(sorted(os.listdir(work)),
                         ["JOB.OPT", "JOB.OPT.pdf", "noextension", "noextension.pdf"])

    def test_the_pdfs_of_two_kinds_of_one_job_are_two_files(self):
        work = self.workdir()
        for kind in ("OPT", "GSP", "TSP"):
            shutil.copy(GOLDEN[kind], os.path.join(work, "JOB." + kind))
            result = self.planka("pdf", "JOB." + kind, cwd=work)
            self.assertEqual((result.status, result.stdout, result.stderr), (0, b"", b""))
            self.assertIn("Pages:           %d\n" % PAGES[kind],
                          pdfinfo(os.path.join(work, "JOB.%s.pdf" % kind)))
        self.assertEqual(sorted(os.listdir(work)), ["JOB.GSP", "JOB.GSP.pdf", "JOB.OPT",
                                                    "JOB.OPT.pdf", "JOB.TSP", "JOB.TSP.pdf"])

    def test_another_file_of_the_system_is_refused_with_what_it_is(self):
        work = self.workdir(seed=["SETUP.INT"])
        shutil.copy(example_path("HOUSE.GSC"), work)
        shutil.copy(GOLDEN["OPT"], os.path.join(work, "JOB.OPT"))
        self.assertEqual(self.planka("pdf", "JOB.OPT", cwd=work).status, 0)
        with open(os.path.join(work, "NOTES.TXT"), "wb") as f:
            f.write(b"a note of the job\r\n")
        self.assertEqual(self.planka("job", "HOUSE.GSC", "-o", "HOUSE.json", cwd=work).status, 0)
        cases = [
            ("HOUSE.json", "HOUSE.json: a job file (JSON), not a document: use planka report (or "
                           "planka spec) for its documents"),
            ("HOUSE.GSC", "HOUSE.GSC: a saved job (configuration file), not a document: use "
                          "planka report (or planka spec) for its documents"),
            ("SETUP.INT", "SETUP.INT: the display setup file (SETUP.INT), not a document"),
            ("JOB.OPT.pdf", "JOB.OPT.pdf: a PDF already, not a document to turn into one"),
            ("NOTES.TXT", "NOTES.TXT: not a document of this system: it is none of the transfer "
                          "switch specification (.TSP), the option report (.OPT) and the "
                          "generator set specification (.GSP)"),
        ]
        before = sorted(os.listdir(work))
        for name, message in cases:
            with self.subTest(name):
                result = self.planka("pdf", name, cwd=work)
                self.assertFailsWith(result, 1, name)
                self.assertEqual(result.stderr.decode(), message + "\n")
                with open(os.path.join(work, name), "rb") as f:
                    piped = planka_with_input(f.read(), "pdf", "-", "-o", "OUT.pdf", cwd=work)
                self.assertEqual(piped.returncode, 1)
                self.assertEqual(piped.stderr.decode(),
                                 "standard input" + message[len(name):] + "\n")
        self.assertEqual(sorted(os.listdir(work)), before)

    def test_dash_as_the_output_is_standard_output(self):
        work = self.workdir()
        shutil.copy(example_path("HOUSE.GSC"), work)
        report = self.planka("report", "HOUSE.GSC", "--option", "1", cwd=work)
        dashed = self.planka("report", "HOUSE.GSC", "--option", "1", "-o", "-", cwd=work)
        self.assertEqual((dashed.status, dashed.stdout), (0, report.stdout))
        result = self.planka("pdf", GOLDEN["GSP"], "-o", "-", cwd=work)
        self.assertEqual(result.status, 0, result.stderr)
        self.assertTrue(result.stdout.startswith(b"%PDF-"))
        self.assertEqual(os.listdir(work), ["HOUSE.GSC"])

    def test_paper_sizes(self):
        work = self.workdir()
        for paper, size in (("letter", "612 x 792 pts (letter)"),
                            ("A4", "595.276 x 841.89 pts (A4)")):
            with self.subTest(paper=paper):
                self.assertEqual(self.planka("pdf", GOLDEN["GSP"], "--paper", paper, "-o",
                                             paper + ".pdf", cwd=work).status, 0)
                self.assertIn("Page size:       " + size, pdfinfo(os.path.join(work,
                                                                                paper + ".pdf")))

    def test_an_existing_file_is_kept_unless_forced(self):
        work = self.workdir()
        out = os.path.join(work, "OUT.pdf")
        with open(out, "wb") as f:
            f.write(b"keep")
        refused = self.planka("pdf", GOLDEN["OPT"], "-o", out, cwd=work)
        self.assertFailsWith(refused, 1, "file exists")
        self.assertEqual(refused.stderr.decode(),
                         out + ": file exists (give --force to replace it)\n")
        with open(out, "rb") as f:
            self.assertEqual(f.read(), b"keep")
        self.assertEqual(self.planka("pdf", GOLDEN["OPT"], "-o", out, "--force", cwd=work)
                         .status, 0)
        self.assertIn("Pages:           3\n", pdfinfo(out))
        self.assertEqual(sorted(os.listdir(work)), ["OUT.pdf"])

    def test_out_dir_names_each_pdf_after_its_kind_and_the_time(self):
        work = self.workdir()
        outdir = os.path.join(work, "pdfs")
        os.mkdir(outdir)
        for kind, source in GOLDEN.items():
            with open(source, "rb") as f:
                result = planka_with_input(f.read(), "pdf", "--out-dir", outdir, "-", cwd=work)
            self.assertEqual(result.returncode, 0, result.stderr)
        names = sorted(os.listdir(outdir))
        self.assertEqual(len(names), 3, names)
        for name, kind in zip(names, ("GSP", "OPT", "TSP")):
            self.assertRegex(name, r"^%s-\d{8}-\d{6}\.pdf$" % kind)
            stamp = time.strptime(name[4:19], "%Y%m%d-%H%M%S")
            self.assertLess(abs(time.mktime(stamp) - time.time()), 120)

    def test_out_dir_never_replaces_a_file(self):
        outdir = self.workdir()
        # Every name the next seconds could give is taken already.
        now = time.time()
        taken = {}
        for second in range(-1, 30):
            name = "OPT-%s.pdf" % time.strftime("%Y%m%d-%H%M%S", time.localtime(now + second))
            taken[name] = ("keep %d" % second).encode()
            with open(os.path.join(outdir, name), "wb") as f:
                f.write(taken[name])
        for _ in range(2):
            result = self.planka("pdf", GOLDEN["OPT"], "--out-dir", outdir, cwd=outdir)
            self.assertEqual(result.status, 0, result.stderr)
        for name, content in taken.items():
            with open(os.path.join(outdir, name), "rb") as f:
                self.assertEqual(f.read(), content, name)
        new = sorted(set(os.listdir(outdir)) - set(taken))
        self.assertEqual(len(new), 2, new)
        self.assertTrue(all(re.fullmatch(r"OPT-\d{8}-\d{6}-[23]\.pdf", n) for n in new), new)
        for name in new:
            self.assertIn("Pages:           3\n", pdfinfo(os.path.join(outdir, name)))

    def test_a_missing_out_dir_is_an_error_that_names_it(self):
        work = self.workdir()
        missing = os.path.join(work, "no-such-dir")
        self.assertFailsWith(self.planka("pdf", GOLDEN["TSP"], "--out-dir", missing, cwd=work), 1,
                             missing + ": No such file or directory")
        self.assertEqual(os.listdir(work), [])

    def test_what_is_not_a_document_of_ours_is_refused_with_no_output(self):
        long_page = b"x\r\n" * 67 + b"\x0c"
        cases = (("binary", b"\x7fELF\x02\x01\x01\x00\x00\x00",
                  "it is not a text document (control byte 2 at offset 4)"),
                 ("empty", b"", "it is empty"),
                 ("long page", long_page, "page 1 has 67 lines; a page holds 66"),
                 ("wide line", b"w" * 81 + b"\r\n",
                  "line 1 of page 1 is 81 characters wide; a page holds 80"))
        for name, data, reason in cases:
            with self.subTest(name):
                work = self.workdir()
                outdir = os.path.join(work, "pdfs")
                os.mkdir(outdir)
                with open(os.path.join(work, "IN.TXT"), "wb") as f:
                    f.write(data)
                result = self.planka("pdf", "IN.TXT", "-o", "OUT.pdf", cwd=work)
                self.assertFailsWith(result, 1, "IN.TXT: not a document of this system: " + reason)
                piped = planka_with_input(data, "pdf", "--out-dir", outdir, "-", cwd=work)
                self.assertEqual(piped.returncode, 1)
                self.assertIn(b"standard input: not a document of this system", piped.stderr)
                self.assertEqual(piped.stderr.decode(),
                                 "standard input: not a document of this system: %s\n" % reason)
                self.assertEqual(sorted(os.listdir(work)), ["IN.TXT", "pdfs"])
                self.assertEqual(os.listdir(outdir), [])

    def test_a_named_pipe_or_a_device_is_refused_at_once(self):
        work = self.workdir()
        os.mkfifo(os.path.join(work, "PIPE.OPT"))
        for name in ("PIPE.OPT", "/dev/zero"):
            with self.subTest(name):
                self.assertFailsWith(self.planka("pdf", name, "-o", "OUT.pdf", cwd=work), 1,
                                     name + ": not a regular file")
        self.assertEqual(os.listdir(work), ["PIPE.OPT"])

    def test_a_missing_font_names_the_package_to_install(self):
        work = self.workdir()
        config = os.path.join(work, "fonts.conf")
        with open(config, "w") as f:
            f.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n'
                    "<fontconfig></fontconfig>\n")
        result = self.planka("pdf", GOLDEN["TSP"], "-o", "OUT.pdf", cwd=work,
                             env={"FONTCONFIG_FILE": config, "FONTCONFIG_PATH": work,
                                  "XDG_CACHE_HOME": work, "HOME": work})
        self.assertEqual(result.status, 1, result.stderr)
        self.assertIn(b"DejaVu Sans Mono is not installed; install the Debian package "
                      b"fonts-dejavu-core", result.stderr)
        self.assertEqual(result.stderr.decode(), GOLDEN["TSP"] + ": the font DejaVu Sans Mono is "
                         "not installed; install the Debian package fonts-dejavu-core\n")
        self.assertFalse(os.path.exists(os.path.join(work, "OUT.pdf")))

    def test_usage_errors(self):
        for args, words in ((["pdf", GOLDEN["OPT"], "--paper", "b5"], "--paper"),
                            (["pdf", GOLDEN["OPT"], "-o", "X.pdf", "--out-dir", "."], "excludes"),
                            (["pdf"], "FILE")):
            with self.subTest(args=args):
                self.assertFailsWith(self.planka(*args), 2, words)


def page_text(path, page):
    return subprocess.run(["pdftotext", "-layout", "-f", str(page), "-l", str(page), path, "-"],
                          capture_output=True, text=True, check=True).stdout


class ReportPdfTest(CommandLineTestCase):
    def test_the_report_pages_and_the_chart_page_of_the_same_sizing(self):
        work = self.workdir()
        job = example_path("PUMPSTN.GSC")
        for paper, size in (("letter", "612 x 792 pts (letter)"),
                            ("a4", "595.276 x 841.89 pts (A4)")):
            with self.subTest(paper=paper):
                self.assertEqual(self.planka("report", job, "--option", "1", "-o", "P.OPT",
                                             "--force", cwd=work).status, 0)
                self.assertEqual(self.planka("pdf", "P.OPT", "--paper", paper, "-o", "P.pdf",
                                             "--force", cwd=work).status, 0)
                result = self.planka("report", job, "--option", "1", "--pdf", "--paper", paper,
                                     "-o", "R.pdf", "--force", cwd=work)
                self.assertEqual(result.status, 0, result.stderr)
                pdf = os.path.join(work, "R.pdf")
                info = pdfinfo(pdf)
                self.assertIn("Pages:           5\n", info)
                self.assertIn("Page size:       " + size, info)
                self.assertIn("Title:           Generator set option report, NORTH RIDGE PUMP "
                              "STATION 3\n", info)
                for page in (1, 2):
                    self.assertEqual(page_text(pdf, page),
                                     page_text(os.path.join(work, "P.pdf"), page))

        size = self.planka("size", job, cwd=work).stdout.decode()
        worst = re.search(r"WORST STEP KVA +([\d.]+)", size).group(1)
        # The chart of the sizing, and the chart that "planka pdf" rebuilds from the .OPT's text.
        for chart in (page_text(pdf, 3), page_text(os.path.join(work, "P.pdf"), 3)):
            for text in ("Sizing chart of option 1: NORTH RIDGE PUMP STATION 3",
                         "TARVEK generator set 250DKA at 20% VOLTAGE DIP", "Starting kVA", "Step",
                         "Running kW", "Worst step", "Derated kW: 246.6", "Rated kW: 250.0",
                         "Starting capability at 20% VOLTAGE DIP: 478.3 kVA",
                         "%.1f" % float(worst), "56 % of the derated kW used"):
                self.assertIn(text, chart)
            # The five steps of the job under their bars; no all-at-once bar for a set that
            # needs the steps; no locked-rotor bars, every motor starting across the line.
            self.assertIn(["1", "2", "3", "4", "5"], [line.split() for line in chart.splitlines()])
            self.assertNotIn("ALL", chart.split())
            self.assertNotIn("Locked-rotor", chart)
        loads = page_text(pdf, 5)
        self.assertIn("Loads and starting methods", loads)
        self.assertIn("Option 1: NORTH RIDGE PUMP STATION 3, TARVEK generator set 250DKA", loads)
        # Each line of the report with its method; its locked-rotor and starting kVA are the
        # report's START KVA.
        with open(os.path.join(work, "P.OPT"), "rb") as f:
            report = f.read().decode("cp437").split("\r\n")
        lines = [l for l in report if re.match(r"^ {4}[ \d]{3}\d  ", l)]
        self.assertTrue(lines)
        for line in lines:
            start_kva = line[26:33].strip()
            description = line[45:].strip()
            self.assertRegex(loads, r"%s +Across the line +%s +%s" % (
                re.escape(description), re.escape(start_kva), re.escape(start_kva)))

        # The fourth page: the fuel and load step figures size gives the same option.
        fuel = page_text(pdf, 4)
        rate = re.search(r"FUEL AT (\d+) % OF RATED KW: ([\d.]+) GAL/H", size)
        pickups = re.search(r"STEP PICK-UP, % OF RATED KW:((?: [\d.]+)+)", size).group(1).split()
        for text in ("Fuel and load steps of option 1: NORTH RIDGE PUMP STATION 3",
                     "TARVEK generator set 250DKA, DIESEL, rated 250.0 kW",
                     "Job: %s %%" % rate.group(1), rate.group(2),
                     "The job gives no tank and no NFPA 110 class.",
                     "No frequency class asked: the figures are shown only."):
            self.assertIn(text, fuel)
        self.assertEqual(len(pickups), 5)
        for pickup in pickups:
            self.assertIn(pickup, fuel.split())

    def test_paper_needs_pdf(self):
        self.assertFailsWith(self.planka("report", example_path("PUMPSTN.GSC"), "--option", "1",
                                         "--paper", "a4"), 2, "--paper")


if __name__ == "__main__":
    unittest.main()
