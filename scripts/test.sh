#!/usr/bin/env bash
# Sets up what is missing, then builds and runs every test: once in a normal build and once
# with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh test
jobs=$(nproc)

build_and_test() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure
}

echo "== normal build"
build_and_test build -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== sanitizer build"
build_and_test build-asan -DCMAKE_BUILD_TYPE=Debug -DPLAYER_SANITIZE=ON
