"""Building blocks of the illustrated scenes: skies, clouds, trees, buildings, furniture."""
import math

from PIL import Image, ImageDraw, ImageFilter

from .common import Canvas, mix, rgba, shade, vgradient
from .palette import BOARD, WOOD, WOOD_DARK

DAY_SKY = [(0, (110, 178, 236)), (0.6, (170, 214, 246)), (1, (224, 240, 252))]
EVENING_SKY = [(0, (92, 96, 170)), (0.45, (236, 140, 150)), (0.8, (252, 196, 140)), (1, (255, 226, 170))]
NIGHT_SKY = [(0, (16, 22, 56)), (0.7, (38, 50, 104)), (1, (70, 70, 130))]

W, H = 1600, 900


def new(ss=2):
    return Canvas(W, H, ss)


def edge(col):
    return shade(col, 0.72)


def grad(c, box, stops):
    x0, y0, x1, y1 = [int(v * c.ss) for v in box]
    g = vgradient(max(1, x1 - x0), max(1, y1 - y0), stops)
    c.im.alpha_composite(g, (x0, y0))


def hgrad(c, box, stops):
    x0, y0, x1, y1 = [int(v * c.ss) for v in box]
    g = vgradient(max(1, y1 - y0), max(1, x1 - x0), stops).transpose(Image.ROTATE_90)
    g = g.transpose(Image.FLIP_TOP_BOTTOM).transpose(Image.FLIP_LEFT_RIGHT)
    c.im.alpha_composite(g.resize((x1 - x0, y1 - y0)), (x0, y0))


def sky(c, y1, stops=DAY_SKY, x0=0, x1=W):
    grad(c, (x0, 0, x1, y1), stops)


def cloud(c, x, y, s, col=(255, 255, 255), base=None):
    base = base or shade(col, 0.93)
    g = c.layer()
    for dx, dy, r in ((-60, 10, 38), (-20, -12, 50), (30, -4, 44), (70, 12, 32), (0, 16, 40)):
        g.circle(x + dx * s, y + dy * s + 4 * s, r * s, fill=base)
    for dx, dy, r in ((-60, 6, 36), (-20, -16, 48), (30, -8, 42), (70, 8, 30), (0, 10, 38)):
        g.circle(x + dx * s, y + dy * s, r * s, fill=col)
    c.paste(g)


def clouds(c, rnd, n, y0, y1, x0=0, x1=W, s0=0.7, s1=1.3, col=(255, 255, 255)):
    for _ in range(n):
        cloud(c, rnd.uniform(x0, x1), rnd.uniform(y0, y1), rnd.uniform(s0, s1), col)


def glow(c, x, y, r, col, alpha=120):
    """A soft light: only the alpha is blurred, so the edge fades in the light's own colour."""
    g = Image.new("L", (c.w, c.h), 0)
    ImageDraw.Draw(g).ellipse([x - r, y - r, x + r, y + r], fill=alpha)
    a = g.filter(ImageFilter.GaussianBlur(r * 0.45)).resize(c.im.size, Image.BILINEAR)
    layer = Image.new("RGBA", c.im.size, rgba(col, 0))
    layer.putalpha(a)
    c.im.alpha_composite(layer)


def tree(c, x, yb, s=1.0, leaf=(110, 178, 100), trunk=(130, 92, 64)):
    c.rect((x - 10 * s, yb - 120 * s, x + 10 * s, yb), fill=trunk, outline=edge(trunk), width=2)
    for dx, dy, r in ((-50, -150, 60), (40, -160, 64), (0, -210, 70), (-20, -140, 56), (30, -120, 50)):
        c.circle(x + dx * s, yb + dy * s + 6 * s, r * s, fill=shade(leaf, 0.82))
    for dx, dy, r in ((-50, -156, 56), (40, -166, 60), (0, -216, 66), (-20, -146, 52), (30, -126, 46)):
        c.circle(x + dx * s, yb + dy * s, r * s, fill=leaf)
    for dx, dy, r in ((-30, -230, 22), (30, -186, 18)):
        c.circle(x + dx * s, yb + dy * s, r * s, fill=shade(leaf, 1.15))


