"""The four-frame transition animations between the week's choice and its conversation."""
import math
from dataclasses import replace

from PIL import Image, ImageFilter

from .common import Canvas, OUTLINE, mix, rgba, shade
from .palette import NAVY, PINK
from . import backgrounds, figures
from .scenery import (EVENING_SKY, H, NIGHT_SKY, W, cloud, glow, grad, new, school, sky, tint, vignette)


def upper_body(look, scale, tilt=0.0):
    """The student from the waist up, `scale` times the figure size."""
    ss = 3
    c = Canvas(figures.W, figures.H, ss)
    figures.Figure(look, c).draw()
    x0, y0, x1, y1 = 120, 0, 420, 480
    im = c.im.crop((x0 * ss, y0 * ss, x1 * ss, y1 * ss))
    im = im.resize((int((x1 - x0) * scale), int((y1 - y0) * scale)), Image.LANCZOS)
    if tilt:
        im = im.rotate(tilt, resample=Image.BICUBIC, expand=True)
    return im


def put(c, im, x, y):
    """Composite a finished picture at final-pixel (x, y) of a supersampled canvas."""
    big = im.resize((im.size[0] * c.ss, im.size[1] * c.ss), Image.BILINEAR)
    c.im.alpha_composite(big, (int(x * c.ss), int(y * c.ss)))


def sparkle(c, x, y, r, col=(255, 226, 110)):
    c.poly([(x, y - r), (x + r * 0.28, y - r * 0.28), (x + r, y), (x + r * 0.28, y + r * 0.28), (x, y + r),
            (x - r * 0.28, y + r * 0.28), (x - r, y), (x - r * 0.28, y - r * 0.28)], fill=col, outline=OUTLINE,
           width=2)


def sfx(c, x, y, s, size, col, rot=0, rim=(255, 255, 255)):
    """A manga sound effect: outlined letters."""
    c.text((x, y), s, size, col, anchor="mm", stroke=5, stroke_fill=rim)


# -- studying -----------------------------------------------------------------------------

def study(kind, k):
    c = new()
    bg = backgrounds.room(night=False).image().filter(ImageFilter.GaussianBlur(6))
    put(c, bg, 0, 0)
    if kind == "StudyBad":
        tint(c, (40, 40, 90), 40 + k * 12)
    look = figures.PLAYER
    tilt = 0
    if kind == "StudyGood":
        look = replace(look, mouth="grin" if k % 2 == 0 else "smile", eyes="round")
    elif kind == "StudyNormal":
        look = replace(look, mouth="calm")
    else:
        look = replace(look, eyes="sleepy", mouth="open" if k == 4 else "calm")
        tilt = [0, -6, -12, -18][k - 1]
    body = upper_body(look, 2.1, tilt)
    put(c, body, 800 - body.size[0] / 2 - 10, 40 + (k - 1) * 12 * (kind == "StudyBad"))
    # the desk, the notebook and the pencil
    grad(c, (0, 640, W, H), [(0, (206, 156, 104)), (1, (170, 120, 80))])
    c.rect((0, 630, W, 650), fill=(150, 104, 66))
    c.poly([(500, 700), (1100, 700), (1150, 860), (450, 860)], fill=(255, 255, 255), outline=(170, 170, 180), width=3)
    c.line([(800, 700), (800, 860)], (200, 200, 210), 3)
    for j in range(5):
        y = 724 + j * 26
        c.line([(490 - j * 8, y), (790, y)], (200, 214, 236), 2)
        c.line([(810, y), (1110 + j * 8, y)], (200, 214, 236), 2)
    written = {"StudyGood": k * 5, "StudyNormal": k * 3, "StudyBad": [2, 3, 3, 3][k - 1]}[kind]
    for j in range(min(written, 10)):
        row, half = j % 5, j // 5
        x0 = 500 + half * 320 - row * 8
        c.line([(x0 + 10, 720 + row * 26), (x0 + 10 + 250 * (0.6 + 0.4 * ((j * 7) % 5) / 5), 720 + row * 26)],
               (70, 70, 90), 3)
    px = 560 + (k * 140) % 560
    py = 720 + (k % 3) * 26
    if kind == "StudyBad" and k >= 3:
        px, py = 980, 800
    c.line([(px, py), (px + 110, py - 150)], (250, 200, 80), 16)
    c.line([(px, py), (px + 20, py - 28)], (240, 210, 170), 16)
    c.circle(px + 118, py - 160, 38, fill=look.skin, outline=OUTLINE, width=3)
    if kind == "StudyGood":
        for j in range(k):
            sparkle(c, 420 + j * 260 - (j % 2) * 120, 200 + (j % 2) * 160, 36 + j * 4)
        sfx(c, 1260, 380, "カリカリ", 70, (240, 110, 130))
        if k == 4:
            sfx(c, 400, 420, "ひらめいた！", 64, (240, 150, 40))
            glow(c, 800, 120, 200, (255, 240, 170), 120)
    elif kind == "StudyNormal":
        sfx(c, 1240, 400, "カリ…カリ…", 56, (150, 180, 240), rim=NAVY)  # pale letters need a dark rim on the pale wall
        if k >= 3:
            c.poly([(1030, 250), (1046, 220), (1062, 250)], fill=(160, 210, 250), outline=OUTLINE, width=2)
            c.circle(1046, 256, 16, fill=(160, 210, 250), outline=OUTLINE, width=2)
    else:
        for j in range(k):
            c.text((1100 + j * 70, 330 - j * 70), "Z", 60 + j * 18, NAVY, anchor="mm", stroke=4,
                   stroke_fill=(255, 255, 255))
    return c


