#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
#   scripts/test.sh              the normal build, in build/
#   scripts/test.sh --sanitize   the same suite with AddressSanitizer and UBSan, in build-asan/
#   scripts/test.sh --clang      the engine's and the patterns' tests built with clang++, in build-clang/
#   scripts/test.sh --thread     the same tests with ThreadSanitizer, in build-tsan/
set -euo pipefail
TESSRA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$TESSRA_ROOT/scripts/setup.sh"
tessra_install_packages

dir="$TESSRA_ROOT/build"
args=()
if [ "${1:-}" = "--sanitize" ]; then
  dir="$TESSRA_ROOT/build-asan"
  args=(-DTESSRA_SANITIZE=ON -DTESSRA_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
# The engine computes a generation on several threads; its tests need no window.
if [ "${1:-}" = "--clang" ] || [ "${1:-}" = "--thread" ]; then
  if [ "$1" = "--clang" ]; then
    dir="$TESSRA_ROOT/build-clang"
    args=(-DCMAKE_CXX_COMPILER=clang++ -DTESSRA_BENCH=OFF)
  else
    dir="$TESSRA_ROOT/build-tsan"
    args=(-DTESSRA_TSAN=ON -DTESSRA_BENCH=OFF)
  fi
  cmake -S "$TESSRA_ROOT" -B "$dir" -G Ninja "${args[@]}"
  cmake --build "$dir" -j "$(nproc)" --target tessra_engine_tests tessra_patterns_tests
  "$dir/tests/tessra_engine_tests"
  "$dir/tests/tessra_patterns_tests"
  exit 0
fi
tessra_build "$dir" "${args[@]}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
