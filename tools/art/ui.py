"""Interface pieces: buttons, panels, message window, gauges, toggles, digits, logo, flash."""
import math

import numpy as np
from PIL import Image, ImageFilter

from .common import Canvas, OUTLINE, font, mix, rgba, shade, vgradient
from .palette import CREAM, INK, LEMON, MINT, NAVY, PINK, PINK_LIGHT, SKY, SKY_LIGHT


def petal(c, cx, cy, r, angle, fill):
    """A cherry-blossom petal: a teardrop with a notch, rotated by angle (degrees)."""
    pts = []
    for i in range(40):
        t = i / 40 * 2 * math.pi
        x = math.sin(t) * r * 0.8 * (1 - 0.2 * math.cos(t))
        y = -math.cos(t) * r
        if abs(t - math.pi) < 0.25:
            y += r * 0.22 * (1 - abs(t - math.pi) / 0.25)   # notch at the tip
        a = math.radians(angle)
        pts.append((cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a)))
    c.poly(pts, fill=fill)


def sakura(c, cx, cy, r, fill=PINK_LIGHT, centre=PINK, rot=0):
    for k in range(5):
        a = rot + k * 72
        dx, dy = math.sin(math.radians(a)) * r * 0.55, -math.cos(math.radians(a)) * r * 0.55
        petal(c, cx + dx, cy + dy, r * 0.55, a, fill)
    c.circle(cx, cy, r * 0.16, fill=centre)


def button_face(w, h, base=(255, 255, 255), rim=SKY, ss=4):
    c = Canvas(w, h, ss)
    r = h * 0.42
    m = h * 0.06
    # drop shadow
    c.rrect((m, m * 2.2, w - m, h - m * 0.2), r, fill=(40, 50, 90, 70))
    # rim and face
    c.rrect((m, m, w - m, h - m * 1.6), r, fill=rim)
    inner = (m + h * 0.06, m + h * 0.06, w - m - h * 0.06, h - m * 1.6 - h * 0.06)
    face = Image.new("RGBA", c.im.size, (0, 0, 0, 0))
    grad = vgradient(c.im.size[0], c.im.size[1],
                     [(0, shade(base, 1.0)), (0.5, base), (1, shade(base, 0.90))])
    mask = Canvas(w, h, ss)
    mask.rrect(inner, r - h * 0.06, fill=(255, 255, 255))
    face.paste(grad, (0, 0), mask.im.split()[-1])
    c.im.alpha_composite(face)
    # glossy highlight on the upper half
    hl = Canvas(w, h, ss)
    hl.rrect((inner[0] + h * 0.08, inner[1] + h * 0.05, inner[2] - h * 0.08,
              inner[1] + (inner[3] - inner[1]) * 0.42), r * 0.6, fill=(255, 255, 255, 120))
    c.im.alpha_composite(hl.im)
    return c.image()


def panel(w, h, ss=3):
    c = Canvas(w, h, ss)
    r = 36
    c.rrect((10, 14, w - 6, h - 2), r, fill=(30, 40, 80, 50))
    c.rrect((6, 6, w - 10, h - 10), r, fill=(255, 252, 246, 222), outline=SKY, width=7)
    c.rrect((22, 22, w - 26, h - 26), r - 14, outline=SKY_LIGHT + (230,), width=3)
    for (x, y, rot) in ((44, 44, 10), (w - 54, h - 54, 40)):
        sakura(c, x, y, 22, rot=rot)
    return c.image()


def message_window(w, h, ss=3):
    c = Canvas(w, h, ss)
    r = 34
    c.rrect((8, 12, w - 4, h - 2), r, fill=(20, 30, 70, 60))
    c.rrect((4, 4, w - 8, h - 10), r, fill=(255, 253, 250, 226), outline=PINK, width=6)
    c.rrect((18, 18, w - 22, h - 24), r - 12, outline=PINK_LIGHT + (220,), width=3)
    # a few petals in the corners keep the window in the spring scheme
    sakura(c, w - 60, 46, 20, rot=12)
    sakura(c, w - 104, 34, 12, rot=50)
    sakura(c, 40, h - 54, 14, rot=30)
    return c.image()


def name_plate(w, h, ss=4):
    """The tab on the message window's upper edge that carries the speaker's name."""
    c = Canvas(w, h, ss)
    r = h * 0.5 - 6
    c.rrect((6, 8, w - 2, h - 2), r, fill=(20, 30, 70, 70))
    c.rrect((2, 2, w - 6, h - 8), r, fill=PINK, outline=(255, 255, 255), width=5)
    c.rrect((12, 10, w - 16, h * 0.42), r * 0.6, fill=(255, 255, 255, 60))
    sakura(c, h * 0.52, h * 0.46, h * 0.26, fill=(255, 255, 255), centre=PINK_LIGHT, rot=18)
    return c.image()


