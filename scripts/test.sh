#!/usr/bin/env bash
# Sets up a fresh machine, builds, and runs every test: the plain build with
# the desktop window and its end-to-end tests, then all of them again
# under AddressSanitizer with UndefinedBehaviorSanitizer, and under
# ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
jobs=$(nproc)

build_and_test() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
}

build_and_test build
build_and_test build-asan -DTORVEX_SANITIZE=address,undefined
build_and_test build-tsan -DTORVEX_SANITIZE=thread
