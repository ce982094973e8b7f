#!/usr/bin/env bash
# Builds the game and its tests with clang's AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ (no benchmarks, light optimisation, line tables only: a lean build), then runs the
# whole test suite and a few seeded simulated matches under them. Any finding fails the run.
# Leaks inside system libraries are suppressed by tests/sanitizer/lsan.supp, which names only them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
CC=clang CXX=clang++ cmake -S . -B build-asan -DDORVALO_SANITIZE=ON -DDORVALO_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=None "-DCMAKE_CXX_FLAGS=-O1 -gline-tables-only" -DCMAKE_C_FLAGS=-O1 >/dev/null
cmake --build build-asan -j"$jobs"

export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp
export DORVALO_DATA_DIR="$(mktemp -d)"  # nothing may touch a real player's data
trap 'rm -rf "$DORVALO_DATA_DIR"' EXIT
run() { if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then xvfb-run -a -s "-screen 0 1280x720x24" "$@"; else "$@"; fi; }
(cd build-asan && run ctest --output-on-failure -j"$jobs")

# Whole matches: one in each stadium, different teams, lengths and seeds.
for stadium in 1 2 3 4 5 6 7; do
  build-asan/src/dorvalo --headless --simulate --autoplay --data-dir "$DORVALO_DATA_DIR/match-$stadium" \
    --team1 $((stadium * 7 % 57)) --team2 $((16 + stadium * 5 % 32)) --stadium "$stadium" \
    --minutes $((1 + stadium % 4)) --seed $((stadium * 7919)) >/dev/null
done
echo "sanitizers: the test suite and 7 simulated matches ran clean"
