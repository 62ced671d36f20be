#!/usr/bin/env python3
"""The web build in a real browser: Debian's chromium, headless, on a phone-shaped touch screen,
driven through its DevTools protocol (tools/browser/cdp.py).

    browser_test.py SITE-FOLDER

The title appears; a tap reaches the tutorial; a new student is named (Japanese typed into the
page's own text box, with an input method's composition) and plays one week; reloading the page
with the same profile continues that student; nothing is logged as a console error; a page
whose browser keeps no data (no IndexedDB, as in a private window) gets the game's notice that
saves cannot be kept. Screenshots
go to build/web-test/. Exit status 0 when every step holds, 1 otherwise.
"""
import os
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "browser"))
sys.path.insert(0, os.path.join(ROOT, "tools", "web"))
import cdp  # noqa: E402
import site_server  # noqa: E402

SHOTS = os.path.join(ROOT, "build", "web-test")
NAME = "青空かける"
# A phone held sideways, in CSS pixels. The long journey runs at one device pixel to each (the
# software rasteriser of a headless browser draws every pixel); the notice runs on a screen of
# three to each, as a high-density phone has, and checks that the canvas follows it.
PHONE = dict(width=844, height=390, mobile=True, touch=True, scale=1)
DENSE_PHONE = dict(PHONE, scale=3)


class Failure(AssertionError):
    pass


class Game:
    """The game in a page, seen and touched as a player would."""

    def __init__(self, browser, page):
        self.browser, self.page = browser, page

    def js(self, expression):
        return self.page.evaluate(expression)

    def wait(self, expression, what, timeout=60):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            value = self.js(expression)
            if value:
                return value
            self.browser.pump(0.1)
        self.shot("timeout")
        raise Failure(f"waited {timeout} s for {what}; scene {self.scene()!r}")

    def scene(self):
        return self.js("window.seishunPage ? seishunPage.scene : ''")

    def wait_scene(self, name, timeout=60):
        self.wait(f"window.seishunPage && seishunPage.scene === {name!r}", f"scene {name}", timeout)

    def tap_object(self, name, timeout=20):
        point = self.wait(where(name), f"object {name}", timeout)
        self.page.tap(point[0], point[1])
        self.frames(3)

    def text(self, name):
        return self.js(f"Module.ccall('seishun_text', 'string', ['string'], [{name!r}])")

    def tap_screen(self):
        self.page.tap(PHONE["width"] / 2, PHONE["height"] / 2)
        self.frames(3)

    def frames(self, count):
        start = self.js("seishunPage.frames")
        self.wait(f"seishunPage.frames >= {start + count}", f"{count} frames", 20)

    def tap_until(self, condition, what, timeout=90):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.js(condition):
                return
            self.tap_screen()
        self.shot("timeout")
        raise Failure(f"tapping for {timeout} s did not lead to {what}; scene {self.scene()!r}")

    def shot(self, name):
        os.makedirs(SHOTS, exist_ok=True)
        return self.page.screenshot(os.path.join(SHOTS, name + ".png"))


def check(condition, message):
    if not condition:
        raise Failure(message)


def where(name):
    """JS: the centre of the active object in CSS pixels, or null."""
    return ("(() => { if (!window.Module || !Module.ccall) return null;"
            f" const a = Module.ccall('seishun_where', 'string', ['string'], [{name!r}]);"
            " if (!a) return null; const [x, y, w, h] = a.split(' ').map(Number);"
            " const c = document.getElementById('canvas'); const b = c.getBoundingClientRect();"
            " const s = c.width / b.width; return [b.left + (x + w / 2) / s, b.top + (y + h / 2) / s]; })()")


def active(name):
    return f"!!{where(name)}"


def to_the_first_week(game):
    game.wait_scene("TitleDummy")
    game.frames(5)
    check(cdp.distinct_colours(game.shot("title")) > 20, "the title screen is blank")

    # First launch: a tap on the title opens the tutorial.
    game.wait("seishunPage.packsArrived['assets.pack']", "the rest of the data", 60)
    game.tap_screen()
    game.wait_scene("Tutorial")
    game.shot("tutorial")
    for control in ("Next", "Before", "Before"):
        game.tap_object(control)
    game.wait_scene("GameOrDic")

    # A new student, named in Japanese through the page's text box.
    game.tap_object("Button")
    game.wait_scene("LoadScene")
    game.tap_object("Beginning")
    game.tap_object("Byes")
    game.tap_until(active("NameInput"), "the name field")
    game.wait("!document.getElementById('entry').hidden && document.activeElement.id === 'entry'",
              "the page's text box over the name field", 10)
    game.page.send("Input.imeSetComposition", {"text": "あおぞら", "selectionStart": 4, "selectionEnd": 4})
    game.frames(3)
    game.shot("name-composing")
    game.page.send("Input.insertText", {"text": "青空"})
    game.page.send("Input.insertText", {"text": "かける"})
    game.frames(3)
    typed = game.text("NameInput")
    check(NAME in typed, f"the name field shows {typed!r}, not {NAME!r}")
    game.shot("name-typed")
    game.tap_object("Decide")
    game.tap_until(active("Nyes"), "the name's confirmation")
    game.tap_object("Nyes")

    # The first week: its conversations, the week's choice, and on to the next week.
    game.tap_until("seishunPage.scene === 'NANIWO'", "the first week's choice", 240)
    game.shot("week")


