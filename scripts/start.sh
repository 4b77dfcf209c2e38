#!/usr/bin/env bash
# Builds the programs and the planka command (not the tests) and starts the system with
# "planka start" in a job folder: ./work under the directory this is run from, or PLANKA_WORKDIR.
# The job folder keeps what the programs write between runs; the launcher copies in only the
# shipped data files it lacks, so a changed display setup survives.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
workdir=${PLANKA_WORKDIR:-$PWD/work}

"$top/scripts/ensure-deps.sh"
if [ ! -f "$top/build/build.ninja" ]; then
  echo "Configuring the build in $top/build"
  cmake -S "$top" -B "$top/build" -G Ninja >/dev/null
fi
# A first build takes a minute or two: Ninja shows how far it is ([done/total]).
echo "Building the programs"
cmake --build "$top/build" --target PLANKA01 PLANKA02 PLANKA03 planka planka-pdf model_data

exec "$top/build/bin/planka" start "$workdir"
