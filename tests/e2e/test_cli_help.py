"""The help of planka as a new user reads it: fitted to the terminal's width (80 columns when it
is not a terminal) at word boundaries, a mistyped verb answered with the verb meant, and the
transfer switch tables of planka tsp --help (and of planka(1)) agreeing with what tsp takes."""

import os
import re
import shutil
import subprocess
import unittest

from cli_support import CommandLineTestCase, planka_path, run_planka
from harness import TerminalSession, TerminalTestCase, bin_dir

VERBS = ["size", "report", "spec", "tsp", "models", "start", "pdf", "job"]


def squeezed(text):
    return " ".join(text.split())


def tsp_tables(help_text):
    """The accessories {number: text} and the part number's columns {heading: [codes]} the help
    lists, and the pattern and the refused pole and wire pairs."""
    accessories, columns, pattern, refused = {}, {}, None, []
    section = None
    for line in help_text.splitlines():
        if line.startswith("Optional accessories"):
            section = "accessories"
        elif line.startswith("Part numbers"):
            section = "parts"
            pattern = re.search(r"(T-4[A-Z]+-[A-Z]+)", line).group(1)
        elif section == "accessories" and re.match(r"  \d\d  ", line):
            number = int(line.split()[0])
            accessories[number] = line[6:]
        elif section == "accessories" and line.startswith("      ") and accessories:
            accessories[max(accessories)] += " " + line.strip()
        elif section == "parts" and re.match(r"  [A-Z]+ +[A-Z]+:", line):
            heading = line.split()[1].rstrip(":")
            columns[heading] = [line.split()[0], line.split(":", 1)[1]]
        elif section == "parts" and "cannot be built together" in line:
            refused_text = line
            section = "refused"
        elif section == "parts" and line.startswith("        ") and columns:
            columns[list(columns)[-1]][1] += " " + line.strip()
        elif section == "refused" and line.startswith("    "):
            refused_text += " " + line.strip()
    for heading, (letters, listing) in columns.items():
        columns[heading] = (letters, [item.split()[0] for item in listing.split(",")])
    refused = re.findall(r"(\d) with (\d)", refused_text)
    return accessories, columns, pattern, refused


class HelpWidthTest(CommandLineTestCase):
    def test_without_a_terminal_every_help_fits_80_columns_word_for_word(self):
        for verb in [None] + VERBS:
            with self.subTest(verb=verb):
                result = self.planka(*([verb] if verb else []), "--help")
                self.assertEqual(result.status, 0, result.stderr)
                lines = result.stdout.decode().splitlines()
                self.assertTrue(lines)
                self.assertEqual([l for l in lines if len(l) > 80], [])
        spec = self.planka("spec", "--help").stdout.decode().splitlines()
        # Filled to the width, not to some narrower one.
        self.assertGreater(max(len(line) for line in spec), 72)
        # An option's description goes on under its column.
        cooling = [n for n, line in enumerate(spec) if line.startswith("  --cooling ")][0]
        self.assertRegex(spec[cooling + 1], r"^ {30}\S")

    def test_a_mistyped_verb_is_answered_with_the_verb_meant(self):
        for word, message in (("sise", "sise is not a verb; did you mean size?"),
                              ("reprot", "reprot is not a verb; did you mean report?"),
                              ("JOB.GSC", "JOB.GSC is not a verb (the verbs: %s)"
                               % " ".join(VERBS))):
            with self.subTest(word=word):
                result = self.planka(word, "HOUSE.GSC")
                self.assertEqual(result.status, 2)
                self.assertEqual(result.stdout, b"")
                self.assertEqual(result.stderr.decode(), "planka: %s\nUsage: planka [OPTIONS] "
                                 "[SUBCOMMAND]\n" % message)