def chip(w, h, on, ss=4):
    """A small control on the message window; lit when its mode is on."""
    c = Canvas(w, h, ss)
    r = h * 0.5 - 4
    c.rrect((4, 6, w - 2, h - 1), r, fill=(20, 30, 70, 60))
    if on:
        c.rrect((2, 2, w - 4, h - 5), r, fill=PINK, outline=(255, 255, 255), width=4)
        c.rrect((10, 8, w - 12, h * 0.42), r * 0.6, fill=(255, 255, 255, 70))
    else:
        c.rrect((2, 2, w - 4, h - 5), r, fill=(255, 255, 255, 235), outline=PINK_LIGHT, width=4)
    return c.image()


def bubble(w, h, right, ss=4):
    c = Canvas(w, h, ss)
    bx0, by0, bx1, by1 = 8, 6, w - 8, h - 34
    tail_x = w - 44 if right else 44
    tail = [(tail_x - 16, by1 - 6), (tail_x + 16, by1 - 6), (tail_x + (18 if right else -18), h - 6)]
    c.poly(tail, fill=OUTLINE)
    c.rrect((bx0, by0, bx1, by1), 30, fill=OUTLINE)
    c.rrect((bx0 + 5, by0 + 5, bx1 - 5, by1 - 5), 26, fill=(255, 255, 255))
    inner_tail = [(tail_x - 10, by1 - 8), (tail_x + 10, by1 - 8),
                  (tail_x + (11 if right else -11), h - 15)]
    c.poly(inner_tail, fill=(255, 255, 255))
    cy = (by0 + by1) / 2
    for k in range(3):
        c.circle(w / 2 - 32 + k * 32, cy, 9, fill=PINK if k == 1 else SKY)
    return c.image()


def gauge_back(w, h, ss=4):
    c = Canvas(w, h, ss)
    c.rrect((1, 1, w - 1, h - 1), h / 2 - 1, fill=OUTLINE)
    c.rrect((4, 4, w - 4, h - 4), h / 2 - 4, fill=(74, 70, 92))
    c.rrect((6, h * 0.55, w - 6, h - 6), h / 4, fill=(60, 56, 78))
    return c.image()


def gauge_fill(w, h, top, bottom, ss=4):
    c = Canvas(w, h, ss)
    grad = vgradient(w * ss, h * ss, [(0, shade(top, 1.25)), (0.45, top), (1, bottom)])
    mask = Canvas(w, h, ss)
    mask.rrect((4, 4, w - 4, h - 4), h / 2 - 4, fill=(255, 255, 255))
    c.im.paste(grad, (0, 0), mask.im.split()[-1])
    hl = Canvas(w, h, ss)
    hl.rrect((12, 7, w - 12, h * 0.42), h / 6, fill=(255, 255, 255, 110))
    c.im.alpha_composite(hl.im)
    return c.image()


def toggle(size, on, ss=4):
    c = Canvas(size, size, ss)
    m = size * 0.08
    c.rrect((m, m + 3, size - m, size - m + 3), size * 0.2, fill=(30, 40, 80, 60))
    c.rrect((m, m, size - m, size - m), size * 0.2, fill=(255, 255, 255), outline=NAVY, width=5)
    if on:
        c.rrect((m + 9, m + 9, size - m - 9, size - m - 9), size * 0.14, fill=PINK_LIGHT)
        c.line([(size * 0.27, size * 0.52), (size * 0.44, size * 0.70), (size * 0.76, size * 0.30)],
               PINK, width=size * 0.12, joint="curve")
    return c.image()


def input_field(w, h, ss=3):
    c = Canvas(w, h, ss)
    c.rrect((2, 6, w - 2, h - 2), 20, fill=(30, 40, 80, 50))
    c.rrect((2, 2, w - 2, h - 6), 20, fill=(255, 255, 255), outline=NAVY, width=5)
    c.rrect((10, 10, w - 10, 22), 6, fill=(226, 232, 244))
    c.line([(30, h - 26), (w - 30, h - 26)], SKY_LIGHT, width=3)
    # a small pencil at the right hints that this is where to type
    px, py = w - 58, h / 2 - 3
    c.poly([(px - 22, py + 16), (px + 12, py - 18), (px + 22, py - 8), (px - 12, py + 26)],
           fill=LEMON, outline=OUTLINE, width=2.5)
    c.poly([(px - 22, py + 16), (px - 12, py + 26), (px - 28, py + 32)], fill=(250, 220, 180),
           outline=OUTLINE, width=2.5)
    return c.image()


