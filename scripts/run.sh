#!/usr/bin/env bash
# Sets up a fresh machine, builds the program, installs it into bin/ and starts
# it from there. The report file is written beside the program, so it outlives
# every build folder.
set -euo pipefail
cd -P "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build-run -DBUILD_TESTING=OFF >/dev/null
cmake --build build-run -j "$(nproc)"
DESTDIR="" cmake --install build-run --prefix "$PWD" >/dev/null
echo "Report file: $PWD/bin/TORVEX318.TXT"
exec bin/torvex318
