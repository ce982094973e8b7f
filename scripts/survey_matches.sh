#!/usr/bin/env bash
# Plays simulated AI-versus-AI matches over many seeds and reports how matches go: the events per
# match, the goalless share, a team against itself in both creation orders, the stronger team's
# win share by strength gap and the longest spell in which nothing changed.
#
#   scripts/survey_matches.sh [--binary PATH] [--seeds N] [--self N] [--first S] [--minutes M]
#                             [--stadium K] [--jobs J] [--keep DIR]
#
# --seeds N   mixed matches: seed s plays the pairing s / 2, team A against team B for even s and
#             B against A for odd s, so the team-1 slot favours neither side of a pairing.
# --self N    matches of a team against itself (team s % 57, default N = --seeds), each played
#             twice: as built normally and with team 2's objects created first (--team2-first).
# --stadium K plays every match in stadium K (default 1 + s % 7). --keep DIR keeps the reports.
# The binary defaults to build/src/dorvalo. Strength is the mean power of a team's first eleven.
set -euo pipefail
cd "$(dirname "$0")/.."

binary=build/src/dorvalo
seeds=50
self=""
first=1
minutes=3
stadium=""
jobs=$(nproc)
keep=""
while [ $# -gt 0 ]; do
  case "$1" in
    --binary) binary="$2"; shift 2 ;;
    --seeds) seeds="$2"; shift 2 ;;
    --self) self="$2"; shift 2 ;;
    --first) first="$2"; shift 2 ;;
    --minutes) minutes="$2"; shift 2 ;;
    --stadium) stadium="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --keep) keep="$2"; shift 2 ;;
    *) echo "survey_matches.sh: unknown argument '$1'" >&2; exit 2 ;;
  esac
done
self=${self:-$seeds}
[ -x "$binary" ] || { echo "survey_matches.sh: no game binary at $binary (build first)" >&2; exit 2; }
teams=$(python3 -c 'import json; print(len(json.load(open("content/teams.json"))))')

out=$(mktemp -d)
data=$(mktemp -d)  # the matches never touch a real player's data
trap 'rm -rf "$out" "$data"' EXIT
mkdir -p "$out/mixed" "$out/self" "$out/self-swapped"

# play KIND SEED: one match, its report in $out/KIND/SEED.json
play() {
  local kind=$1 seed=$2 a b extra=""
  local ground=${stadium:-$((1 + seed % 7))}
  if [ "$kind" = mixed ]; then
    local pair=$((seed / 2))
    a=$((pair % teams))
    b=$(((pair * 23 + 11) % teams))
    [ "$a" = "$b" ] && b=$(((a + 1) % teams))
    [ $((seed % 2)) = 1 ] && { local t=$a; a=$b; b=$t; }
  else
    a=$((seed % teams))
    b=$a
    [ "$kind" = self-swapped ] && extra=--team2-first
  fi
  "$binary" --headless --simulate --autoplay $extra --data-dir "$data/$kind-$seed" --seed "$seed" \
    --minutes "$minutes" --team1 "$a" --team2 "$b" --stadium "$ground" >"$out/$kind/$seed.json" 2>/dev/null
}
export -f play
export binary minutes stadium out data teams
{
  seq "$first" $((first + seeds - 1)) | sed 's/^/mixed /'
  seq "$first" $((first + self - 1)) | sed 's/^/self /'
  seq "$first" $((first + self - 1)) | sed 's/^/self-swapped /'
} | xargs -P "$jobs" -L 1 bash -c 'play "$0" "$1"'
[ -n "$keep" ] && { mkdir -p "$keep"; cp -r "$out"/. "$keep"/; }

python3 - "$out" <<'PY'
import json, os, sys

root = sys.argv[1]
def load(kind):
    d = os.path.join(root, kind)
    return [json.load(open(os.path.join(d, f))) for f in sorted(os.listdir(d)) if os.path.getsize(os.path.join(d, f))]
mixed, same, swapped = load("mixed"), load("self"), load("self-swapped")
teams = json.load(open("content/teams.json"))
strength = [sum(p["DeffaultPower"] for p in t["Players"][:11]) / 11 for t in teams]
everything = mixed + same + swapped

def pct(n, d): return 100.0 * n / d if d else float("nan")