def sakura_tree(c, x, yb, s=1.0, rnd=None):
    tree(c, x, yb, s, leaf=(250, 190, 208), trunk=(120, 84, 70))
    if rnd:
        for _ in range(int(26 * s)):
            c.circle(x + rnd.uniform(-100, 100) * s, yb + rnd.uniform(-270, -110) * s, rnd.uniform(4, 9) * s,
                     fill=(255, 226, 234))


def petals(c, rnd, n, box=(0, 0, W, H), col=(255, 196, 214)):
    from .ui import petal
    x0, y0, x1, y1 = box
    for _ in range(n):
        petal(c, rnd.uniform(x0, x1), rnd.uniform(y0, y1), rnd.uniform(7, 13), rnd.uniform(0, 360),
              mix(col, (255, 255, 255), rnd.uniform(0, 0.4)))


def school(c, x0, x1, top, base, wall=(250, 240, 222), rows=3, tower=True):
    """The school building seen from the yard: a long block of windows with a clock tower."""
    c.rect((x0, top, x1, base), fill=wall, outline=edge(wall), width=2)
    c.rect((x0 - 6, top - 10, x1 + 6, top + 4), fill=shade(wall, 0.86), outline=edge(wall), width=2)
    fh = (base - top - 20) / rows
    for r in range(rows):
        y = top + 18 + r * fh
        c.rect((x0, y + fh - 8, x1, y + fh - 2), fill=shade(wall, 0.9))
        x = x0 + 20
        while x + 50 < x1 - 10:
            c.rect((x, y + 8, x + 52, y + fh - 18), fill=(150, 196, 228), outline=(120, 130, 150), width=2)
            c.line([(x + 26, y + 8), (x + 26, y + fh - 18)], (120, 130, 150), 2)
            c.line([(x + 4, y + fh - 26), (x + 20, y + 14)], (214, 236, 250), 3)
            x += 70
    if tower:
        cx = (x0 + x1) / 2
        c.rect((cx - 60, top - 110, cx + 60, top), fill=wall, outline=edge(wall), width=2)
        c.poly([(cx - 72, top - 110), (cx, top - 160), (cx + 72, top - 110)], fill=(196, 96, 84),
               outline=edge((196, 96, 84)), width=2)
        c.circle(cx, top - 56, 34, fill=(255, 255, 255), outline=(100, 100, 120), width=4)
        c.line([(cx, top - 56), (cx, top - 80)], (60, 60, 80), 4)
        c.line([(cx, top - 56), (cx + 16, top - 50)], (60, 60, 80), 4)
    c.rect((x0 + (x1 - x0) * 0.45, base - 70, x0 + (x1 - x0) * 0.55, base), fill=(120, 140, 160),
           outline=(90, 100, 120), width=2)


def house(c, x, yb, w, h, wall, roof, rnd=None):
    c.rect((x, yb - h, x + w, yb), fill=wall, outline=edge(wall), width=2)
    c.poly([(x - 16, yb - h), (x + w / 2, yb - h - h * 0.45), (x + w + 16, yb - h)], fill=roof,
           outline=edge(roof), width=2)
    c.rect((x + w * 0.14, yb - h * 0.72, x + w * 0.42, yb - h * 0.40), fill=(170, 210, 236),
           outline=(110, 120, 140), width=2)
    c.rect((x + w * 0.58, yb - h * 0.62, x + w * 0.84, yb), fill=shade(wall, 0.75), outline=edge(wall), width=2)