def title_logo(w, h, ss=3):
    c = Canvas(w, h, ss)
    # soft glow behind the letters
    glow = Canvas(w, h, ss)
    glow.ellipse((120, 10, w - 120, h - 40), fill=(255, 255, 255, 150))
    c.im.alpha_composite(glow.im.filter(ImageFilter.GaussianBlur(30 * ss)))
    size = 210
    cx, cy = w / 2, 126
    # letters: thick navy stroke, white stroke, then gradient fill
    txt = "青春"
    c.text((cx + 6, cy + 8), txt, size, (30, 40, 80, 110), anchor="mm", stroke=18,
           stroke_fill=(30, 40, 80, 110))
    c.text((cx, cy), txt, size, NAVY, anchor="mm", stroke=18, stroke_fill=NAVY)
    c.text((cx, cy), txt, size, (255, 255, 255), anchor="mm", stroke=9, stroke_fill=(255, 255, 255))
    fill = Canvas(w, h, ss)
    fill.text((cx, cy), txt, size, (255, 255, 255), anchor="mm")
    grad = vgradient(w * ss, h * ss, [(0, (255, 170, 196)), (0.32, PINK), (0.55, (120, 170, 235)),
                                      (0.9, (70, 110, 200))])
    c.im.paste(grad, (0, 0), fill.im.split()[-1])
    for (x, y, r, rot) in ((92, 60, 40, 15), (w - 96, 70, 34, 40), (150, 200, 22, 60),
                           (w - 160, 210, 18, 5), (w / 2 + 40, 26, 16, 25)):
        sakura(c, x, y, r, rot=rot)
    # subtitle on a ribbon
    sub = "～ 僕らの高校三年間 ～"
    ty = h - 42
    tw = c.text_width(sub, 40) + 80
    c.rrect((cx - tw / 2, ty - 30, cx + tw / 2, ty + 30), 30, fill=NAVY)
    c.rrect((cx - tw / 2 + 5, ty - 25, cx + tw / 2 - 5, ty + 25), 25, outline=(255, 255, 255, 160),
            width=2)
    c.text((cx, ty + 1), sub, 40, (255, 255, 255), anchor="mm")
    return c.image()


def wait_flash(w, h):
    y, x = np.mgrid[0:h, 0:w].astype(np.float32)
    dx = (x - w / 2) / (w / 2)
    dy = (y - h / 2) / (h / 2)
    d = np.sqrt(dx * dx * 0.8 + dy * dy * 0.8)
    a = np.clip(1.0 - d, 0, 1) ** 0.8 * 200 + 30
    edge = np.minimum.reduce([x, w - 1 - x, (y) * w / h, (h - 1 - y) * w / h]) / 60.0
    a = a * np.clip(edge, 0, 1)
    arr = np.zeros((h, w, 4), np.uint8)
    arr[..., :3] = 255
    arr[..., 3] = np.clip(a, 0, 255).astype(np.uint8)
    return Image.fromarray(arr, "RGBA")


def digit(ch, w, h, ss=4, empty=False):
    c = Canvas(w, h, ss)
    if empty:
        c.rrect((4, 6, w - 4, h - 4), 14, fill=(255, 255, 255, 70), outline=(255, 255, 255, 120),
                width=3)
        return c.image()
    c.rrect((4, 9, w - 2, h - 1), 14, fill=(30, 40, 80, 70))
    c.rrect((2, 4, w - 4, h - 6), 14, fill=(255, 255, 255), outline=NAVY, width=4)
    c.rect((6, 8, w - 8, h * 0.24), fill=PINK_LIGHT)
    c.rrect((6, 8, w - 8, h * 0.30), 10, fill=PINK_LIGHT)
    c.rect((6, h * 0.22, w - 8, h * 0.30), fill=(255, 255, 255))
    for x in (w * 0.3, w * 0.7):
        c.circle(x, h * 0.16, 4, fill=NAVY)
    c.line([(8, h * 0.58), (w - 10, h * 0.58)], (226, 232, 244), width=2)
    c.text((w / 2 - 1, h * 0.62), ch, h * 0.62, NAVY, anchor="mm", stroke=1.2, stroke_fill=NAVY)
    return c.image()


def click_icon(size=60, ss=4):
    """The mark that blinks in a message window when its page is complete."""
    c = Canvas(size, size, ss)
    c.poly([(12, 18), (48, 18), (30, 46)], fill=PINK, outline=(255, 255, 255), width=4)
    return c.image()


