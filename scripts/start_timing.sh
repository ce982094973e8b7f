#!/usr/bin/env bash
# Times the game's start to its first presented frame, for the main menu and for a quick match:
# each run opens a window on one Xvfb started beforehand (its own start is not counted), draws one
# frame and quits. Reports the median over the runs of the time from launch to the first frame
# on screen, and the median time of each phase of the start (DORVALO_START_TIMES; a build that
# logs no phases is timed to its exit instead). The machine may be shared: medians, pinned cores.
#
#   scripts/start_timing.sh [--binary PATH] [--cores LIST] [--threads N] [--runs N] [--cold]
#     --cores    taskset core list for the game and the rasteriser threads (default 10)
#     --threads  LP_NUM_THREADS for llvmpipe (default 1)
#     --cold     every run starts with an empty shader cache (default: the cache is warmed first)
set -euo pipefail
cd "$(dirname "$0")/.."

binary=build/src/dorvalo
cores=10
threads=1
runs=7
cold=0
while [ $# -gt 0 ]; do
  case "$1" in
    --binary) binary="$2"; shift 2 ;;
    --cores) cores="$2"; shift 2 ;;
    --threads) threads="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --cold) cold=1; shift ;;
    *) echo "start_timing.sh: unknown argument '$1'" >&2; exit 2 ;;
  esac
done
[ -x "$binary" ] || { echo "start_timing.sh: no game binary at $binary (build first)" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "start_timing.sh: needs Xvfb" >&2; exit 2; }

work=$(mktemp -d)
display=":$((200 + RANDOM % 500))"
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1

python3 - "$binary" "$cores" "$threads" "$runs" "$cold" "$display" "$work" <<'PY'
import os, re, shutil, statistics, subprocess, sys, tempfile, time
binary, cores, threads, runs, cold, display, work = sys.argv[1:]
runs, cold = int(runs), cold == "1"
cache = os.path.join(work, "cache")
line = re.compile(r"^start: (.+?)\s+([\d.]+) ms\s+\(\+([\d.]+)\)\s+@([\d.]+)$")

def run(args):
    if cold: shutil.rmtree(cache, ignore_errors=True)
    env = dict(os.environ, DISPLAY=display, DORVALO_START_TIMES="1", LP_NUM_THREADS=threads,
               XDG_CACHE_HOME=cache, SDL_AUDIODRIVER="dummy")
    data = tempfile.mkdtemp(dir=work)
    launched = time.monotonic()
    p = subprocess.run(["taskset", "-c", cores, binary, "--frames", "1", "--data-dir", data] + args,
                       env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    ended = time.monotonic()
    if p.returncode != 0: sys.exit(f"start_timing.sh: the game failed ({p.returncode}):\n{p.stderr}")
    phases, presented = {}, None
    for l in p.stderr.splitlines():
        m = line.match(l)
        if not m: continue
        phases[m.group(1)] = float(m.group(3))
        if m.group(1) == "first frame presented": presented = float(m.group(4))
    if presented is None: presented = ended  # a build without phase lines: the whole process
    return 1e3 * (presented - launched), 1e3 * (ended - launched), phases

for name, args in (("menu", []), ("match", ["--match"])):
    if not cold: run(args)  # fills the shader cache
    results = [run(args) for _ in range(runs)]
    first = statistics.median(r[0] for r in results)
    whole = statistics.median(r[1] for r in results)
    print(f"{name}: launch to first presented frame {first:.0f} ms median of {runs} "
          f"(min {min(r[0] for r in results):.0f}, max {max(r[0] for r in results):.0f}); process with exit {whole:.0f} ms")
    for phase in results[0][2]:
        print(f"  {phase:<28} +{statistics.median(r[2].get(phase, 0) for r in results):6.1f} ms")
PY