# -- club -----------------------------------------------------------------------------------

def club(k):
    c = new()
    bg = backgrounds.schoolyard().image()
    put(c, bg, 0, 0)
    fig = figures.render(figures.PLAYER, ss=2)
    sc = 1.12
    fig = fig.resize((int(fig.size[0] * sc), int(fig.size[1] * sc)), Image.LANCZOS)
    fx, fy = 480, 890 - fig.size[1]
    c.ellipse((fx + 150 * sc, 860, fx + 390 * sc, 896), fill=(0, 0, 0, 50))
    put(c, fig, fx, fy)
    hx, hy = fx + 276 * sc, fy + 470 * sc  # hands, held together in front
    angle = [-120, -150, 10, 60][k - 1]
    a = math.radians(angle)
    tip = (hx + 300 * math.cos(a), hy + 300 * math.sin(a))
    c.line([(hx, hy), tip], OUTLINE, 30)
    c.line([(hx, hy), tip], (210, 170, 110), 22)
    c.line([(hx, hy), (hx + 70 * math.cos(a), hy + 70 * math.sin(a))], (50, 50, 60), 22)
    c.circle(hx, hy, 24, fill=figures.PLAYER.skin, outline=OUTLINE, width=3)
    if k == 2:
        for j in range(5):
            c.line([(1500 - j * 10, 380 + j * 24), (1300 - j * 10, 400 + j * 24)], (255, 255, 255), 5)
        c.circle(1240, 430, 26, fill=(255, 255, 255), outline=OUTLINE, width=3)
    if k == 3:
        sparkle(c, tip[0] + 30, tip[1], 80, (255, 240, 120))
        c.circle(tip[0] + 30, tip[1], 26, fill=(255, 255, 255), outline=OUTLINE, width=3)
        sfx(c, 1200, 250, "カキーン！", 110, (240, 90, 80))
    if k == 4:
        pts = [(tip[0], tip[1] - 40)]
        for j in range(1, 6):
            pts.append((tip[0] + j * 120, tip[1] - 40 - j * 90 - j * j * 6))
        c.line(pts, (255, 255, 255), 10)
        c.circle(pts[-1][0], pts[-1][1], 22, fill=(255, 255, 255), outline=OUTLINE, width=3)
        sparkle(c, pts[-1][0] + 60, pts[-1][1] - 30, 40)
        # Left of the student, clear of his face and of the ball's flight; dark-rimmed warm letters
        # stand out from the pale sky and the clouds.
        sfx(c, 290, 300, "ナイス", 84, (255, 170, 40), rim=NAVY)
        sfx(c, 320, 400, "バッティング！", 66, (255, 170, 40), rim=NAVY)
    return c


# -- resting -------------------------------------------------------------------------------

def rest(k):
    c = new()
    bg = backgrounds.room(night=k >= 3, darkness=0.0).image()
    put(c, bg, 0, 0)
    # the student asleep in bed: his head on the pillow, eyes closed
    look = replace(figures.PLAYER, eyes="happy", mouth="calm")
    ss = 3
    fc = Canvas(figures.W, figures.H, ss)
    figures.Figure(look, fc).draw()
    head = fc.im.crop((150 * ss, 20 * ss, 390 * ss, 236 * ss)).resize((240, 216), Image.LANCZOS)
    head = head.rotate(80, resample=Image.BICUBIC, expand=True)
    put(c, head, 40, 400)
    c.rrect((150, 590, 540, 790), 40, fill=(140, 180, 220), outline=(100, 130, 170), width=4)
    for j in range(3):
        c.line([(200 + j * 110, 620), (240 + j * 110, 770)], (120, 160, 206), 4)
    for j in range(k):
        c.text((330 + j * 80, 420 - j * 70), "Z", 60 + j * 20, NAVY, anchor="mm", stroke=5, stroke_fill=(255, 255, 255))
    if k == 4:
        sfx(c, 1000, 640, "すやすや…", 70, (150, 190, 245), rim=NAVY)
    return c