print(f"{len(mixed)} mixed matches, {len(same)} + {len(swapped)} of a team against itself")
print()
print("Events per match (mixed matches)")
rows = [("goals", lambda r: sum(r["score"])), ("shots", lambda r: r["events"]["shots"]),
        ("saves", lambda r: r["events"]["saves"]), ("passes", lambda r: r["events"]["passes"]),
        ("crosses", lambda r: r["events"]["crosses"]), ("corners", lambda r: r["events"]["corners"]),
        ("throw-ins", lambda r: r["events"]["throw_ins"]), ("goal kicks", lambda r: r["events"]["goal_kicks"]),
        ("tackles won", lambda r: r["events"]["tackles_won"])]
print(f"  {'figure':<12} {'mean':>6} {'min':>4} {'max':>4}")
for name, get in rows:
    values = [get(r) for r in mixed]
    if values:
        print(f"  {name:<12} {sum(values) / len(values):6.2f} {min(values):4} {max(values):4}")
nil = sum(1 for r in mixed if sum(r["score"]) == 0)
print(f"  goalless {pct(nil, len(mixed)):.1f} %")

print()
print("A team against itself (team 1 win / draw / team 2 win, goals per side)")
def wdl(rs):
    w = sum(1 for r in rs if r["score"][0] > r["score"][1])
    l = sum(1 for r in rs if r["score"][0] < r["score"][1])
    n = len(rs)
    g1 = sum(r["score"][0] for r in rs) / n if n else 0
    g2 = sum(r["score"][1] for r in rs) / n if n else 0
    return f"{pct(w, n):5.1f} % / {pct(n - w - l, n):5.1f} % / {pct(l, n):5.1f} %   goals {g1:.2f} - {g2:.2f}   ({n})"
print(f"  team 1 built first  {wdl(same)}")
print(f"  team 2 built first  {wdl(swapped)}")
print(f"  both orders         {wdl(same + swapped)}")
print(f"  mixed, team-1 slot  {wdl(mixed)}")

print()
print("Stronger team by strength gap (mixed matches: win / draw / loss)")
bins = [(0.0, 0.05), (0.05, 0.1), (0.1, 0.15), (0.15, 0.2), (0.2, 0.3), (0.3, 1.0)]
for lo, hi in bins:
    w = d = l = 0
    for r in mixed:
        a, b = r["options"]["team1"], r["options"]["team2"]
        gap = abs(strength[a] - strength[b])
        if not (lo <= gap < hi) or strength[a] == strength[b]:
            continue
        s1, s2 = r["score"] if strength[a] > strength[b] else r["score"][::-1]
        w += s1 > s2; l += s1 < s2; d += s1 == s2
    n = w + d + l
    if n:
        print(f"  gap {lo:.2f}-{hi:.2f}  {pct(w, n):5.1f} % / {pct(d, n):5.1f} % / {pct(l, n):5.1f} %   ({n})")

print()
spells = [r["checks"]["longest_unchanged_ball_seconds"] for r in everything]
long_spells = sum(1 for s in spells if s >= 20)
unfinished = sum(1 for r in everything if not r["finished"])
stalled = sum(1 for r in everything if r["stalled"])
non_finite = sum(r["checks"]["non_finite_positions"] for r in everything)
high = max(r["checks"]["max_ball_height_metres"] for r in everything)
slow_high = [r["checks"].get("slow_high_ball_seconds") for r in everything]
if None not in slow_high:
    longest_high = max(r["checks"]["longest_slow_high_ball_seconds"] for r in everything)
    over_ten = sum(1 for r in everything if r["checks"]["longest_slow_high_ball_seconds"] >= 10)
    print(f"Slow ball above 1.2 m: {sum(slow_high) / len(slow_high):.2f} s a match, longest {longest_high:.1f} s, "
          f"matches with 10 s or more {over_ten} ({pct(over_ten, len(everything)):.1f} %)")
wall = sum(r["wall_seconds"] for r in everything) / len(everything)
print(f"Longest spell without a change of state or owner: {max(spells):.1f} s; "
      f"matches with one of 20 s or more {long_spells} ({pct(long_spells, len(everything)):.1f} %)")
print(f"Stalled {stalled}, unfinished {unfinished}, non-finite positions {non_finite}, highest ball {high:.1f} m, "
      f"wall time {wall:.2f} s a match (all {len(everything)} matches)")
PY
