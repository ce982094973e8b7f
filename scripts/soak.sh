#!/usr/bin/env bash
# Soak test: plays N simulated matches with random teams, stadiums, seeds and lengths (1 to 9
# minutes), several at once, and reports crashes, runs over the time limit, stalled or unfinished
# matches, non-finite positions and the extremes of each sanity figure, each with the command
# line that repeats it.
#
#   scripts/soak.sh [--matches N] [--jobs J] [--seed S] [--binary PATH] [--limit SECONDS]
#
# The same --seed draws the same matches. Exit 0 when no match crashed, hung, stalled or went
# non-finite. The binary defaults to build/src/dorvalo.
set -euo pipefail
cd "$(dirname "$0")/.."

binary=build/src/dorvalo
matches=100
jobs=$(nproc)
seed=1
limit=600
while [ $# -gt 0 ]; do
  case "$1" in
    --matches) matches="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    --binary) binary="$2"; shift 2 ;;
    --limit) limit="$2"; shift 2 ;;
    *) echo "soak.sh: unknown argument '$1'" >&2; exit 2 ;;
  esac
done
[ -x "$binary" ] || { echo "soak.sh: no game binary at $binary (build first)" >&2; exit 2; }
teams=$("$binary" --check-content | sed -n 's/^content ok: \([0-9]*\) teams.*/\1/p')
[ -n "$teams" ] || { echo "soak.sh: the content does not check out" >&2; exit 2; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT  # each match keeps its saves in its own folder in here

# One line per match: number, then its options.
python3 - "$matches" "$seed" "$teams" >"$out/matches" <<'EOF'
import random, sys
count, seed, teams = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
draw = random.Random(seed)
for i in range(count):
    team1 = draw.randrange(teams)
    team2 = draw.choice([t for t in range(teams) if t != team1])
    print(i, f"--team1 {team1} --team2 {team2} --stadium {draw.randint(1, 7)} "
             f"--minutes {draw.randint(1, 9)} --seed {draw.randint(-2**31 + 1, 2**31 - 1)}")
EOF

play() {
  local number=$1; shift
  local rc=0
  timeout "$limit" "$binary" --headless --simulate --autoplay --data-dir "$out/data-$number" "$@" \
    >"$out/$number.json" 2>"$out/$number.err" || rc=$?
  echo "$rc" >"$out/$number.rc"
  rm -rf "$out/data-$number"
}
export -f play
export binary limit out
start=$(date +%s)
xargs -P "$jobs" -L 1 bash -c 'play "$@"' _ <"$out/matches"
elapsed=$(( $(date +%s) - start ))

python3 - "$out" "$binary" "$elapsed" "$jobs" <<'EOF'
import json, math, os, sys
out, binary, elapsed, jobs = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
options = dict(line.rstrip("\n").split(" ", 1) for line in open(os.path.join(out, "matches")))
command = lambda n: f"{binary} --headless --simulate --autoplay {options[n]}"
problems, reports = [], {}
for n in options:
    rc = int(open(os.path.join(out, n + ".rc")).read())
    err = open(os.path.join(out, n + ".err"), errors="replace").read().strip().splitlines()
    last = err[-1][:160] if err else ""
    if rc == 124:
        problems.append(("hung (over the time limit)", n, last)); continue
    if rc != 0:
        what = f"crashed (signal {rc - 128})" if rc > 128 else f"failed (exit {rc})"
        problems.append((what, n, last)); continue
    try:
        report = json.loads(open(os.path.join(out, n + ".json")).read().splitlines()[0])
    except (ValueError, IndexError):
        problems.append(("no report", n, last)); continue
    reports[n] = report
    if report["stalled"]:
        problems.append((f"stalled ({report['checks']['longest_unchanged_ball_seconds']:.0f} s unchanged)", n, ""))
    elif not report["finished"]:
        problems.append(("unfinished", n, ""))
    if report["checks"]["non_finite_positions"]:
        problems.append((f"{report['checks']['non_finite_positions']} non-finite positions", n, ""))

print(f"{len(options)} matches in {elapsed} s with {jobs} at once: {len(reports)} reports, "
      f"{len(problems)} problems")
for what, n, detail in problems:
    print(f"  {what}: {command(n)}" + (f"\n      {detail}" if detail else ""))
if reports:
    print("checks over all reports (lowest and highest, with the match):")
    named = set()
    for key in sorted(next(iter(reports.values()))["checks"]):
        values = sorted((r["checks"][key], int(n)) for n, r in reports.items())
        (low, low_n), (high, high_n) = values[0], values[-1]
        named |= {str(low_n), str(high_n)}
        print(f"  {key:<32} {low:>9.3f} (match {low_n})  {high:>9.3f} (match {high_n})")
    goals = [sum(r["score"]) for r in reports.values()]
    print(f"  goals per match {sum(goals) / len(goals):.2f}, most {max(goals)}")
    print("the matches named above:")
    for n in sorted(named, key=int):
        print(f"  {n}: {command(n)}")
sys.exit(1 if problems else 0)
EOF
