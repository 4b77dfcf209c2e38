"""Runs every end-to-end test (tests/e2e/test_*.py) against the programs in PLANKA_BIN.

Exits non-zero when a test fails or a test module cannot be loaded; when tmux is missing it says
so and runs nothing (unless PLANKA_REQUIRE_E2E is set, as scripts/test.sh does: then it fails).
"""

import os
import shutil
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    if shutil.which("tmux") is None:
        if os.environ.get("PLANKA_REQUIRE_E2E"):
            print("end-to-end tests cannot run: tmux is not installed", file=sys.stderr)
            return 1
        print("end-to-end tests skipped: tmux is not installed")
        return 0
    sys.path.insert(0, HERE)
    import harness

    print("programs from %s" % harness.bin_dir())
    loader = unittest.TestLoader()
    suite = loader.discover(HERE, pattern="test_*.py", top_level_dir=HERE)
    if loader.errors:
        # A module that does not import would otherwise hide all its tests behind one line.
        for error in loader.errors:
            print(error, file=sys.stderr)
        print("e2e: %d test module(s) could not be loaded" % len(loader.errors), file=sys.stderr)
        return 1
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    skipped = len(result.skipped)
    failed = len(result.failures) + len(result.errors) + len(result.unexpectedSuccesses)
    passed = result.testsRun - failed - skipped
    print("e2e: %d passed, %d failed, %d skipped" % (passed, failed, skipped))
    if result.testsRun == 0:
        print("no end-to-end test ran")
        return 1
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
