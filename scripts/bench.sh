#!/usr/bin/env bash
# The speed figures, pinned so that runs compare: whole simulated matches and the per-part frame
# benchmarks on one core, the stadium frame per anti-aliasing mode on two cores with two
# software-GL threads. The machine may be shared: repeat and take medians.
#
#   scripts/bench.sh [matches|frames|render|all] [--cores A,B]
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-all}
cores=0,1
[ "${2:-}" = --cores ] && cores="$3"
one=${cores%%,*}
bench=build/bench/dorvalo_bench
[ -x "$bench" ] || { echo "bench.sh: build first (no $bench)" >&2; exit 2; }

if [ "$what" = matches ] || [ "$what" = all ]; then
  bash scripts/match_timing.sh --core "$one"
fi
if [ "$what" = frames ] || [ "$what" = all ]; then
  taskset -c "$one" "$bench" --benchmark_filter='BM_SimulatedMatch|BM_Frame|BM_Move|BM_PhysicsStep' \
    --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
fi
if [ "$what" = render ] || [ "$what" = all ]; then
  LP_NUM_THREADS=2 taskset -c "$cores" xvfb-run -a -s "-screen 0 1280x720x24" "$bench" \
    --benchmark_filter='BM_StadiumMatchFrame/stadium:1/' --benchmark_min_time=2
fi
