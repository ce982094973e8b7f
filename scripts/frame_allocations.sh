#!/usr/bin/env bash
# Heap allocations per rendered frame on the main thread, split into the game's own code, the
# text libraries it calls, the GL driver, SDL and other libraries: a windowed run under Xvfb with
# a counting malloc preloaded, frames 600 to 1200 on a fixed 60 Hz clock, so the run is the same
# each time. The screen counted:
#   match  a quick match in play (Return ends the intro at 3.4 s)
#   pause  the same match paused from 6 s (Escape), its pause menu showing
#   menu   the main menu, idle
#   teams  the friendly's team choice, the arrows clicked now and then
#
#   scripts/frame_allocations.sh [--binary PATH] [--screen match|pause|menu|teams] [--language en|fa]
#                                [--from N] [--to N] [--anti-aliasing MODE] [--minutes M] [--trace]
# --minutes sets the match's length, so that --from 1 --to N can count a whole match with its
# goals, replays and final whistle; --trace lists each of the game's own allocations with its frame.
# The busiest call sites follow, and every site of the game's own, each named by the game's
# function nearest the allocation (for the driver's, the game function that called into GL).
set -euo pipefail
cd "$(dirname "$0")/.."

binary=build/src/dorvalo
from=600
to=1200
aa=msaa4
screen=match
language=en
minutes=()
trace=
while [ $# -gt 0 ]; do
  case "$1" in
    --binary) binary="$2"; shift 2 ;;
    --screen) screen="$2"; shift 2 ;;
    --language) language="$2"; shift 2 ;;
    --from) from="$2"; shift 2 ;;
    --to) to="$2"; shift 2 ;;
    --anti-aliasing) aa="$2"; shift 2 ;;
    --minutes) minutes=(--minutes "$2"); shift 2 ;;
    --trace) trace=1; shift ;;
    *) echo "frame_allocations.sh: unknown argument '$1'" >&2; exit 2 ;;
  esac
done
[ -x "$binary" ] || { echo "frame_allocations.sh: no game binary at $binary (build first)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -shared -fPIC -o "$work/frame_allocations.so" scripts/frame_allocations.c -ldl
mkdir "$work/data"
case "$screen" in
  match) args=(--match --autoplay --seed 4 "${minutes[@]}"); steps='3.4 tap Return' ;;
  pause) args=(--match --autoplay --seed 4); steps='3.4 tap Return\n6.0 tap Escape' ;;
  menu) args=(); steps='' ;;
  teams)
    args=()
    steps='0.5 click BtnFriendlyMatch'
    for t in $(seq 11 3 20); do steps+="\n$t.0 click TeamSelectPanel1/BtnRight\n$t.5 click TeamSelectPanel2/BtnLeft"; done ;;
  *) echo "frame_allocations.sh: unknown screen '$screen' (match, pause, menu or teams)" >&2; exit 2 ;;
esac
# Past the first start, so the menus open on the main menu rather than the tutorial.
[ "$screen" = match ] || [ "$screen" = pause ] || "$binary" --headless --data-dir "$work/data" --frames 2 >/dev/null 2>&1
printf '%b\n' "$steps" > "$work/steps.txt"
LP_NUM_THREADS=2 FRAME_ALLOCS_FROM="$from" FRAME_ALLOCS_TO="$to" xvfb-run -a -s "-screen 0 1280x720x24" \
  env ${trace:+FRAME_ALLOCS_TRACE=1} LD_PRELOAD="$work/frame_allocations.so" "$binary" "${args[@]}" --no-vsync --language "$language" \
  --fixed-dt 0.016667 --script "$work/steps.txt" \
  --anti-aliasing "$aa" --frames "$((to + 1))" --data-dir "$work/data" 2>"$work/log" >/dev/null || true
# A game address as its function: the first of its inlined chain that is not the standard library's.
# awk reads the whole chain: leaving early would break the pipe, which pipefail makes fatal.
function_at() {
  addr2line -f -C -i -e "$binary" "$1" | sed -n '1~2{s/(.*//;p}' |
    awk 'NR == 1 { first = $0 } !found && !/^(std::|__gnu_cxx::|void std::)/ { print; found = 1 } END { if (!found) print first }'
}
grep '^frame_allocations' "$work/log" | while IFS= read -r line; do
  sites=${line##* game site }
  if [ "$sites" != "$line" ]; then
    read -r site caller1 caller2 <<< "$sites"
    where=$(function_at "$site")
    # A standard-library helper (a string or vector growing) is named with its callers.
    case "$where" in
      std::*|__gnu_cxx::*|void\ std::*|decltype*)
        for caller in "$caller1" "$caller2"; do
          [ "$caller" = 0x0 ] || where="$where < $(function_at "$caller")"
        done ;;
    esac
    line="${line% at game site *} in $where"
  fi
  echo "$line"
done
