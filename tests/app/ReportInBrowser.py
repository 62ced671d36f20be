"""The autoplay report opened in headless Chromium, at a desktop and at a phone size: it loads
without any console error, every chart is drawn with a size, and its picture is not blank.

    python3 ReportInBrowser.py PROGRAM WORK_DIR
"""

import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "browser"))
import cdp  # noqa: E402

CHARTS = """Array.from(document.querySelectorAll('svg')).map(svg => {
  const box = svg.getBoundingClientRect();
  const marks = svg.querySelectorAll('rect, path, line, circle, polyline, polygon').length;
  let drawn = 0;
  try { const b = svg.getBBox(); drawn = b.width * b.height; } catch (e) {}
  return {width: box.width, height: box.height, marks: marks, drawn: drawn};
})"""

VIEWS = [
    ("desktop", dict(width=1280, height=720)),
    ("phone", dict(width=390, height=844, mobile=True, touch=True, scale=3)),
]


def main(program, work):
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    report = os.path.join(work, "report.html")
    run = subprocess.run([program, "autoplay", "--games", "2", "--seed", "1", "--report", report],
                         capture_output=True, text=True, timeout=120)
    if run.returncode != 0 or not os.path.exists(report):
        return fail(f"autoplay did not write its report (status {run.returncode}):\n{run.stderr}")

    try:
        browser = cdp.Browser()
    except cdp.BrowserMissing as missing:
        return fail(f"{missing}; run tools/setup.sh")
    problems = []
    with browser:
        for name, view in VIEWS:
            page = browser.open("file://" + os.path.abspath(report), **view)
            charts = page.evaluate(CHARTS)
            width = page.evaluate("document.documentElement.scrollWidth")
            shot = page.screenshot(os.path.join(work, f"report-{name}.png"))
            page.reload()
            problems += [f"{name}: {e}" for e in page.errors]
            if not charts:
                problems.append(f"{name}: the report has no chart")
            for i, chart in enumerate(charts):
                if chart["width"] <= 0 or chart["height"] <= 0 or chart["marks"] == 0 or chart["drawn"] <= 0:
                    problems.append(f"{name}: chart {i + 1} is not drawn: {chart}")
            if width > view["width"]:
                problems.append(f"{name}: the page is {width} px wide in a {view['width']} px window")
            if cdp.distinct_colours(shot) < 3:
                problems.append(f"{name}: the screenshot is blank")
            print(f"{name}: {len(charts)} charts, page width {width}, errors {len(page.errors)}")
    if problems:
        return fail("\n".join(problems))
    print(f"report-in-browser: fine ({browser.version}); screenshots in {work}")
    return 0


def fail(message):
    print("report-in-browser: " + message, file=sys.stderr)
    return 1


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
