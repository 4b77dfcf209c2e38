#!/usr/bin/env python3
"""The layering check catches what it is there for: run on a small fixture tree, it names each
console include reached from a no-console folder (directly, through a chain of headers, by a
relative path, a curses header) with its chain, lets the screens include the console, ends on an
include cycle, names CLI11 included by a verb rather than the command line unit, and refuses a
link closure of planka that holds the terminal library or the PDF library; the same tree without
the faults passes.

    check_layers_test.py CHECK_LAYERS_PY
"""

import os
import subprocess
import sys
import tempfile

FIXTURE = {
    # A chain of two headers from the command line to the console.
    "cli/verbs/bad_verb.cpp": '#include "cli/formats/table.h"\n',
    "cli/formats/table.h": '#pragma once\n#include "common/text/helper.h"\n#include <string>\n',
    "common/text/helper.h": '#pragma once\n#include "common/platform/console.h"\n',
    "common/platform/console.h": "#pragma once\n",
    # A curses header straight in the engine, and an include cycle that must end.
    "sizing/engine/raw_keys.cpp": '#include <ncursesw/curses.h>\n#include "sizing/engine/a.h"\n',
    "sizing/engine/a.h": '#pragma once\n#include "b.h"\n',
    "sizing/engine/b.h": '#pragma once\n#include "a.h"\n',
    # A relative include of a program's dialogue from the pages.
    "genspec/pages/page.cpp": '#include "../program/dialogue.h"\n',
    "genspec/program/dialogue.h": "#pragma once\n",
    # CLI11 in a verb; allowed in the command line unit.
    "cli/verbs/old_verb.cpp": "#include <CLI/CLI.hpp>\n",
    "cli/arguments/command_line.cpp": "#include <CLI/CLI.hpp>\n",
    # Allowed: a screen includes the console; a document includes number formatting.
    "sizing/screens/viewer.cpp": '#include "common/platform/console.h"\n',
    "sizing/documents/report.cpp": '#include "common/format/number_format.h"\n',
    "common/format/number_format.h": "#pragma once\n#include <string>\n",
}

EXPECTED = {
    "src/cli/verbs/bad_verb.cpp: includes common/platform/console.h (console code) through "
    "cli/verbs/bad_verb.cpp -> cli/formats/table.h -> common/text/helper.h -> "
    "common/platform/console.h",
    "src/cli/formats/table.h: includes common/platform/console.h (console code) through "
    "cli/formats/table.h -> common/text/helper.h -> common/platform/console.h",
    "src/common/text/helper.h: includes common/platform/console.h (console code) through "
    "common/text/helper.h -> common/platform/console.h",
    "src/sizing/engine/raw_keys.cpp: includes ncursesw/curses.h (a curses header) through "
    "sizing/engine/raw_keys.cpp -> ncursesw/curses.h",
    "src/genspec/pages/page.cpp: includes genspec/program/dialogue.h (screen code) through "
    "genspec/pages/page.cpp -> genspec/program/dialogue.h",
    "planka links planka_terminal, which is console code",
    "src/cli/verbs/old_verb.cpp: includes CLI/CLI.hpp (CLI11 is compiled in "
    "cli/arguments/command_line.cpp only)",
    "planka links planka_pdf, which holds the graphics libraries (the PDF helper's)",
}


def run(check, root, links):
    result = subprocess.run(
        [sys.executable, check, "--source", os.path.join(root, "src"), "--links", links],
        capture_output=True, text=True, timeout=60)
    return result.returncode, set(result.stdout.splitlines())


def main():
    check = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as root:
        for path, text in FIXTURE.items():
            full = os.path.join(root, "src", path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        links = os.path.join(root, "links.txt")
        with open(links, "w", encoding="utf-8") as f:
            f.write("planka\nplanka_cli\nplanka_terminal\nplanka_common\nplanka_pdf\n")

        status, lines = run(check, root, links)
        if status != 1:
            failures.append(f"faulty tree: exit status {status}, expected 1")
        if lines != EXPECTED:
            failures.append("faulty tree: missed " + repr(sorted(EXPECTED - lines)) +
                            ", unexpected " + repr(sorted(lines - EXPECTED)))

        # The same tree mended: the helper no longer includes the console, the engine no curses,
        # the page no dialogue, the command no terminal library.
        for path, text in (("common/text/helper.h", "#pragma once\n"),
                           ("sizing/engine/raw_keys.cpp", '#include "sizing/engine/a.h"\n'),
                           ("genspec/pages/page.cpp", '#include "page.h"\n'),
                           ("cli/verbs/old_verb.cpp", '#include "cli/verbs/verbs.h"\n')):
            with open(os.path.join(root, "src", path), "w", encoding="utf-8") as f:
                f.write(text)
        with open(links, "w", encoding="utf-8") as f:
            f.write("planka\nplanka_cli\nplanka_common\n")
        status, lines = run(check, root, links)
        if status != 0 or lines:
            failures.append(f"mended tree: exit status {status}, output {sorted(lines)!r}")

    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
