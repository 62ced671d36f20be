#!/usr/bin/env python3
"""Opens the game's window once per renderer on the display in $DISPLAY (an Xvfb will do) and
prints, for each: time until the renderer is chosen (from the log line), peak memory, processor
use of the idle title, and the time from the quit signal to the end of the process.

    DISPLAY=:57 bench/window_run.py [build/release/seishun]
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

program = sys.argv[1] if len(sys.argv) > 1 else "build/release/seishun"
ticks = os.sysconf("SC_CLK_TCK")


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


def measure(renderer):
    data = tempfile.mkdtemp(prefix="seishun-bench-")
    env = dict(os.environ, SEISHUN_RENDERER=renderer)
    start = time.monotonic()
    child = subprocess.Popen([program, "--data-dir", data], env=env, stderr=subprocess.PIPE, text=True)
    chosen = None
    for line in child.stderr:
        if line.startswith("[info] renderer:"):
            chosen = time.monotonic() - start
            name = line.split(":", 1)[1].split("(")[0].strip()
            break
    time.sleep(1.0)  # the title is up and idle
    before = cpu_seconds(child.pid)
    time.sleep(2.0)
    cores = (cpu_seconds(child.pid) - before) / 2.0
    peak = peak_mib(child.pid)
    signalled = time.monotonic()
    child.send_signal(signal.SIGTERM)
    child.stderr.read()
    child.wait()
    quit_ms = (time.monotonic() - signalled) * 1000
    return name, chosen, peak, cores, quit_ms


print(f"| asked | renderer | renderer ready s | peak MiB | idle title cores | quit ms |")
print(f"|---|---|---|---|---|---|")
for asked in ("accelerated", "auto", "software"):
    name, chosen, peak, cores, quit_ms = measure(asked)
    print(f"| {asked} | {name} | {chosen:.3f} | {peak:.0f} | {cores:.2f} | {quit_ms:.0f} |")
