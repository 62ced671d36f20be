"""A small driver for headless Chromium over its DevTools protocol, for the browser tests.

Chromium is started with a fresh profile in a temporary folder and spoken to over a pipe
(--remote-debugging-pipe), so no port is opened and no extra Python package is needed.

    import sys; sys.path.insert(0, "tools/browser"); import cdp

    with cdp.Browser() as browser:              # raises cdp.BrowserMissing if chromium is absent
        page = browser.open("file:///tmp/report.html", width=1280, height=720)
        page.evaluate("document.title")         # any JS expression; promises are awaited
        page.errors                             # console errors and uncaught exceptions so far
        page.screenshot("/tmp/shot.png")        # PNG bytes, also written to the path if given
        cdp.distinct_colours(page.screenshot()) # 1 means a blank picture
        page.emulate(390, 844, mobile=True, touch=True, scale=3)  # a phone; reloads nothing
        page.reload()                           # waits for the load event again
        page.tap(100, 200); page.click(100, 200)  # touch or mouse at CSS pixels
        page.goto("file:///tmp/other.html")

Every wait has a timeout (seconds, default 30) and raises cdp.Timeout rather than hanging.
`Browser(executable=..., extra_args=[...])` overrides the program (default: $CHROMIUM, then
chromium on the path) and adds switches.
"""

import base64
import fcntl
import json
import os
import select
import shutil
import struct
import subprocess
import tempfile
import time
import zlib

__all__ = ["Browser", "Page", "BrowserMissing", "Timeout", "ProtocolError", "distinct_colours"]


class BrowserMissing(RuntimeError):
    pass


class Timeout(RuntimeError):
    pass


class ProtocolError(RuntimeError):
    pass


def find_chromium():
    for candidate in (os.environ.get("CHROMIUM"), "chromium", "chromium-browser"):
        if candidate and shutil.which(candidate):
            return shutil.which(candidate)
    return None


