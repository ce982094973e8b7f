#!/usr/bin/env bash
# Times the game's start to its first presented frame, for the main menu and for a quick match:
# each run opens a window on one Xvfb started beforehand (its own start is not counted), draws one
# frame and quits. Reports the median over the runs of the time from launch to the first frame
# on screen, and the median time of each phase of the start (DORVALO_START_TIMES; a build that
# logs no phases is timed to its exit instead).
#
# The machine may be shared, so the figure moves between rounds. Each screen's report says how
# the cores were: the load average, the share of the game's cores other processes took, the
# hypervisor's steal time, and two fixed pieces of work timed there (a loop in the caches, and
# filling fresh memory: a host can slow its cores unseen, others' heavy work slows memory). For
# each binary it gives the game's CPU time (all threads) and its kernel part (much of a start is
# page faults, whose kernel locks others' work contends for), its involuntary context switches
# (its own threads count too) and its page faults that had to read the disk.
#
#   scripts/start_timing.sh [--binary PATH] [--compare PATH] [--cores LIST] [--xvfb-cores LIST]
#                           [--threads N] [--runs N] [--cold] [--only menu|match]
#     --compare     a second binary, run in turn with the first so both see the same conditions;
#                   also reports the median of their run-by-run differences
#     --cores       taskset core list for the game and the rasteriser threads (default 10)
#     --xvfb-cores  cores for the X server (default: the game's), so it never waits on busy cores
#     --threads     LP_NUM_THREADS for llvmpipe (default 1)
#     --cold        every run starts with an empty shader cache (default: the cache is warmed first)
#     --only        times one screen instead of both
set -euo pipefail
cd "$(dirname "$0")/.."

binary=build/src/dorvalo
compare=""
cores=10
xvfb_cores=""
threads=1
runs=7
cold=0
only=""
while [ $# -gt 0 ]; do
  case "$1" in
    --binary) binary="$2"; shift 2 ;;
    --compare) compare="$2"; shift 2 ;;
    --cores) cores="$2"; shift 2 ;;
    --xvfb-cores) xvfb_cores="$2"; shift 2 ;;
    --threads) threads="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --cold) cold=1; shift ;;
    --only) only="$2"; shift 2 ;;
    *) echo "start_timing.sh: unknown argument '$1'" >&2; exit 2 ;;
  esac
done
for b in "$binary" ${compare:+"$compare"}; do
  [ -x "$b" ] || { echo "start_timing.sh: no game binary at $b (build first)" >&2; exit 2; }
done
case "$only" in ""|menu|match) ;; *) echo "start_timing.sh: --only takes menu or match, not '$only'" >&2; exit 2 ;; esac
command -v Xvfb >/dev/null || { echo "start_timing.sh: needs Xvfb" >&2; exit 2; }
xvfb_cores=${xvfb_cores:-$cores}

work=$(mktemp -d)
display=":$((200 + RANDOM % 500))"
taskset -c "$xvfb_cores" Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1

python3 - "$binary" "$compare" "$cores" "$threads" "$runs" "$cold" "$display" "$work" "$only" "$xvfb" "$([ "$xvfb_cores" = "$cores" ] && echo 1 || echo 0)" <<'PY'
import os, re, shutil, statistics, subprocess, sys, tempfile, time
binary, compare, cores, threads, runs, cold, display, work, only, xvfb, xvfb_shares = sys.argv[1:]
runs, cold, xvfb_shares = int(runs), cold == "1", xvfb_shares == "1"
binaries = [binary] + ([compare] if compare else [])
line = re.compile(r"^start: (.+?)\s+([\d.]+) ms\s+\(\+([\d.]+)\)\s+@([\d.]+)$")
game_cores = set()
for part in cores.split(","):
    lo, _, hi = part.partition("-")
    game_cores.update(range(int(lo), int(hi or lo) + 1))

def cpu_times():
    """Per-core (busy, steal, total) jiffies of the game's cores, from /proc/stat."""
    out = {}
    with open("/proc/stat") as f:
        for l in f:
            m = re.match(r"cpu(\d+) (.*)", l)
            if m and int(m.group(1)) in game_cores:
                v = [int(x) for x in m.group(2).split()]
                out[int(m.group(1))] = (sum(v) - v[3] - v[4], v[7], sum(v))
    return out

def core_speed():
    """Milliseconds two fixed pieces of work take on the game's cores (medians of three): a loop
    that stays in the caches, and filling 64 MB of fresh memory (page faults, memory bandwidth:
    what much of a start is made of, and what others' heavy work slows)."""
    def timed(work):
        code = f"import time\nt = time.perf_counter()\n{work}\nprint(time.perf_counter() - t)"
        return statistics.median(1e3 * float(subprocess.run(["taskset", "-c", cores, sys.executable, "-c", code],
                                                            capture_output=True, text=True).stdout) for _ in range(3))
    return timed("s = 0\nfor i in range(1000000): s += i * i"), timed("b = bytearray(b'\\1') * (64 << 20)")

