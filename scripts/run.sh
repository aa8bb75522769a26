#!/usr/bin/env bash
# Sets up a fresh machine, builds the program, and starts it. The report file
# TORVEX318.TXT is written beside the program, in build/src/frontend/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target torvex318
exec build/src/frontend/torvex318
