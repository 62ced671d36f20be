#!/usr/bin/env python3
"""The web build's figures, in headless chromium (./web.sh first):

    bench/web_bench.py [SITE-FOLDER]

- the bundle: each file, raw and gzip (what tools/web/serve.py sends);
- the first title frame: milliseconds from navigation until the game shows its first frame of
  the title, and the bytes downloaded by then, unthrottled and on an emulated phone network
  (1 MB/s down, 165 ms latency, the processor slowed 4 times); a fresh profile each time;
- frame times: the intervals between the game's frames on the title and on the week's choice,
  on a phone-shaped screen (844 × 390 CSS pixels, 2 device pixels to each).
"""
import os
import statistics
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools", "browser"))
sys.path.insert(0, os.path.join(ROOT, "tools", "web"))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
import browser_test  # noqa: E402
import cdp  # noqa: E402
import site_server  # noqa: E402

# A phone held sideways at two device pixels to each CSS pixel.
PHONE = dict(browser_test.PHONE, scale=2)
PHONE_NETWORK = {"offline": False, "latency": 165, "downloadThroughput": 1_000_000, "uploadThroughput": 1_000_000}


def bundle(site):
    rows = []
    for name in sorted(os.listdir(site)):
        if name.endswith(".gz"):
            continue
        raw = os.path.getsize(os.path.join(site, name))
        gz = os.path.join(site, name + ".gz")
        rows.append((name, raw, os.path.getsize(gz) if os.path.exists(gz) else raw))
    return rows


def first_title_frame(url, throttled):
    with cdp.Browser(extra_args=site_server.CHROMIUM_ARGS, timeout=120) as browser:
        page = browser.open("about:blank", **PHONE)
        page.send("Network.enable")
        page.send("Network.setCacheDisabled", {"cacheDisabled": True})
        if throttled:
            page.send("Network.emulateNetworkConditions", PHONE_NETWORK)
            page.send("Emulation.setCPUThrottlingRate", {"rate": 4})
        page.goto(url, timeout=120)
        game = browser_test.Game(browser, page)
        game.wait("window.seishunPage && seishunPage.firstFrameOf.TitleDummy", "the title", 120)
        return page.evaluate("""(() => {
            const t = seishunPage.firstFrameOf.TitleDummy;
            const nav = performance.getEntriesByType('navigation')[0];
            let bytes = nav ? nav.transferSize : 0;
            for (const e of performance.getEntriesByType('resource')) if (e.responseEnd <= t) bytes += e.transferSize;
            return [t, bytes];
        })()""")


def frame_intervals(game, seconds=5):
    game.js("""(() => { window.benchIntervals = []; let last = null; const page = seishunPage;
        const presented = page.presented; page.presented = function (scene) {
            const now = performance.now(); if (last !== null) benchIntervals.push(now - last); last = now;
            return presented.call(page, scene); }; })()""")
    game.browser.pump(seconds)
    intervals = game.js("benchIntervals")
    intervals.sort()
    return {"frames": len(intervals), "mean": statistics.mean(intervals), "p50": intervals[len(intervals) // 2],
            "p95": intervals[int(len(intervals) * 0.95)], "max": intervals[-1]}


def main():
    site = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "web")
    print("| file | raw bytes | gzip bytes |\n|---|---:|---:|")
    for name, raw, gz in bundle(site):
        print(f"| {name} | {raw:,} | {gz:,} |")
    with site_server.serve(site) as url:
        print("\n| first title frame | ms | downloaded before it |\n|---|---:|---:|")
        for throttled in (False, True):
            runs = [first_title_frame(url, throttled) for _ in range(3)]
            ms = statistics.median(r[0] for r in runs)
            downloaded = statistics.median(r[1] for r in runs)
            label = "phone network (1 MB/s, 165 ms, CPU ×4)" if throttled else "unthrottled"
            print(f"| {label} | {ms:.0f} | {downloaded / 1e6:.2f} MB |")
        with cdp.Browser(extra_args=site_server.CHROMIUM_ARGS, timeout=120) as browser:
            page = browser.open(url, **PHONE)
            game = browser_test.Game(browser, page)
            game.wait_scene("TitleDummy")
            game.wait("seishunPage.laterArrived", "the rest of the data", 60)
            title = frame_intervals(game)
            browser_test.to_the_first_week(game)
            game.tap_until(browser_test.active("Study"), "the activity menu", 30)
            week = frame_intervals(game)
        print("\n| frames (ms between frames) | frames | mean | p50 | p95 | max |\n|---|---:|---:|---:|---:|---:|")
        for label, f in (("title", title), ("week's choice (menu open)", week)):
            print(f"| {label} | {f['frames']} | {f['mean']:.1f} | {f['p50']:.1f} | {f['p95']:.1f} | {f['max']:.1f} |")


if __name__ == "__main__":
    main()
