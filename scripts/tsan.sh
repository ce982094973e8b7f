#!/usr/bin/env bash
# Builds the game and its tests with clang's ThreadSanitizer into build-tsan/ (no benchmarks,
# light optimisation, line tables only) and runs the tests that use threads under it: the
# background queues, painting in the background, the sound device and its mix. Any report
# fails the run. Mesa's llvmpipe is not instrumented: tests/sanitizer/tsan.supp names only it.
#
#   scripts/tsan.sh [GTEST_FILTER]   # default: the threaded tests; '*' runs every test
set -euo pipefail
cd "$(dirname "$0")/.."
filter=${1:-'MadeOnce*:Texture2D*:AudioDevice*:AudioSource*:AudioMixer*:Sound*:*Screenshot*:MainMenu*'}
jobs=$(nproc)
CC=clang CXX=clang++ cmake -S . -B build-tsan -DDORVALO_SANITIZE_THREAD=ON -DDORVALO_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=None "-DCMAKE_CXX_FLAGS=-O1 -gline-tables-only" -DCMAKE_C_FLAGS=-O1 >/dev/null
cmake --build build-tsan -j"$jobs" --target dorvalo_tests

export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tests/sanitizer/tsan.supp"
export DORVALO_DATA_DIR="$(mktemp -d)"  # nothing may touch a real player's data
trap 'rm -rf "$DORVALO_DATA_DIR"' EXIT
run() { if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then xvfb-run -a -s "-screen 0 1280x720x24" "$@"; else "$@"; fi; }
run build-tsan/tests/dorvalo_tests --gtest_filter="$filter" --gtest_brief=1
echo "tsan: the tests ($filter) ran clean"