def desk(c, x, y, s=1.0):
    """A student's desk seen from the front, with its chair tucked in."""
    top = (214, 170, 120)
    metal = (150, 156, 170)
    c.rect((x - 44 * s, y + 16 * s, x - 38 * s, y + 110 * s), fill=metal)
    c.rect((x + 38 * s, y + 16 * s, x + 44 * s, y + 110 * s), fill=metal)
    c.rect((x - 40 * s, y + 14 * s, x + 40 * s, y + 40 * s), fill=(120, 126, 140), outline=(90, 96, 110), width=2)
    c.rrect((x - 52 * s, y, x + 52 * s, y + 16 * s), 3 * s, fill=top, outline=edge(top), width=2)
    # chair back
    c.rrect((x - 34 * s, y + 40 * s, x + 34 * s, y + 70 * s), 4 * s, fill=(200, 150, 100), outline=edge(WOOD), width=2)
    c.rect((x - 30 * s, y + 70 * s, x - 26 * s, y + 112 * s), fill=metal)
    c.rect((x + 26 * s, y + 70 * s, x + 30 * s, y + 112 * s), fill=metal)


def boards(c, y0, y1, col=WOOD, vx=W / 2, n=16):
    """A wooden floor in one-point perspective towards (vx, y0)."""
    c.rect((0, y0, W, y1), fill=col)
    for i in range(-n, n + 1):
        xb = vx + i * (W / n) * 1.6
        c.line([(vx + (xb - vx) * 0.18, y0), (xb, y1)], shade(col, 0.86), 2)
    for k in range(1, 6):
        t = (k / 6) ** 1.8
        y = y0 + (y1 - y0) * t
        c.line([(0, y), (W, y)], shade(col, 0.9), 1.5)


def window(c, box, stops=DAY_SKY, frame=(236, 236, 240), rnd=None, panes=2, curtain=None):
    x0, y0, x1, y1 = box
    grad(c, box, stops)
    if rnd:
        cloud(c, x0 + (x1 - x0) * 0.3, y0 + (y1 - y0) * 0.3, (x1 - x0) / 420)
    for i in range(1, panes):
        x = x0 + (x1 - x0) * i / panes
        c.rect((x - 4, y0, x + 4, y1), fill=frame)
    c.rect(box, outline=frame, width=10)
    c.rect((x0 - 8, y1, x1 + 8, y1 + 14), fill=shade(frame, 0.9), outline=edge(frame), width=2)
    c.line([(x0 + 24, y1 - 30), (x0 + 70, y0 + 40)], (255, 255, 255, 255), 4)
    if curtain:
        for side in (0, 1):
            cx = x0 - 30 if side == 0 else x1 - 40
            c.poly([(cx, y0 - 20), (cx + 70, y0 - 20), (cx + 60 - side * 10, y1 + 30), (cx - 4 + side * 4, y1 + 30)],
                   fill=curtain, outline=edge(curtain), width=2)
            for k in (20, 42):
                c.line([(cx + k, y0 - 10), (cx + k - 4, y1 + 20)], shade(curtain, 0.85), 2)
        c.rect((x0 - 50, y0 - 30, x1 + 50, y0 - 18), fill=(170, 150, 130))


def bookshelf(c, box, rnd, wood=WOOD_DARK):
    x0, y0, x1, y1 = box
    c.rect(box, fill=wood, outline=edge(wood), width=3)
    rows = max(1, int((y1 - y0) / 110))
    rh = (y1 - y0 - 16) / rows
    palette = [(196, 72, 72), (72, 112, 176), (80, 150, 110), (230, 180, 80), (140, 100, 170), (220, 130, 90),
               (90, 160, 170), (236, 220, 190), (120, 80, 60)]
    for r in range(rows):
        sy0 = y0 + 10 + r * rh
        sy1 = sy0 + rh - 12
        c.rect((x0 + 10, sy0, x1 - 10, sy1), fill=shade(wood, 0.6))
        x = x0 + 14
        while x < x1 - 24:
            bw = rnd.uniform(12, 24)
            bh = rnd.uniform(0.7, 0.95) * (sy1 - sy0)
            col = rnd.choice(palette)
            if x + bw > x1 - 12:
                break
            c.rect((x, sy1 - bh, x + bw, sy1), fill=col, outline=edge(col), width=1.5)
            c.line([(x + 3, sy1 - bh + 10), (x + bw - 3, sy1 - bh + 10)], shade(col, 1.3), 2)
            x += bw + rnd.uniform(0.5, 2)
        c.rect((x0 + 6, sy1, x1 - 6, sy1 + 10), fill=shade(wood, 1.1))


