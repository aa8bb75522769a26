#!/usr/bin/env bash
# Sets up a fresh machine, checks the formatting, and builds with warnings as
# errors: the program alone with clang, then the program and every test in the
# default build, in a Release build, under AddressSanitizer with
# UndefinedBehaviorSanitizer, and under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh libgtest-dev xvfb xdotool x11-xkb-utils clang clang-format
jobs=$(nproc)

build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

build_and_test() {
  build "$@" -DBUILD_TESTING=ON
  ctest --test-dir "$1" --output-on-failure --no-tests=error -j "$jobs" --timeout 300
}

find src tests bench \( -name '*.cpp' -o -name '*.h' \) -exec clang-format --dry-run --Werror {} +

build build-clang -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=OFF
build_and_test build-test
build_and_test build-release -DCMAKE_BUILD_TYPE=Release
build_and_test build-asan -DTORVEX_SANITIZE=address,undefined
build_and_test build-tsan -DTORVEX_SANITIZE=thread
