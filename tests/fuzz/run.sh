#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer in
# build-fuzz (or the directory named by PLANKA_FUZZ_BUILD) and runs each for a bounded time
# (PLANKA_FUZZ_SECONDS for every target; by default 20 s for the model data, the sizing and the
# documents, 8 s for the small parsers), seeded with the shipped files and with the seeds kept
# in tests/fuzz/seeds. Exits non-zero when a target finds a crash; the input is kept in the
# build's artifacts/.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build="${PLANKA_FUZZ_BUILD:-$top/build-fuzz}"
targets=(fuzz_model_text fuzz_memory_image fuzz_sizing fuzz_engine_data fuzz_document_pages fuzz_configuration_file
  fuzz_job_file fuzz_setup_file fuzz_shared_block fuzz_items_reader fuzz_settings_file fuzz_key_decoder)
# Seconds for each target unless PLANKA_FUZZ_SECONDS is set: the small parsers need less.
default_seconds() {
  case $1 in
    fuzz_model_text | fuzz_memory_image | fuzz_sizing | fuzz_document_pages) echo 20 ;;
    *) echo 8 ;;
  esac
}

cmake -S "$top" -B "$build" -G Ninja -DBUILD_TESTING=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_TESTING=ON -DPLANKA_FUZZ=ON -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" \
  >/dev/null
cmake --build "$build" --target "${targets[@]}" model_data

mkdir -p "$build/artifacts"
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  seeds="$build/seeds/$target"
  mkdir -p "$corpus" "$seeds"
  case $target in
    fuzz_model_text) cp "$build/data/MODELDAT.DAT" "$seeds/" ;;
    fuzz_memory_image) cp "$build/data/MODEL.BIN" "$build/data/RUNKW.BIN" "$seeds/" ;;
    fuzz_engine_data) cp "$build/data/fuel_rates.csv" "$build/data/load_acceptance.csv" "$seeds/" ;;
    fuzz_document_pages) cp "$top"/tests/unit/*/golden/*.{TSP,OPT,GSP} "$seeds/" ;;
    # The first byte of an input picks the name the job file is read under.
    fuzz_job_file) for f in "$top"/data/examples/*; do { printf 'x'; cat "$f"; } >"$seeds/${f##*/}"; done ;;
  esac
  committed=()
  [ -d "$top/tests/fuzz/seeds/$target" ] && committed=("$top/tests/fuzz/seeds/$target")
  seconds=${PLANKA_FUZZ_SECONDS:-$(default_seconds "$target")}
  echo "== $target for ${seconds} s"
  "$build/bin/$target" -max_total_time="$seconds" -max_len=12000 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$target-" "$corpus" "$seeds" "${committed[@]}" \
    2>"$build/$target.log" || {
    tail -n 40 "$build/$target.log"
    echo "$target: crash found, input kept in $build/artifacts/" >&2
    exit 1
  }
  grep -E '^stat::number_of_executed_units|^Done' "$build/$target.log" || true
done
echo "== fuzz targets ran clean"
