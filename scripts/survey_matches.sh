#!/usr/bin/env bash
# Plays simulated 3-minute AI-versus-AI matches over many seeds and prints the mean and range of
# each match figure, so that a change to the ball, the goals or the pitch can be judged at a glance.
# Seed s plays team s % 16 against team 16 + s % 32 in stadium 1 + s % 7, like the match benchmark.
#
#   scripts/survey_matches.sh [--binary PATH] [--seeds N] [--first S] [--minutes M] [--stadium K] [--jobs J]
#
# --stadium K plays every seed in stadium K. The binary defaults to build/src/dorvalo.
set -euo pipefail
cd "$(dirname "$0")/.."

binary=build/src/dorvalo
seeds=50
first=1
minutes=3
stadium=""
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    --binary) binary="$2"; shift 2 ;;
    --seeds) seeds="$2"; shift 2 ;;
    --first) first="$2"; shift 2 ;;
    --minutes) minutes="$2"; shift 2 ;;
    --stadium) stadium="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    *) echo "survey_matches.sh: unknown argument '$1'" >&2; exit 2 ;;
  esac
done
[ -x "$binary" ] || { echo "survey_matches.sh: no game binary at $binary (build first)" >&2; exit 2; }

out=$(mktemp -d)
data=$(mktemp -d)  # the matches never touch a real player's data
trap 'rm -rf "$out" "$data"' EXIT

play() {
  local seed=$1
  local ground=${stadium:-$((1 + seed % 7))}
  "$binary" --headless --simulate --autoplay --data-dir "$data/$seed" --seed "$seed" --minutes "$minutes" \
    --team1 $((seed % 16)) --team2 $((16 + seed % 32)) --stadium "$ground" >"$out/$seed.json" 2>/dev/null
}
export -f play
export binary minutes stadium out data
seq "$first" $((first + seeds - 1)) | xargs -P "$jobs" -I{} bash -c 'play {}'

python3 - "$out" <<'EOF'
import json, math, os, sys

reports = [json.load(open(os.path.join(sys.argv[1], f))) for f in sorted(os.listdir(sys.argv[1]))]
rows = {
    "goals": lambda r: sum(r["score"]),
    "shots": lambda r: r["events"]["shots"],
    "saves": lambda r: r["events"].get("saves", float("nan")),
    "throw-ins": lambda r: r["events"]["throw_ins"],
    "corners": lambda r: r["events"]["corners"],
    "goal kicks": lambda r: r["events"]["goal_kicks"],
    "passes": lambda r: r["events"]["passes"],
    "tackles won": lambda r: r["events"]["tackles_won"],
}
print(f"{len(reports)} matches")
print(f"{'figure':<12} {'mean':>6} {'min':>4} {'max':>4}")
for name, get in rows.items():
    values = [get(r) for r in reports]
    if any(isinstance(v, float) and math.isnan(v) for v in values):
        continue
    print(f"{name:<12} {sum(values) / len(values):6.2f} {min(values):4} {max(values):4}")
nil = sum(1 for r in reports if sum(r["score"]) == 0)
unfinished = sum(1 for r in reports if not r["finished"])
stalled = sum(1 for r in reports if r["stalled"])
non_finite = sum(r["checks"]["non_finite_positions"] for r in reports)
still = max(r["checks"]["longest_unchanged_ball_seconds"] for r in reports)
high = max(r["checks"]["max_ball_height_metres"] for r in reports)
print(f"0-0 draws {nil}, unfinished {unfinished}, stalled {stalled}, non-finite positions {non_finite}, "
      f"longest unchanged play {still:.1f} s, highest ball {high:.1f} m")
EOF
