#!/usr/bin/env bash
# Heap allocations per rendered frame on the main thread, split into the game's own code, the GL
# driver, SDL and other libraries: a windowed quick match under Xvfb with a counting malloc
# preloaded, frames 600 to 1200 (the match in play: Return ends the intro at 3.4 s of fixed
# 60 Hz frames, so the run is the same each time).
#
#   scripts/frame_allocations.sh [--binary PATH] [--from N] [--to N] [--anti-aliasing MODE]
# The busiest call sites follow, each named by the game's function nearest the allocation (for
# the driver's, the game function that called into GL).
set -euo pipefail
cd "$(dirname "$0")/.."

binary=build/src/dorvalo
from=600
to=1200
aa=msaa4
while [ $# -gt 0 ]; do
  case "$1" in
    --binary) binary="$2"; shift 2 ;;
    --from) from="$2"; shift 2 ;;
    --to) to="$2"; shift 2 ;;
    --anti-aliasing) aa="$2"; shift 2 ;;
    *) echo "frame_allocations.sh: unknown argument '$1'" >&2; exit 2 ;;
  esac
done
[ -x "$binary" ] || { echo "frame_allocations.sh: no game binary at $binary (build first)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -shared -fPIC -o "$work/frame_allocations.so" scripts/frame_allocations.c -ldl
mkdir "$work/data"
echo "3.4 tap Return" > "$work/kick-off.txt"
LP_NUM_THREADS=2 FRAME_ALLOCS_FROM="$from" FRAME_ALLOCS_TO="$to" xvfb-run -a -s "-screen 0 1280x720x24" \
  env LD_PRELOAD="$work/frame_allocations.so" "$binary" --match --autoplay --seed 4 --no-vsync \
  --fixed-dt 0.016667 --script "$work/kick-off.txt" \
  --anti-aliasing "$aa" --frames "$((to + 1))" --data-dir "$work/data" 2>"$work/log" >/dev/null || true
grep '^frame_allocations' "$work/log" | while IFS= read -r line; do
  site=${line##* game site }
  if [ "$site" != "$line" ]; then
    where=$(addr2line -f -C -e "$binary" "$site" | sed -n '1{s/(.*//;p}')
    line="${line% at game site *} in $where"
  fi
  echo "$line"
done
