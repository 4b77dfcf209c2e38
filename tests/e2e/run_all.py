"""Runs every end-to-end test (tests/e2e/test_*.py) against the programs in PLANKA_BIN.

Exits non-zero when a test fails; when tmux is missing it says so and runs nothing.
"""

import os
import shutil
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    if shutil.which("tmux") is None:
        print("end-to-end tests skipped: tmux is not installed")
        return 0
    sys.path.insert(0, HERE)
    import harness

    print("programs from %s" % harness.bin_dir())
    suite = unittest.defaultTestLoader.discover(HERE, pattern="test_*.py", top_level_dir=HERE)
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