class HelpOnATerminalTest(TerminalTestCase):
    def test_the_help_takes_the_terminals_width(self):
        # The same words in the same order at every width: nothing broken, nothing lost.
        piped = run_planka("spec", "--help").stdout.decode()
        for columns in (100, 50):
            with self.subTest(columns=columns):
                session = TerminalSession([planka_path(), "spec", "--help"], columns=columns,
                                          rows=200)
                self.addCleanup(session.close)
                self.assertEqual(session.wait_exit(), 0)
                rows = [r for r in session.pane_lines() if not r.startswith("Pane is dead")]
                self.assertLessEqual(max(len(r) for r in rows), columns)
                self.assertGreater(max(len(r) for r in rows), columns - 12)
                shown = squeezed(" ".join(rows))
                # The top rows may have scrolled away: the rest is the piped help's end.
                self.assertTrue(squeezed(piped).endswith(shown), shown)
                self.assertGreater(len(shown), len(squeezed(piped)) // 2)


class TransferTablesTest(CommandLineTestCase):
    def test_the_tables_of_tsp_help_are_what_tsp_takes(self):
        help_text = self.planka("tsp", "--help").stdout.decode()
        accessories, columns, pattern, refused = tsp_tables(help_text)
        self.assertEqual(sorted(accessories), list(range(10, 24)))
        self.assertEqual(pattern, "T-4VVPWE-AAAA")
        self.assertEqual(list(columns), ["VOLTAGE", "POLES", "WIRES", "ENCLOSURE", "AMPERES"])
        work = self.workdir()

        def part_number(**chosen):
            number = pattern
            for heading, (letters, codes) in columns.items():
                number = number.replace(letters, chosen.get(heading, codes[0]), 1)
            return number

        for number, text in accessories.items():
            with self.subTest(accessory=number):
                result = self.planka("tsp", "--switch", part_number(), "--accessory", str(number),
                                     cwd=work)
                self.assertEqual(result.status, 0, result.stderr)
                # The document prints the listed text (its lines as the help joined them).
                self.assertIn(squeezed(text), squeezed(result.stdout.decode("cp437")))
        for absent in ("9", "24"):
            self.assertEqual(self.planka("tsp", "--switch", part_number(), "--accessory",
                                         absent, cwd=work).status, 2)
        for heading, (letters, codes) in columns.items():
            for code in codes:
                with self.subTest(heading=heading, code=code):
                    number = part_number(**{heading: code})
                    if heading in ("POLES", "WIRES"):
                        continue  # the pairs below
                    result = self.planka("tsp", "--switch", number, cwd=work)
                    self.assertEqual(result.status, 0, result.stderr)
                    self.assertIn(number, result.stdout.decode("cp437"))
        for poles in columns["POLES"][1]:
            for wires in columns["WIRES"][1]:
                with self.subTest(poles=poles, wires=wires):
                    result = self.planka("tsp", "--switch",
                                         part_number(POLES=poles, WIRES=wires), cwd=work)
                    self.assertEqual(result.status, 2 if (poles, wires) in refused else 0,
                                     result.stderr)

    def test_the_manual_page_lists_the_same_tables(self):
        page = os.path.join(os.path.dirname(bin_dir()), "man", "planka.1")
        if shutil.which("man") is None or not os.path.exists(page):
            self.skipTest("man or the built page is not there")
        rendered = subprocess.run(["man", "-l", page], stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, timeout=60,
                                  env=dict(os.environ, MANWIDTH="200",
                                           MAN_KEEP_FORMATTING="")).stdout.decode()
        rendered = squeezed(rendered.replace("\u2010\n", "").replace("\u2010", "-"))
        accessories, columns, pattern, refused = tsp_tables(
            self.planka("tsp", "--help").stdout.decode())
        for number, text in accessories.items():
            self.assertIn("%d %s" % (number, squeezed(text)), rendered)
        self.assertIn(pattern, rendered)
        for heading, (letters, codes) in columns.items():
            self.assertIn("%s %s: %s " % (letters, heading, codes[0]), rendered)
        self.assertIn(", ".join("%s with %s" % pair for pair in refused), rendered)


if __name__ == "__main__":
    unittest.main()
