#!/usr/bin/env bash
# Builds the programs and starts PLANKA01 in a working directory seeded with the shipped data.
# The working directory (default ./work) keeps what the programs write between runs; shipped
# files already there are left as they are, so a changed display setup survives.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
workdir=${PLANKA_WORKDIR:-$top/work}

"$top/scripts/ensure-deps.sh"
cmake -S "$top" -B "$top/build" -G Ninja >/dev/null
cmake --build "$top/build" >/dev/null

mkdir -p "$workdir"
for f in "$top"/build/data/*; do
  [ -e "$f" ] || continue
  [ -e "$workdir/$(basename "$f")" ] || cp "$f" "$workdir/"
done
cd "$workdir"
exec "$top/build/bin/PLANKA01"
