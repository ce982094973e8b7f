#!/usr/bin/env bash
# Times whole simulated 3-minute matches on one pinned core: the median wall time over a fixed set
# of pairings (seed s plays team s % 16 against team 16 + s % 32 in stadium 1 + s % 7, as in
# survey_matches.sh), each played several times, and the worst pairing's median. The machine may
# be shared: medians, not means.
#
#   scripts/match_timing.sh [--binary PATH] [--core C] [--pairings N] [--repeats R] [--minutes M]
set -euo pipefail
cd "$(dirname "$0")/.."

binary=build/src/dorvalo
core=0
pairings=20
repeats=3
minutes=3
while [ $# -gt 0 ]; do
  case "$1" in
    --binary) binary="$2"; shift 2 ;;
    --core) core="$2"; shift 2 ;;
    --pairings) pairings="$2"; shift 2 ;;
    --repeats) repeats="$2"; shift 2 ;;
    --minutes) minutes="$2"; shift 2 ;;
    *) echo "match_timing.sh: unknown argument '$1'" >&2; exit 2 ;;
  esac
done
[ -x "$binary" ] || { echo "match_timing.sh: no game binary at $binary (build first)" >&2; exit 2; }

out=$(mktemp -d)
data=$(mktemp -d)
trap 'rm -rf "$out" "$data"' EXIT
for r in $(seq 1 "$repeats"); do
  for s in $(seq 1 "$pairings"); do
    taskset -c "$core" "$binary" --headless --simulate --autoplay --data-dir "$data" --seed "$s" --minutes "$minutes" \
      --team1 $((s % 16)) --team2 $((16 + s % 32)) --stadium $((1 + s % 7)) >"$out/$s-$r.json" 2>/dev/null
  done
done

python3 - "$out" <<'PY'
import json, os, statistics, sys
by_seed = {}
for f in os.listdir(sys.argv[1]):
    r = json.load(open(os.path.join(sys.argv[1], f)))
    by_seed.setdefault(r["options"]["seed"], []).append(r)
walls = [r["wall_seconds"] for rs in by_seed.values() for r in rs]
frames = {s: rs[0]["frames"] for s, rs in by_seed.items()}
medians = {s: statistics.median(r["wall_seconds"] for r in rs) for s, rs in by_seed.items()}
worst = max(medians, key=medians.get)
us = lambda wall, n: 1e6 * wall / n
print(f"{len(walls)} matches over {len(by_seed)} pairings")
print(f"median match {statistics.median(walls):.3f} s "
      f"({statistics.median(us(r['wall_seconds'], r['frames']) for rs in by_seed.values() for r in rs):.1f} us a frame)")
print(f"worst pairing seed {worst}: median {medians[worst]:.3f} s ({us(medians[worst], frames[worst]):.1f} us a frame)")
PY