def xvfb_cpu():
    """The X server's CPU time so far, in jiffies."""
    with open(f"/proc/{xvfb}/stat") as f: v = f.read().rsplit(")", 1)[1].split()
    return int(v[11]) + int(v[12])

def run(binary, args, cache):
    if cold: shutil.rmtree(cache, ignore_errors=True)
    env = dict(os.environ, DISPLAY=display, DORVALO_START_TIMES="1", LP_NUM_THREADS=threads,
               XDG_CACHE_HOME=cache, SDL_AUDIODRIVER="dummy")
    data = tempfile.mkdtemp(dir=work)
    launched = time.monotonic()
    p = subprocess.Popen(["taskset", "-c", cores, binary, "--frames", "1", "--data-dir", data] + args,
                         env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    err = p.stderr.read()
    _, status, usage = os.wait4(p.pid, 0)
    ended = time.monotonic()
    p.returncode = os.waitstatus_to_exitcode(status)
    if p.returncode != 0: sys.exit(f"start_timing.sh: {binary} failed ({p.returncode}):\n{err}")
    phases, presented, previous = {}, None, launched
    for l in err.splitlines():
        m = line.match(l)
        if not m: continue
        stamp = float(m.group(4))
        # Each phase from the one before on the same clock; the first from this launch (the
        # process's own start time in /proc has only clock-tick resolution).
        phases[m.group(1)] = 1e3 * (stamp - previous)
        previous = stamp
        if m.group(1) == "first frame presented": presented = stamp
    if presented is None: presented = ended  # a build without phase lines: the whole process
    return {"first": 1e3 * (presented - launched), "whole": 1e3 * (ended - launched),
            "cpu": 1e3 * (usage.ru_utime + usage.ru_stime), "kernel": 1e3 * usage.ru_stime, "preempted": usage.ru_nivcsw,
            "disk faults": usage.ru_majflt, "phases": phases}

def median(results, key): return statistics.median(r[key] for r in results)

screens = [s for s in (("menu", []), ("match", ["--match"])) if not only or s[0] == only]
for name, args in screens:
    caches = [os.path.join(work, f"cache{i}") for i in range(len(binaries))]
    if not cold:
        for b, c in zip(binaries, caches): run(b, args, c)  # fills each binary's shader cache
    load, speed = os.getloadavg()[0], core_speed()
    before, server = cpu_times(), xvfb_cpu()
    results = [[] for _ in binaries]
    for _ in range(runs):
        for i, b in enumerate(binaries): results[i].append(run(b, args, caches[i]))
    after, server = cpu_times(), xvfb_cpu() - server
    tick = 1e3 / os.sysconf("SC_CLK_TCK")
    busy = tick * sum(after[c][0] - before[c][0] for c in after)
    steal = tick * sum(after[c][1] - before[c][1] for c in after)
    total = tick * max(1, sum(after[c][2] - before[c][2] for c in after))
    game = sum(r["cpu"] for rs in results for r in rs)
    # What ran on the game's cores besides the game (and the X server, when it shares them).
    others = busy - game - (tick * server if xvfb_shares else 0)
    print(f"{name}: load average {load:.1f} -> {os.getloadavg()[0]:.1f}; on cores {cores}, other processes took "
          f"{max(0, 100 * others / total):.0f} % and the host stole {100 * steal / total:.1f} %; "
          f"the X server used {tick * server / (runs * len(binaries)):.0f} ms a run; fixed work took "
          f"{speed[0]:.0f} ms (loop) and {speed[1]:.0f} ms (fresh memory) there")
    for b, rs in zip(binaries, results):
        print(f"  {b}: launch to first presented frame {median(rs, 'first'):.0f} ms median of {runs} "
              f"(min {min(r['first'] for r in rs):.0f}, max {max(r['first'] for r in rs):.0f}); "
              f"process with exit {median(rs, 'whole'):.0f} ms; CPU {median(rs, 'cpu'):.0f} ms "
              f"({median(rs, 'kernel'):.0f} in the kernel); "
              f"preempted {median(rs, 'preempted'):.0f} times; {median(rs, 'disk faults'):.0f} page faults read the disk")
        for phase in rs[0]["phases"]:
            print(f"    {phase:<28} +{statistics.median(r['phases'].get(phase, 0) for r in rs):6.1f} ms")
    if compare:
        diffs = [b["first"] - a["first"] for a, b in zip(*results)]
        print(f"  second minus first, run by run: median {statistics.median(diffs):+.0f} ms "
              f"(min {min(diffs):+.0f}, max {max(diffs):+.0f})")
PY
