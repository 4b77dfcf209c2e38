#!/usr/bin/env bash
# Builds everything and runs every test: unit and screen tests, the same under AddressSanitizer
# and UndefinedBehaviorSanitizer, the end-to-end tests of the real programs in tmux, and a short
# run of each fuzz target.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
jobs=$(nproc)

# clang and its runtime (libclang-rt-dev: the fuzzer and sanitizer libraries of the release's
# clang, libclang-rt-14-dev on Debian 12) for the fuzz targets; Google Benchmark for the benchmark;
# poppler-utils to read back the PDFs.
"$top/scripts/ensure-deps.sh" clang libclang-rt-dev libbenchmark-dev poppler-utils
# The installation tests: the Debian package tools (dpkg-shlibdeps is in dpkg-dev; CPack finds
# the programs for it with file), lintian, both formatters of the manual pages and man itself.
"$top/scripts/ensure-deps.sh" dpkg-dev file lintian mandoc groff-base man-db
# The instruction counts of the benchmarks: callgrind.
"$top/scripts/ensure-deps.sh" valgrind

# The tests and benchmarks are built only on request (BUILD_TESTING), in both builds.
echo "== build and unit tests"
cmake -S . -B build -G Ninja -DBUILD_TESTING=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== sanitizer build and unit tests"
cmake -S . -B build-asan -G Ninja -DBUILD_TESTING=ON -DPLANKA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== end-to-end tests in tmux"
PLANKA_REQUIRE_E2E=1 PLANKA_BIN="$top/build/bin" PLANKA_DATA="$top/build/data" \
  python3 tests/e2e/run_all.py

echo "== benchmarks: bytes written to the terminal, instruction counts and the memory of a batch, against their ceilings"
python3 tests/bench/terminal_bytes.py --bin build/bin --data build/data --check
python3 tests/bench/instruction_counts.py --bin build/bin --data build/data --check
python3 tests/bench/size_memory.py --bin build/bin --data build/data --check

if [ -x tests/fuzz/run.sh ]; then
  echo "== fuzz targets"
  tests/fuzz/run.sh
fi
echo "== all tests passed"