# -- the next week: the sun sets and rises ---------------------------------------------------

def next_day(k):
    c = new()
    stops = [EVENING_SKY, NIGHT_SKY,
             [(0, (70, 90, 170)), (0.5, (236, 160, 180)), (1, (255, 220, 170))],
             [(0, (100, 170, 236)), (1, (210, 236, 252))]][k - 1]
    sky(c, H, stops)
    if k == 2:
        import random
        r = random.Random(3)
        for _ in range(80):
            c.circle(r.uniform(0, W), r.uniform(0, 560), r.uniform(1, 3), fill=(255, 255, 230))
        c.circle(1200, 180, 70, fill=(255, 246, 200))
        c.circle(1172, 162, 64, fill=NIGHT_SKY[0][1])
    else:
        sx, sy = [(1180, 560), None, (360, 540), (800, 190)][k - 1]
        col = [(255, 150, 90), None, (255, 190, 120), (255, 244, 180)][k - 1]
        glow(c, sx, sy, 280, col, 150)
        c.circle(sx, sy, 90, fill=col)
    if k == 4:
        for x, y, s in ((260, 160, 1.3), (1340, 240, 1.0), (620, 330, 0.8)):
            cloud(c, x, y, s)
    # the town and the school, darker at night
    town = [(150, 150, 190), (30, 34, 70), (120, 110, 160), (160, 176, 200)][k - 1]
    import random
    r = random.Random(5)
    for j in range(24):
        x = j * 70
        h = r.uniform(60, 180)
        c.rect((x, 700 - h, x + 62, H), fill=shade(town, r.uniform(0.9, 1.05)))
        if k == 2:
            for wy in range(int(720 - h), 860, 34):
                if r.random() < 0.4:
                    c.rect((x + 14, wy, x + 26, wy + 14), fill=(255, 230, 150))
    school(c, 520, 1080, 600, 900, wall=mix((250, 240, 222), town, 0.5), rows=2)
    c.rect((0, 860, W, H), fill=shade(town, 0.8))
    labels = ["夕方", "夜", "夜明け", "次の週へ"]
    c.rrect((60, 50, 360, 130), 30, fill=(255, 255, 255, 255), outline=PINK, width=5)
    c.text((210, 90), labels[k - 1], 44, NAVY, anchor="mm")
    return c


# -- staying in the darkening room ------------------------------------------------------------

def shut_in(level, k):
    darkness = min(1.0, (level - 1) * 0.3 + (k - 1) * 0.08 + 0.1)
    c = new()
    bg = backgrounds.room(night=True, darkness=darkness).image()
    put(c, bg, 0, 0)
    fig = figures.render(figures.PLAYER_BAD, ss=2)
    fig = fig.resize((int(fig.size[0] * 0.9), int(fig.size[1] * 0.9)), Image.LANCZOS)
    put(c, fig, 560, 900 - fig.size[1] - 10)
    tint(c, (8, 10, 30), int(60 + darkness * 150))
    vignette(c, int(80 + darkness * 140))
    if level == 1 and k >= 3:
        c.text((1200, 300), "…", 80, (200, 200, 230), anchor="mm")
    return c


SEQUENCES = {
    "StudyGood": lambda k: study("StudyGood", k),
    "StudyNormal": lambda k: study("StudyNormal", k),
    "StudyBad": lambda k: study("StudyBad", k),
    "Club": club,
    "Lest": rest,
    "NextDay": next_day,
    "NextNextNextDay": lambda k: shut_in(1, k),
    "NextNextNextDay2": lambda k: shut_in(2, k),
    "NextNextNextDay3": lambda k: shut_in(3, k),
}


def build(out):
    for name, fn in SEQUENCES.items():
        for k in range(1, 5):
            full = "anime/%s_%d" % (name, k)
            if out.wanted(full):
                # frames flash by: an undithered palette keeps the 36 of them small
                out.png(full, fn(k).image().convert("RGB"), palette=True, dither=False)