def first_visit(game):
    to_the_first_week(game)
    play_the_week(game)


def play_the_week(game):
    game.tap_until(active("Study"), "the activity menu", 30)
    game.tap_object("Study")
    game.tap_object("StudyMath")
    visits = game.js("seishunPage.sceneVisits.NANIWO")
    game.tap_until(f"seishunPage.scene === 'NANIWO' && seishunPage.sceneVisits.NANIWO > {visits}", "the next week", 240)
    game.wait("Module.seishunStorage.copies > 0 && !Module.seishunStorage.busy", "the save kept in IndexedDB", 20)
    game.shot("next-week")


def second_visit(game):
    game.wait_scene("TitleDummy")
    game.tap_screen()
    game.wait_scene("GameOrDic")
    game.tap_object("Button")
    game.wait_scene("LoadScene")
    game.wait(active("Continue"), "the continue button", 10)
    stored = game.text("StoredStudent")
    check(NAME in stored, f"the stored student reads {stored!r}, not {NAME!r}")
    game.shot("continue")
    game.tap_object("Continue")


HIDE_STORAGE = "Object.defineProperty(window, 'indexedDB', {get() { return undefined; }});"


def refused_storage(browser, url):
    """A browser that keeps no data for the page (as a private window may): the game says so."""
    page = browser.open("about:blank", **DENSE_PHONE)
    page.send("Page.addScriptToEvaluateOnNewDocument", {"source": HIDE_STORAGE})
    page.goto(url)
    game = Game(browser, page)
    game.wait_scene("TitleDummy")
    size = game.js("[document.getElementById('canvas').width, innerWidth]")
    check(size[0] == 3 * size[1], f"the canvas is {size[0]} pixels wide on a screen of 3 × {size[1]}")
    game.wait(active("ErrorNotice"), "the notice of saves that cannot be kept", 20)
    notice = game.text("ErrorNoticeText")
    check("書き込めませんでした" in notice, f"the notice reads {notice!r}")
    game.shot("storage-refused")
    game.tap_object("ErrorGoOn")
    game.wait(f"!{active('ErrorNotice')}", "the notice to close", 10)
    # The refused writes are logged as errors, as on a full disk; nothing else may be.
    others = [e for e in page.errors if "cannot write" not in e]
    check(not others, "console errors: " + "; ".join(others[:5]))
    return page


def main():
    site = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "web")
    with site_server.serve(site) as url:
        try:
            browser = cdp.Browser(extra_args=site_server.CHROMIUM_ARGS, timeout=60)
        except cdp.BrowserMissing as missing:
            print(f"browser tests: {missing}", file=sys.stderr)
            return 1
        with browser:
            page = browser.open(url, **PHONE)
            game = Game(browser, page)
            steps = [("first visit: title, tutorial, naming, one week", first_visit),
                     ("reload: the student is continued", second_visit)]
            for i, (what, step) in enumerate(steps):
                started = time.monotonic()
                try:
                    if i > 0:
                        page.reload()
                    step(game)
                    errors = list(page.errors)
                    check(not errors, "console errors: " + "; ".join(errors[:5]))
                except (Failure, cdp.Timeout, cdp.ProtocolError) as failure:
                    print(f"FAIL {what}: {failure}", file=sys.stderr)
                    for kind, text in page.console[-30:]:
                        print(f"  console.{kind}: {text}", file=sys.stderr)
                    return 1
                print(f"ok   {what} ({time.monotonic() - started:.1f} s)")
            started = time.monotonic()
            try:
                refused_storage(browser, url)
            except (Failure, cdp.Timeout, cdp.ProtocolError) as failure:
                print(f"FAIL storage refused: {failure}", file=sys.stderr)
                return 1
            print(f"ok   storage refused: the game says saves cannot be kept ({time.monotonic() - started:.1f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
