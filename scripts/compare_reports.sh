#!/usr/bin/env bash
# Plays a fixed set of seeds and compares their simulate reports (without the wall time) with a
# saved set, to show that a change meant to be exact changed no match.
#
#   scripts/compare_reports.sh save DIR [--binary PATH]    # write the reports into DIR
#   scripts/compare_reports.sh check DIR [--binary PATH]   # play again and diff against DIR
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-}; dir=${2:-}
[ "$mode" = save ] || [ "$mode" = check ] || { echo "usage: compare_reports.sh save|check DIR [--binary PATH]" >&2; exit 2; }
[ -n "$dir" ] || { echo "compare_reports.sh: no directory" >&2; exit 2; }
shift 2
binary=build/src/dorvalo
[ "${1:-}" = --binary ] && binary="$2"
[ -x "$binary" ] || { echo "compare_reports.sh: no game binary at $binary (build first)" >&2; exit 2; }

# A spread of teams and all seven grounds, a longer match and a cup ground's extra-time offer.
runs=("1 3" "2 3" "3 3" "4 3" "5 3" "6 3" "7 3" "8 3" "11 3" "14 3" "19 5" "23 3")
data=$(mktemp -d)
fresh=$(mktemp -d)
trap 'rm -rf "$data" "$fresh"' EXIT
play() {
  local seed=$1 minutes=$2
  "$binary" --headless --simulate --autoplay --data-dir "$data/$seed" --seed "$seed" --minutes "$minutes" \
    --team1 $((seed % 16)) --team2 $((16 + seed % 32)) --stadium $((1 + seed % 7)) 2>/dev/null |
    python3 -c 'import json,sys; r=json.load(sys.stdin); r.pop("wall_seconds"); print(json.dumps(r, indent=1, sort_keys=True))'
}
target=$fresh
[ "$mode" = save ] && { mkdir -p "$dir"; target=$dir; }
for run in "${runs[@]}"; do
  set -- $run
  play "$1" "$2" >"$target/seed-$1.json" &
done
wait
[ "$mode" = save ] && { echo "saved ${#runs[@]} reports in $dir"; exit 0; }
if diff -r "$dir" "$fresh" >/dev/null; then
  echo "all ${#runs[@]} reports identical"
else
  diff -r "$dir" "$fresh" | head -40
  echo "reports differ" >&2
  exit 1
fi
