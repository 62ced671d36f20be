#!/usr/bin/env bash
# Measures the game and prints one table (see bench/README.md):
#
#     bench/run.sh [BUILD_DIR]        (default build/release; build it with the release preset)
#
# The window's rows need a display: $DISPLAY when it answers, else an Xvfb of 1920 x 1080 started
# for the run (tools/setup.sh installs it), else SDL's offscreen driver. Sound goes to SDL's dummy
# driver unless SDL_AUDIODRIVER says otherwise. BENCH_REPEATS (default 3) runs of each start-up
# are made and the median is shown; BENCH_FIRST_YEAR=0 leaves out the year drawn frame by frame.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
for program in "$build/seishun" "$build/bench/seishun_bench" "$build/bench/seishun_floor"; do
  [ -x "$program" ] || { echo "bench/run.sh: $program is missing; build with: cmake --preset release && cmake --build --preset release" >&2; exit 2; }
done
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

xvfb_pid=
cleanup() { [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT
display_answers() { [ -n "${DISPLAY:-}" ] && python3 -c 'import ctypes,sys; x=ctypes.CDLL("libX11.so.6"); x.XOpenDisplay.restype=ctypes.c_void_p; sys.exit(0 if x.XOpenDisplay(None) else 1)' 2>/dev/null; }
if display_answers; then
  video="X display $DISPLAY"
elif command -v Xvfb >/dev/null; then
  for n in $(seq 90 120); do [ -e "/tmp/.X$n-lock" ] || break; done
  Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$n"
  for _ in $(seq 50); do display_answers && break; sleep 0.1; done
  video="Xvfb $DISPLAY, 1920 x 1080"
else
  export SDL_VIDEODRIVER=offscreen
  video="SDL offscreen driver"
fi
font=$(fc-match -f '%{file}' 'IPAGothic:lang=ja')

python3 - "$build" "$font" "$video" <<'PY'
import json, os, re, signal, statistics, subprocess, sys, tempfile, threading, time

build, font, video = sys.argv[1:4]
game = os.path.join(build, "seishun")
repeats = int(os.environ.get("BENCH_REPEATS", "3"))
ticks = os.sysconf("SC_CLK_TCK")
BUDGET = 1000 / 60  # ms


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / ticks


def peak_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return 0.0


def floor_run():
    start = time.monotonic()
    out = subprocess.run([os.path.join(build, "bench", "seishun_floor"), font], capture_output=True, text=True, check=True)
    return {"start": time.monotonic() - start, "quit": 0.0, "peak": int(out.stdout.strip()) / 1024, "cores": 0.0}


def window_run(renderer, data):
    """Start to the first title frame, peak memory and idle use at the title, then the quit."""
    env = dict(os.environ)
    env.pop("SEISHUN_RENDERER", None)
    if renderer:
        env["SEISHUN_RENDERER"] = renderer
    start = time.monotonic()
    child = subprocess.Popen([game, "--data-dir", data], env=env, stderr=subprocess.PIPE, text=True)
    first = None
    chosen = "?"
    for line in child.stderr:
        if line.startswith("[info] renderer:") and "(" in line:
            chosen = line.split(":", 1)[1].split("(")[0].strip()
        if "first frame shown" in line:
            first = time.monotonic() - start
            break
    threading.Thread(target=lambda: child.stderr.read(), daemon=True).start()
    if first is None:
        child.kill()
        raise SystemExit(f"bench/run.sh: the window never showed its first frame ({renderer or 'auto'})")
    time.sleep(0.5)  # the title is up
    before = cpu_seconds(child.pid)
    time.sleep(1.0)
    cores = cpu_seconds(child.pid) - before
    peak = peak_mib(child.pid)
    signalled = time.monotonic()
    child.send_signal(signal.SIGTERM)
    child.wait()
    return {"start": first, "quit": time.monotonic() - signalled, "peak": peak, "cores": cores, "renderer": chosen}


def median_of(runs):
    keys = ("start", "quit", "peak", "cores")
    result = {k: statistics.median(r[k] for r in runs) for k in keys}
    result["renderer"] = runs[0].get("renderer", "")
    return result


rows = []  # (what, figure, against, goal, met)


def verdict(ok):
    return "yes" if ok else "**no**"


# ---- start-up, in one run against the floor ----
floor = median_of([floor_run() for _ in range(repeats)])
floor_total = floor["start"]
rows.append(("floor program: start to exit (window, audio, font, one line)", f"{floor_total:.3f} s, {floor['peak']:.0f} MiB", "", "", ""))
cases = [("accelerated", "accelerated", False), ("software", "software", False), ("auto, first start", None, False),
         ("auto, later start", None, True)]
for label, renderer, later in cases:
    runs = []
    for _ in range(repeats):
        data = tempfile.mkdtemp(prefix="seishun-bench-")
        if later:
            window_run(renderer, data)  # the first start finds the renderer and keeps it
        runs.append(window_run(renderer, data))
    m = median_of(runs)
    total = m["start"] + m["quit"]
    ratio = total / floor_total
    rows.append((f"window {label} ({m['renderer']}): start to first title frame + quit",
                 f"{m['start']:.3f} + {m['quit']:.3f} s", f"{ratio:.1f} × floor", "≤ 2 × floor", verdict(ratio <= 2)))
    rows.append((f"window {label}: peak memory", f"{m['peak']:.0f} MiB", f"{m['peak'] / floor['peak']:.1f} × floor", "< 48 MiB", verdict(m["peak"] < 48)))
    rows.append((f"window {label}: quit", f"{m['quit'] * 1000:.0f} ms", "", "< 30 ms", verdict(m["quit"] < 0.030)))
    rows.append((f"window {label}: idle title", f"{m['cores']:.2f} cores", "", "", ""))

# ---- in-process figures ----
filters = ["SceneFrame", "Save$", "Load$", "HeadlessRunnerToTitle"]
if os.environ.get("BENCH_FIRST_YEAR", "1") != "0":
    filters.append("FirstYear")
out = subprocess.run([os.path.join(build, "bench", "seishun_bench"), "--benchmark_filter=" + "|".join(filters),
                      "--benchmark_format=json"], capture_output=True, text=True, check=True)
results = json.loads(out.stdout)["benchmarks"]


def ms(b):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1000.0}[b["time_unit"]]
    return b["real_time"] * scale


for b in results:
    name = b["name"]
    if name.startswith("BM_SceneFrame/"):
        _, _, w, h = name.split("/")[:4]
        share = ms(b) / BUDGET * 100
        label = b.get("label", "")
        if w == "0":
            rows.append((f"frame: {label}", f"{ms(b):.3f} ms", f"{share:.2f} % of budget", "< 1 %", verdict(share < 1)))
        else:
            # The goal is the window's frame: recorded and drawn where it changed ("steady").
            goal = "< 5 %" if w == "1920" and "whole" not in label else ""
            rows.append((f"frame: {label}, drawn {w}×{h} (software)", f"{ms(b):.2f} ms", f"{share:.1f} % of budget", goal,
                         verdict(share < 5) if goal else ""))
    elif name.startswith("BM_FirstYear"):
        rows.append(("first year drawn at 1920×1080: longest frame", f"{b['longest_ms']:.1f} ms", f"{b['longest_ms'] / BUDGET:.1f} × budget", "", ""))
        rows.append(("first year drawn at 1920×1080: frames over budget", f"{b['over_budget']:.0f} of {b['frames']:,.0f}", "", "0",
                     verdict(b["over_budget"] == 0)))
    elif name.startswith("BM_Save"):
        rows.append(("save (lifetime records and student, synced)", f"{ms(b):.2f} ms", "", "", ""))
    elif name.startswith("BM_Load"):
        rows.append(("load of the stored student", f"{ms(b):.3f} ms", "", "", ""))
    elif name.startswith("BM_HeadlessRunnerToTitle"):
        rows.append(("headless runner: start to title, peak memory", f"{ms(b):.0f} ms, {b['peak_MB']:.1f} MiB", "", "", ""))

# ---- autoplay: whole games on one core ----
games = 4
start = time.monotonic()
out = subprocess.run([game, "autoplay", "--games", str(games), "--seed", "1", "--jobs", "1"], capture_output=True, text=True)
seconds = time.monotonic() - start
weeks = re.search(r"weeks per game: ([0-9.]+)", out.stdout)
per_game = seconds / games
rate = f"{per_game:.2f} s per game"
if weeks:
    rate += f", {float(weeks.group(1)) * games / seconds:.0f} weeks/s"
rows.append((f"autoplay ({games} games, one job)", rate, "", "", ""))

print(f"seishun bench, {time.strftime('%Y-%m-%d %H:%M')}, {video}, {os.cpu_count()} cores, median of {repeats} start-ups")
print()
print("| what | figure | against | goal | met |")
print("|---|---|---|---|---|")
for row in rows:
    print("| " + " | ".join(row) + " |")
PY