class Browser:
    def __init__(self, executable=None, extra_args=(), timeout=30):
        self.timeout = timeout
        program = executable or find_chromium()
        if not program:
            raise BrowserMissing("chromium is not installed (tools/setup.sh installs Debian's chromium)")
        self._profile = tempfile.mkdtemp(prefix="cdp-profile-")
        self._log = open(os.path.join(self._profile, "chromium.log"), "w+b")
        to_child_r, self._to_child = os.pipe()
        self._from_child, from_child_w = os.pipe()

        def fds_three_and_four():
            # Chromium reads commands on fd 3 and writes answers on fd 4.
            # Copies above 4 first, so neither end is overwritten by the other's move.
            r = fcntl.fcntl(to_child_r, fcntl.F_DUPFD, 5)
            w = fcntl.fcntl(from_child_w, fcntl.F_DUPFD, 5)
            os.dup2(r, 3, inheritable=True)
            os.dup2(w, 4, inheritable=True)

        args = [program, "--headless", "--remote-debugging-pipe", "--no-sandbox",
                "--user-data-dir=" + self._profile, "--no-first-run", "--no-default-browser-check",
                "--disable-gpu", "--disable-dev-shm-usage", "--disable-extensions",
                "--disable-background-networking", "--disable-sync", "--mute-audio",
                "--hide-scrollbars", *extra_args, "about:blank"]
        self._process = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=self._log,
                                         stderr=self._log, preexec_fn=fds_three_and_four,
                                         close_fds=False)
        os.close(to_child_r)
        os.close(from_child_w)
        self._buffer = b""
        self._next_id = 0
        self._events = []
        self.pages = []
        self.version = self.send("Browser.getVersion")["product"]

    # The raw protocol: one JSON message per NUL-terminated chunk.
    def send(self, method, params=None, session=None, timeout=None):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self._to_child, json.dumps(message).encode() + b"\0")
        answer = self._wait(lambda m: m.get("id") == message["id"], timeout, method)
        if "error" in answer:
            raise ProtocolError(f"{method}: {answer['error'].get('message')}")
        return answer.get("result", {})

    def _wait(self, matches, timeout, what):
        deadline = time.monotonic() + (timeout or self.timeout)
        while True:
            for i, message in enumerate(self._events):
                if matches(message):
                    return self._events.pop(i)
            left = deadline - time.monotonic()
            if left <= 0:
                raise Timeout(f"no answer to {what} within {timeout or self.timeout} s")
            if self._process.poll() is not None:
                raise ProtocolError(f"chromium ended (status {self._process.returncode}):\n{self.log_tail()}")
            ready, _, _ = select.select([self._from_child], [], [], min(left, 0.5))
            if ready:
                chunk = os.read(self._from_child, 1 << 20)
                if not chunk:
                    raise ProtocolError(f"chromium closed the pipe:\n{self.log_tail()}")
                self._buffer += chunk
                *whole, self._buffer = self._buffer.split(b"\0")
                for raw in whole:
                    message = json.loads(raw)
                    if "id" not in message:
                        self._dispatch(message)
                    self._events.append(message)

    def _dispatch(self, event):
        for page in self.pages:
            if event.get("sessionId") == page.session:
                page._on_event(event["method"], event.get("params", {}))
        # Events are kept only until a wait looks at them; drop the old ones.
        if len(self._events) > 1000:
            self._events = [m for m in self._events if "id" in m][-100:]

    def pump(self, seconds):
        """Reads what the browser says for a while (events land in each page's lists)."""
        try:
            self._wait(lambda m: False, seconds, "pump")
        except Timeout:
            pass

    def log_tail(self, size=2000):
        self._log.flush()
        self._log.seek(0)
        return self._log.read().decode(errors="replace")[-size:]

    def open(self, url, width=1280, height=720, mobile=False, touch=False, scale=1):
        target = self.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        page = Page(self, target, session)
        self.pages.append(page)
        for domain in ("Page", "Runtime", "Log"):
            page.send(domain + ".enable")
        page.emulate(width, height, mobile=mobile, touch=touch, scale=scale)
        page.goto(url)
        return page

    def close(self):
        if self._process.poll() is None:
            try:
                self.send("Browser.close", timeout=5)
                self._process.wait(timeout=10)
            except (Timeout, ProtocolError, subprocess.TimeoutExpired, OSError):
                self._process.kill()
                self._process.wait()
        for fd in (self._to_child, self._from_child):
            try:
                os.close(fd)
            except OSError:
                pass
        self._log.close()
        shutil.rmtree(self._profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Page:
    def __init__(self, browser, target, session):
        self.browser, self.target, self.session = browser, target, session
        self.errors = []      # strings: console.error calls, uncaught exceptions, error log entries
        self.console = []     # (type, text) of every console call
        self._loaded = False

    def send(self, method, params=None, timeout=None):
        return self.browser.send(method, params, session=self.session, timeout=timeout)

    def _on_event(self, method, params):
        if method == "Page.loadEventFired":
            self._loaded = True
        elif method == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", []))
            self.console.append((params.get("type"), text))
            if params.get("type") in ("error", "assert"):
                self.errors.append("console." + params["type"] + ": " + text)
        elif method == "Runtime.exceptionThrown":
            details = params.get("exceptionDetails", {})
            text = details.get("exception", {}).get("description") or details.get("text", "")
            self.errors.append("exception: " + text)
        elif method == "Log.entryAdded":
            entry = params.get("entry", {})
            if entry.get("level") == "error":
                self.errors.append(f"{entry.get('source')}: {entry.get('text')} {entry.get('url', '')}".strip())

    def _wait_load(self, timeout):
        deadline = time.monotonic() + (timeout or self.browser.timeout)
        while not self._loaded:
            if time.monotonic() > deadline:
                raise Timeout("the page did not finish loading")
            self.browser.pump(0.05)

    def goto(self, url, timeout=None):
        self._loaded = False
        answer = self.send("Page.navigate", {"url": url})
        if answer.get("errorText"):
            raise ProtocolError(f"cannot open {url}: {answer['errorText']}")
        self._wait_load(timeout)

    def reload(self, timeout=None):
        self._loaded = False
        self.send("Page.reload", {"ignoreCache": True})
        self._wait_load(timeout)

    def evaluate(self, expression, timeout=None):
        answer = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True}, timeout=timeout)
        if "exceptionDetails" in answer:
            details = answer["exceptionDetails"]
            raise ProtocolError("script failed: " + (details.get("exception", {}).get("description")
                                                     or details.get("text", "")))
        return answer.get("result", {}).get("value")

    def emulate(self, width, height, mobile=False, touch=False, scale=1):
        self.send("Emulation.setDeviceMetricsOverride", {"width": width, "height": height,
                                                         "deviceScaleFactor": scale, "mobile": mobile})
        self.send("Emulation.setTouchEmulationEnabled", {"enabled": touch, "maxTouchPoints": 5 if touch else 1})

    def screenshot(self, path=None, full_page=False):
        params = {"format": "png", "captureBeyondViewport": full_page}
        data = base64.b64decode(self.send("Page.captureScreenshot", params)["data"])
        if path:
            with open(path, "wb") as out:
                out.write(data)
        return data

    def tap(self, x, y):
        point = [{"x": x, "y": y}]
        self.send("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
        self.send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left",
                                                   "clickCount": 1})


def distinct_colours(png, limit=256):
    """How many different pixel values a PNG holds (8-bit greyscale/RGB/RGBA, not interlaced),
    counting up to `limit`; a screenshot of a blank page gives 1."""
    if png[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(png):
        length, kind = struct.unpack(">I4s", png[pos:pos + 8])
        body = png[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    channels = {0: 1, 2: 3, 4: 2, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise ValueError("only 8-bit, non-interlaced PNGs are read")
    raw, stride = zlib.decompress(idat), width * channels
    previous, seen = bytearray(stride), set()
    for row in range(height):
        start = row * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, up_left = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else up_left)) & 255
        for i in range(0, stride, channels * 7):  # every 7th pixel is plenty to tell blank apart
            seen.add(bytes(line[i:i + channels]))
        if len(seen) >= limit:
            return len(seen)
        previous = line
    return len(seen)