def lock_icon(size=96, ss=4):
    """The padlock on a dictionary card whose extra description is not yet earned."""
    c = Canvas(size, size, ss)
    c.circle(size / 2, size / 2, size * 0.47, fill=(255, 255, 255, 235), outline=NAVY, width=4)
    c.arc((size * 0.32, size * 0.18, size * 0.68, size * 0.58), 180, 360, NAVY, width=7)
    c.line([(size * 0.32, size * 0.38), (size * 0.32, size * 0.46)], NAVY, width=7)
    c.line([(size * 0.68, size * 0.38), (size * 0.68, size * 0.46)], NAVY, width=7)
    c.rrect((size * 0.24, size * 0.44, size * 0.76, size * 0.80), 8, fill=PINK, outline=NAVY, width=4)
    c.circle(size / 2, size * 0.58, size * 0.05, fill=NAVY)
    c.line([(size / 2, size * 0.60), (size / 2, size * 0.70)], NAVY, width=5)
    return c.image()


def time_over(w=800, h=240, ss=3):
    c = Canvas(w, h, ss)
    c.rrect((10, 24, w - 10, h - 10), 40, fill=(30, 40, 80, 90))
    c.rrect((10, 10, w - 10, h - 24), 40, fill=(236, 84, 96), outline=(255, 255, 255), width=8)
    c.text((w / 2, h / 2 - 8), "タイムオーバー", 96, (255, 255, 255), anchor="mm", stroke=6, stroke_fill=(150, 40, 60))
    return c.image()


def shake_overlay(w=1600, h=900):
    """A red pulse at the screen edges, shown on and off while the student is hit."""
    y, x = np.mgrid[0:h, 0:w].astype(np.float32)
    d = np.minimum.reduce([x, w - 1 - x, y * w / h, (h - 1 - y) * w / h]) / 220.0
    a = (1 - np.clip(d, 0, 1)) ** 2 * 170
    arr = np.zeros((h, w, 4), np.uint8)
    arr[..., 0], arr[..., 1], arr[..., 2] = 230, 40, 60
    arr[..., 3] = a.astype(np.uint8)
    return Image.fromarray(arr, "RGBA")


def loading(w=1600, h=900, ss=2):
    c = Canvas(w, h, ss)
    c.im.paste(vgradient(w * ss, h * ss, [(0, (255, 240, 244)), (1, (222, 236, 252))]), (0, 0))
    for k in range(3):
        sakura(c, w / 2 - 90 + k * 90, h / 2 - 60, 30, rot=k * 24)
    c.text((w / 2, h / 2 + 40), "読み込み中…", 56, NAVY, anchor="mm")
    return c.image().convert("RGB")


def build(out):
    if out.wanted("UI/"):
        out.png("UI/Button", button_face(400, 100))
        out.png("UI/ButtonSmall", button_face(240, 88, rim=PINK))
        out.png("UI/Panel", panel(800, 600))
        out.png("UI/MessageWindow", message_window(1560, 260))
        out.png("UI/NamePlate", name_plate(440, 84))
        out.png("UI/Chip", chip(180, 60, on=False))
        out.png("UI/ChipOn", chip(180, 60, on=True))
        out.png("UI/BubbleLeft", bubble(180, 120, right=False))
        out.png("UI/BubbleRight", bubble(180, 120, right=True))
        out.png("UI/GaugeBack", gauge_back(400, 40))
        out.png("UI/GaugeHP", gauge_fill(400, 40, (250, 110, 110), (200, 60, 80)))
        out.png("UI/GaugeMP", gauge_fill(400, 40, (110, 160, 250), (80, 90, 210)))
        out.png("UI/Toggle", toggle(80, False))
        out.png("UI/ToggleOn", toggle(80, True))
        out.png("UI/InputField", input_field(880, 112))  # the name field's shape, 440 x 56
        out.png("UI/TitleLogo", title_logo(1040, 320))
        out.png("UI/ClickIcon", click_icon())
        out.png("UI/Lock", lock_icon())
        out.png("UI/TimeOver", time_over())
        out.png("UI/Shake", shake_overlay(), palette=True)
        out.png("UI/Loading", loading(), palette=True)
    if out.wanted("WaitFlash"):
        out.png("WaitFlash", wait_flash(1600, 900), palette=True)
    if out.wanted("Numbers/"):
        for n in range(10):
            out.png("Numbers/number%d" % n, digit(str(n), 80, 112))
        out.png("Numbers/Null", digit("", 80, 112, empty=True))