def lantern(c, x, y, r, col=(236, 80, 60), lit=True):
    if lit:
        glow(c, x, y, r * 2.4, (255, 190, 120), 110)
    c.line([(x, y - r * 1.5), (x, y - r)], (60, 50, 50), 3)
    c.rect((x - r * 0.5, y - r * 1.05, x + r * 0.5, y - r * 0.85), fill=(40, 36, 40))
    c.rect((x - r * 0.5, y + r * 0.85, x + r * 0.5, y + r * 1.05), fill=(40, 36, 40))
    c.ellipse((x - r * 0.8, y - r * 0.95, x + r * 0.8, y + r * 0.95), fill=col, outline=edge(col), width=2)
    for k in (-0.5, 0, 0.5):
        c.line([(x - r * 0.78 * math.cos(k), y + r * k * 0.9), (x + r * 0.78 * math.cos(k), y + r * k * 0.9)],
               shade(col, 0.8), 1.5)
    c.ellipse((x - r * 0.35, y - r * 0.6, x + r * 0.1, y + r * 0.2), fill=shade(col, 1.3))


def wire(c, x0, y0, x1, y1, sag, col=(60, 60, 70), width=2):
    pts = []
    for i in range(21):
        t = i / 20
        pts.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + sag * 4 * t * (1 - t)))
    c.line(pts, col, width)
    return pts


def chalkboard(c, box, text=None, size=44, text_at=None):
    """A board in its frame; `text` lines are written from `text_at` (the top left of the first
    line), by default near the board's top left corner."""
    x0, y0, x1, y1 = box
    c.rect((x0 - 14, y0 - 14, x1 + 14, y1 + 14), fill=WOOD, outline=edge(WOOD), width=2)
    c.rect(box, fill=BOARD, outline=shade(BOARD, 0.7), width=3)
    g = c.layer()
    g.ellipse((x0 + 60, y0 + 30, x0 + 360, y0 + 120), fill=(255, 255, 255, 14))
    c.paste(g)
    c.rect((x0, y1, x1, y1 + 14), fill=shade(WOOD, 0.9), outline=edge(WOOD), width=2)
    for i, col in enumerate(((255, 255, 255), (255, 230, 120), (250, 160, 170))):
        c.rrect((x0 + 40 + i * 40, y1 + 2, x0 + 70 + i * 40, y1 + 10), 3, fill=col)
    if text:
        tx, ty = text_at or (x0 + 50, y0 + 40)
        for i, line in enumerate(text):
            c.text((tx, ty + i * (size + 18)), line, size, (240, 244, 236))


def clock(c, x, y, r):
    c.circle(x, y, r + 6, fill=(90, 80, 80))
    c.circle(x, y, r, fill=(255, 255, 255))
    for k in range(12):
        a = math.radians(k * 30)
        c.line([(x + math.sin(a) * r * 0.8, y - math.cos(a) * r * 0.8), (x + math.sin(a) * r * 0.92,
                y - math.cos(a) * r * 0.92)], (60, 60, 70), 2)
    c.line([(x, y), (x + r * 0.5, y - r * 0.2)], (40, 40, 50), 4)
    c.line([(x, y), (x - r * 0.1, y - r * 0.75)], (40, 40, 50), 3)


def vignette(c, strength=60, col=(0, 0, 0)):
    g = Image.new("L", (W // 4, H // 4), strength)
    ImageDraw.Draw(g).ellipse([-W // 16, -H // 16, W // 4 + W // 16, H // 4 + H // 16], fill=0)
    a = g.filter(ImageFilter.GaussianBlur(30)).resize(c.im.size, Image.BILINEAR)
    layer = Image.new("RGBA", c.im.size, rgba(col, 0))
    layer.putalpha(a)
    c.im.alpha_composite(layer)


def tint(c, col, alpha):
    g = Image.new("RGBA", c.im.size, rgba(col, alpha))
    c.im.alpha_composite(g)
