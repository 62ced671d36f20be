"""The exam battle: the fourteen opponents, the five special-move buttons and the nine food items."""
import math

from PIL import Image, ImageFilter

from .common import Canvas, OUTLINE, mix, rgba, shade
from .figures import H as FH, W as FW, Figure, Look, SKIN, SKIN_LIGHT
from .ui import button_face

SIZE = 600


# -- opponents that are people ----------------------------------------------------------

class Opponent(Figure):
    """A figure with the props of a character from the textbooks."""

    def back_hair(self):
        if "cape" in self.k.acc:
            self.part([("poly", [(200, 262), (340, 262), (420, 740), (120, 740)])], (170, 30, 50),
                      shades=[([("poly", [(270, 262), (420, 740), (300, 740)])], (130, 20, 40))])
        super().back_hair()

    def accessories(self):
        super().accessories()
        a = self.k.acc
        if "beard" in a:
            self.part([("poly", [(226, 206), (262, 232), (300, 236), (330, 206), (336, 240), (300, 290), (262, 292),
                                 (230, 252)])], self.k.hair, width=2.6)
            self.stroke([(270, 222), (298, 222)], OUTLINE, 3)
        if "crown" in a:
            self.part([("poly", [(210, 74), (222, 20), (246, 52), (272, 6), (298, 52), (322, 20), (334, 74)])],
                      (246, 200, 70), width=3, shades=[([("rect", ((200, 60), (340, 76)))], (220, 160, 40))])
            for x, col in ((246, (220, 60, 80)), (272, (70, 140, 220)), (298, (220, 60, 80))):
                self.c.circle(*self.T(x, 62), 6, fill=col)
        if "eyepatch" in a:
            self.stroke([(194, 132), (352, 190)], (40, 36, 40), 4)
            self.part([("ellipse", (288, 150, 330, 192))], (40, 36, 40), width=2)
        if "huntercap" in a:
            self.part([("ellipse", (188, 40, 356, 150))], (120, 110, 70),
                      shades=[([("rect", ((180, 110), (360, 160)))], (96, 88, 56))])
            self.part([("poly", [(300, 104), (396, 112), (400, 130), (300, 132)])], (100, 92, 60), width=3)
        if "jingasa" in a:
            self.part([("poly", [(150, 100), (272, 30), (394, 100), (272, 118)])], (60, 56, 50), width=3)
        if "pigeon" in a:
            x, y = 366, 262
            self.part([("ellipse", (x - 34, y - 20, x + 26, y + 22)), ("ellipse", (x - 4, y - 44, x + 30, y - 8)),
                       ("poly", [(x - 30, y), (x - 64, y + 10), (x - 30, y + 18)])], (186, 190, 206), width=2.6,
                      shades=[([("ellipse", (x - 6, y - 16, x + 20, y + 4))], (150, 190, 170))], body=True)
            self.part([("poly", [(x + 28, y - 28), (x + 42, y - 24), (x + 28, y - 20)])], (240, 170, 60), width=2,
                      body=True)
            self.c.circle(*self.B(x + 16, y - 30), 3.4, fill=OUTLINE)
        if "apple" in a:
            x, y = 372, 440
            self.part([("ellipse", (x - 26, y - 24, x + 26, y + 24))], (220, 50, 50), width=2.6, body=True,
                      shades=[([("ellipse", (x - 18, y - 16, x - 4, y - 2))], (250, 120, 110))])
            self.stroke([(x, y - 22), (x + 4, y - 36)], (110, 70, 40), 3.4, body=True)
            self.part([("ellipse", (x + 4, y - 40, x + 22, y - 28))], (90, 170, 80), width=2, body=True)
        if "paper" in a:
            x, y = 150, 430
            self.part([("poly", [(x - 40, y - 60), (x + 20, y - 70), (x + 34, y + 20), (x - 26, y + 30)])],
                      (250, 246, 232), width=2.6, body=True)
            for k in range(5):
                self.stroke([(x - 28 + k * 10, y - 56 - k * 1.6), (x - 16 + k * 10, y + 20 - k * 1.6)],
                            (150, 140, 130), 1.6, body=True)
        if "sword" in a:
            self.stroke([(372, 470), (430, 200)], (90, 70, 50), 9, body=True)
            self.stroke([(360, 420), (392, 428)], (220, 180, 80), 7, body=True)


PEOPLE = {
    "Daizo": Look("Daizo", False, (206, 206, 210), "short", skin=(236, 196, 160), iris=(70, 60, 50), eyes="happy",
                  mouth="open", brows="thick", suit=True, jacket=(110, 120, 70), scarf=(150, 70, 50),
                  acc=("huntercap", "beard", "pigeon")),
    "Dazai": Look("Dazai", False, (34, 32, 40), "messy", skin=SKIN_LIGHT, iris=(60, 50, 50), eyes="sleepy",
                  mouth="calm", brows="worried", suit=True, jacket=(70, 56, 50), scarf=(60, 60, 70),
                  acc=("paper",)),
    "Dyio": Look("Dyio", False, (150, 146, 150), "neat", skin=(240, 200, 170), iris=(150, 40, 40), eyes="sharp",
                 mouth="frown", brows="angry", suit=True, jacket=(200, 50, 60), scarf=(246, 200, 70),
                 acc=("crown", "beard", "cape")),
    "Jube": Look("Jube", False, (36, 34, 40), "lowtail", skin=SKIN, iris=(70, 50, 40), eyes="sharp", mouth="smirk",
                 brows="thick", suit=True, jacket=(70, 100, 70), scarf=(60, 60, 60), acc=("eyepatch", "sword")),
    "Izac": Look("Izac", False, (246, 246, 250), "curly", skin=SKIN_LIGHT, iris=(80, 110, 160), mouth="smile",
                 suit=True, jacket=(120, 84, 60), scarf=(250, 250, 250), acc=("apple",)),
}


def person(look):
    ss = 3
    c = Canvas(FW, FH, ss)
    Opponent(look, c).draw()
    fig = c.image()
    # fit the 520 x 760 figure into the square, standing on a shadow
    h = SIZE - 20
    w = int(FW * h / FH)
    fig = fig.resize((w, h), Image.LANCZOS)
    out = Canvas(SIZE, SIZE, 2)
    out.ellipse((160, SIZE - 44, SIZE - 160, SIZE - 6), fill=(0, 0, 0, 60))
    img = out.image()
    img.alpha_composite(fig, ((SIZE - w) // 2, SIZE - h - 8))
    return img


# -- opponents that are things --------------------------------------------------------

def face(c, x, y, s=1.0, mood="smile", white=(255, 255, 255)):
    for dx in (-26, 26):
        c.ellipse((x + dx * s - 15 * s, y - 20 * s, x + dx * s + 15 * s, y + 20 * s), fill=white,
                  outline=OUTLINE, width=3)
        c.ellipse((x + dx * s - 6 * s, y - 8 * s, x + dx * s + 10 * s, y + 14 * s), fill=OUTLINE)
        c.circle(x + dx * s - 1 * s, y - 4 * s, 4 * s, fill=(255, 255, 255))
    if mood == "smile":
        c.arc((x - 18 * s, y + 10 * s, x + 18 * s, y + 40 * s), 20, 160, OUTLINE, 4)
    elif mood == "grin":
        c.chord((x - 22 * s, y + 14 * s, x + 22 * s, y + 46 * s), 0, 180, fill=(170, 60, 70), outline=OUTLINE, width=3)
    else:
        c.line([(x - 12 * s, y + 30 * s), (x + 12 * s, y + 30 * s)], OUTLINE, 4)


def aura(img, colour):
    a = img.split()[-1].filter(ImageFilter.GaussianBlur(18))
    layer = Image.new("RGBA", img.size, rgba(colour, 0))
    layer.putalpha(a.point(lambda v: min(110, v)))
    layer.alpha_composite(img)
    return layer


def dragon():
    c = Canvas(SIZE, SIZE, 3)
    body = (150, 150, 190)
    c.ellipse((120, 540, 480, 590), fill=(0, 0, 0, 60))
    mk = c.mask()
    mk.poly([(380, 420), (560, 360), (540, 400), (420, 470)])       # tail
    c.stamp(mk, body)
    for sgn in (-1, 1):
        w = c.mask().poly([(300 + sgn * 60, 250), (300 + sgn * 250, 110), (300 + sgn * 220, 230),
                           (300 + sgn * 250, 300), (300 + sgn * 80, 330)])
        c.stamp(w, (190, 170, 220), shades=[(c.mask().poly([(300 + sgn * 90, 300), (300 + sgn * 250, 300),
                                                            (300 + sgn * 220, 230)]), (170, 150, 206))])
    b = c.mask().ellipse((170, 250, 430, 570))
    c.stamp(b, body, shades=[(c.mask().ellipse((220, 330, 380, 560)), (246, 226, 180))])
    for k in range(4):
        c.line([(232, 370 + k * 44), (368, 370 + k * 44)], (220, 196, 150), 3)
    for x in (210, 390):
        c.stamp(c.mask().ellipse((x - 40, 520, x + 40, 580)), body)
        for k in (-20, 0, 20):
            c.circle(x + k, 572, 7, fill=(255, 255, 255), outline=OUTLINE, width=2)
    for x, sgn in ((220, -1), (380, 1)):
        c.stamp(c.mask().poly([(x, 90), (x + sgn * 40, 10), (x + sgn * 10, 100)]), (246, 226, 180))
    hd = c.mask().ellipse((150, 60, 450, 320))
    c.stamp(hd, body, shades=[(c.mask().ellipse((210, 200, 390, 320)), (176, 176, 214))])
    for x in (270, 330):
        c.circle(x, 262, 8, fill=shade(body, 0.6))
    face(c, 300, 170, 1.5, "grin")
    c.poly([(420, 250), (470, 230), (500, 250), (470, 266)], fill=(255, 150, 60), outline=OUTLINE, width=2)
    return aura(c.image(), (180, 170, 230))


def integral():
    c = Canvas(SIZE, SIZE, 3)
    blue = (86, 140, 236)
    c.ellipse((170, 550, 430, 590), fill=(0, 0, 0, 60))
    # the integral sign: a long stroke with hooked ends
    path = [(420, 90), (390, 60), (350, 62), (322, 110)] + [(310 - 12 * math.sin(t / 12 * math.pi), 120 + t * 30)
                                                           for t in range(13)] + [(280, 500), (250, 540), (210, 542),
                                                                                  (180, 510)]
    mk = c.mask().line(path, 70)
    c.stamp(mk, blue, width=4, shades=[(c.mask().line([(p[0] + 14, p[1]) for p in path], 24), shade(blue, 1.2))])
    c.stamp(c.mask().circle(420, 92, 34), blue, width=4)
    c.stamp(c.mask().circle(180, 508, 34), blue, width=4)
    face(c, 302, 290, 1.2, "smile")
    for (x0, y0, x1, y1) in ((270, 340, 170, 250), (336, 340, 440, 250)):
        c.line([(x0, y0), (x1, y1)], OUTLINE, 14)
        c.line([(x0, y0), (x1, y1)], blue, 8)
        c.circle(x1, y1, 16, fill=(255, 255, 255), outline=OUTLINE, width=3)
    c.text((470, 470), "dx", 90, (255, 255, 255), anchor="mm", stroke=6, stroke_fill=OUTLINE)
    return aura(c.image(), (140, 180, 250))


def paprika(colour):
    c = Canvas(SIZE, SIZE, 3)
    c.ellipse((150, 550, 450, 590), fill=(0, 0, 0, 60))
    for sgn in (-1, 1):
        c.line([(300 + sgn * 110, 330), (300 + sgn * 200, 180), (300 + sgn * 210, 110)], OUTLINE, 20)
        c.line([(300 + sgn * 110, 330), (300 + sgn * 200, 180), (300 + sgn * 210, 110)], shade(colour, 0.9), 12)
        c.circle(300 + sgn * 212, 100, 22, fill=(255, 255, 255), outline=OUTLINE, width=3)
    for x in (250, 350):
        c.line([(x, 520), (x, 570)], OUTLINE, 14)
        c.ellipse((x - 26, 556, x + 22, 584), fill=(120, 80, 60), outline=OUTLINE, width=3)
    mk = c.mask()
    for (x0, y0, x1, y1) in ((160, 180, 330, 540), (270, 180, 440, 540), (210, 160, 390, 550)):
        mk.ellipse((x0, y0, x1, y1))
    c.stamp(mk, colour, width=4, shades=[(c.mask().ellipse((200, 420, 400, 560)), shade(colour, 0.85)),
                                         (c.mask().ellipse((190, 220, 230, 360)), shade(colour, 1.35))])
    c.line([(254, 200), (256, 520)], shade(colour, 0.8), 4)
    c.line([(346, 200), (344, 520)], shade(colour, 0.8), 4)
    stem = (80, 150, 70)
    c.stamp(c.mask().poly([(260, 170), (340, 170), (330, 150), (270, 150)]), stem, width=3)
    c.stamp(c.mask().line([(300, 160), (300, 110), (330, 84)], 22), stem, width=3)
    face(c, 300, 330, 1.3, "smile")
    return aura(c.image(), mix(colour, (255, 255, 255), 0.4))


def swimmy():
    c = Canvas(SIZE, SIZE, 3)
    c.ellipse((30, 80, 590, 520), fill=(150, 210, 240, 150))
    c.ellipse((30, 80, 590, 520), outline=(110, 180, 230), width=4)
    body = c.mask().ellipse((90, 150, 470, 430)).poly([(420, 290), (570, 170), (540, 290), (570, 410)])
    import random
    r = random.Random(12)
    for _ in range(500):
        x, y = r.uniform(60, 580), r.uniform(120, 460)
        if body.im.getpixel((int(x * 3), int(y * 3))) < 128:
            continue
        s = r.uniform(1.3, 1.6)
        col = mix((230, 60, 60), (250, 120, 100), r.uniform(0, 1))
        c.ellipse((x - 11 * s, y - 6 * s, x + 9 * s, y + 6 * s), fill=col, outline=shade(col, 0.6), width=1.2)
        c.poly([(x + 6 * s, y), (x + 15 * s, y - 6 * s), (x + 15 * s, y + 6 * s)], fill=col)
    # the one black fish is the big fish's eye
    x, y, s = 180, 250, 3.2
    c.ellipse((x - 11 * s, y - 6 * s, x + 9 * s, y + 6 * s), fill=(30, 30, 40), outline=(10, 10, 20), width=2)
    c.poly([(x + 6 * s, y), (x + 15 * s, y - 6 * s), (x + 15 * s, y + 6 * s)], fill=(30, 30, 40))
    c.circle(x - 16, y - 2, 5, fill=(255, 255, 255))
    for (bx, by, br) in ((110, 150, 14), (90, 116, 10), (120, 96, 7)):
        c.circle(bx, by, br, outline=(150, 210, 240), width=3)
    return c.image()


def dogma():
    c = Canvas(SIZE, SIZE, 3)
    green = (90, 190, 110)
    c.ellipse((170, 550, 430, 590), fill=(0, 0, 0, 60))
    a_pts, b_pts = [], []
    for i in range(61):
        t = i / 60
        y = 40 + 500 * t
        a_pts.append((300 + 110 * math.sin(t * 3 * math.pi), y))
        b_pts.append((300 - 110 * math.sin(t * 3 * math.pi), y))
    cols = [(236, 96, 96), (86, 140, 236), (240, 196, 60), (160, 110, 220)]
    for i in range(2, 60, 4):
        c.line([a_pts[i], b_pts[i]], OUTLINE, 14)
        c.line([a_pts[i], b_pts[i]], cols[(i // 4) % 4], 8)
    for pts, col in ((a_pts, green), (b_pts, shade(green, 0.8))):
        c.line(pts, OUTLINE, 34)
        c.line(pts, col, 26)
    c.stamp(c.mask().circle(300, 300, 92), (200, 240, 200), width=4)
    face(c, 300, 290, 1.2, "smile")
    return aura(c.image(), (150, 230, 160))


def rias():
    c = Canvas(SIZE, SIZE, 3)
    c.ellipse((60, 60, 540, 560), fill=(120, 190, 236), outline=(70, 130, 190), width=5)
    for k in range(5):
        c.arc((90 + k * 6, 90 + k * 6, 510 - k * 6, 530 - k * 6), 200 + k * 20, 240 + k * 20, (220, 240, 250), 4)
    # a coast of deep, drowned valleys: the land reaches out in long fingers
    land = c.mask()
    pts = [(120, 150)]
    for k in range(9):
        x = 150 + k * 40
        pts += [(x, 150 + (k % 2) * 10), (x + 20, 330 + (k % 3) * 30), (x + 40, 160)]
    pts += [(520, 170), (520, 120), (120, 110)]
    land.poly(pts)
    land.ellipse((110, 40, 520, 260))
    c.stamp(land, (120, 190, 100), width=4, shades=[(c.mask().ellipse((150, 60, 480, 200)), (150, 210, 120))])
    face(c, 320, 150, 1.1, "grin")
    for (x, y) in ((200, 220), (420, 230)):
        c.poly([(x - 14, y), (x, y - 16), (x + 14, y)], fill=(220, 80, 70), outline=OUTLINE, width=2)
        c.rect((x - 10, y, x + 10, y + 16), fill=(255, 250, 236), outline=OUTLINE, width=2)
    for (x, y) in ((250, 420), (360, 470)):
        c.poly([(x - 30, y), (x + 30, y), (x + 20, y + 16), (x - 20, y + 16)], fill=(250, 250, 250),
               outline=OUTLINE, width=2)
        c.line([(x, y), (x, y - 40)], OUTLINE, 3)
        c.poly([(x, y - 40), (x + 26, y - 8), (x, y - 8)], fill=(250, 236, 200), outline=OUTLINE, width=2)
    return c.image()


def sigma():
    c = Canvas(SIZE, SIZE, 3)
    blue = (70, 110, 210)
    c.ellipse((150, 550, 450, 590), fill=(0, 0, 0, 60))
    mk = c.mask().poly([(130, 70), (470, 70), (480, 170), (430, 170), (420, 140), (260, 140), (370, 300), (260, 460),
                        (430, 460), (440, 420), (490, 420), (470, 540), (120, 540), (270, 300), (120, 90)])
    c.stamp(mk, blue, width=5, shades=[(c.mask().poly([(120, 480), (490, 480), (490, 560), (120, 560)]),
                                        shade(blue, 0.8))])
    c.stamp(c.mask().circle(236, 300, 70), (210, 224, 250), width=4)
    face(c, 236, 290, 0.95, "smirk")
    for (x0, y0, x1, y1) in ((300, 260, 420, 230), (300, 340, 410, 380)):
        c.line([(x0, y0), (x1, y1)], OUTLINE, 14)
        c.line([(x0, y0), (x1, y1)], blue, 8)
        c.circle(x1, y1, 16, fill=(255, 255, 255), outline=OUTLINE, width=3)
    return aura(c.image(), (150, 170, 240))


OPPONENTS = {
    "Dragon": dragon, "Daizo": lambda: person(PEOPLE["Daizo"]), "Dazai": lambda: person(PEOPLE["Dazai"]),
    "Integral": integral, "Dyio": lambda: person(PEOPLE["Dyio"]), "Jube": lambda: person(PEOPLE["Jube"]),
    "Green": lambda: paprika((96, 180, 80)), "Red": lambda: paprika((226, 60, 56)),
    "Yellow": lambda: paprika((246, 196, 50)), "Izac": lambda: person(PEOPLE["Izac"]), "Swim": swimmy,
    "Dogma": dogma, "Rias": rias, "Sigma": sigma,
}


# -- special moves -----------------------------------------------------------------------

KILLS = {
    "Kotyo": ("胡蝶の夢", (236, 96, 96), "butterfly"),
    "Napia": ("ネイピアの骨", (86, 140, 236), "rods"),
    "Subjunctive": ("Subjunctive-mood", (160, 110, 220), "if"),
    "Maxwell": ("マクスウェルの悪魔", (90, 190, 110), "devil"),
    "World": ("世界史の仕返し", (240, 176, 50), "globe"),
}


def kill_icon(c, kind, x, y, col):
    c.circle(x, y, 36, fill=(255, 255, 255), outline=shade(col, 0.6), width=3)
    if kind == "butterfly":
        for sgn in (-1, 1):
            c.ellipse((x + sgn * 4 - (26 if sgn < 0 else 0), y - 24, x + sgn * 4 + (26 if sgn > 0 else 0), y + 2),
                      fill=(250, 170, 200), outline=OUTLINE, width=2)
            c.ellipse((x + sgn * 4 - (18 if sgn < 0 else 0), y, x + sgn * 4 + (18 if sgn > 0 else 0), y + 20),
                      fill=(200, 170, 250), outline=OUTLINE, width=2)
        c.line([(x, y - 18), (x, y + 20)], OUTLINE, 4)
    elif kind == "rods":
        for k in range(4):
            rx = x - 24 + k * 14
            c.rect((rx, y - 24 + (k % 2) * 4, rx + 11, y + 24), fill=(250, 240, 210), outline=OUTLINE, width=2)
            c.text((rx + 5.5, y - 8), str(k + 3), 11, OUTLINE, anchor="mm")
            c.text((rx + 5.5, y + 10), str((k + 3) * 2 % 10), 11, OUTLINE, anchor="mm")
    elif kind == "if":
        c.text((x, y + 2), "If", 40, shade(col, 0.6), anchor="mm", stroke=1, stroke_fill=shade(col, 0.6))
    elif kind == "devil":
        c.circle(x, y + 4, 22, fill=(120, 90, 160), outline=OUTLINE, width=2)
        for sgn in (-1, 1):
            c.poly([(x + sgn * 10, y - 14), (x + sgn * 22, y - 32), (x + sgn * 20, y - 8)], fill=(120, 90, 160),
                   outline=OUTLINE, width=2)
        for sgn in (-1, 1):
            c.circle(x + sgn * 8, y, 5, fill=(255, 230, 100))
        c.arc((x - 10, y + 4, x + 10, y + 18), 10, 170, OUTLINE, 2.5)
    elif kind == "globe":
        c.circle(x, y, 26, fill=(110, 180, 236), outline=OUTLINE, width=2)
        c.poly([(x - 16, y - 14), (x + 2, y - 20), (x + 6, y - 4), (x - 8, y + 6)], fill=(110, 190, 100))
        c.poly([(x + 8, y + 4), (x + 20, y + 2), (x + 14, y + 18)], fill=(110, 190, 100))
        c.arc((x - 26, y - 10, x + 26, y + 10), 0, 360, (255, 255, 255), 1.5)


def kill_button(key):
    label, col, kind = KILLS[key]
    w, h = 400, 100
    img = button_face(w, h, base=mix(col, (255, 255, 255), 0.72), rim=col)
    c = Canvas(w, h, 4)
    kill_icon(c, kind, 52, 46, col)
    size = 34 if len(label) <= 7 else 30
    if key == "Subjunctive":
        size = 30
    c.text((232, 46), label, size, shade(col, 0.45), anchor="mm", stroke=2, stroke_fill=(255, 255, 255))
    img.alpha_composite(c.image())
    return img


# -- food items ----------------------------------------------------------------------------

def item_canvas():
    c = Canvas(256, 256, 4)
    c.ellipse((40, 206, 216, 240), fill=(0, 0, 0, 50))
    return c


def onigiri():
    c = item_canvas()
    c.stamp(c.mask().poly([(128, 30), (222, 196), (34, 196)]).circle(128, 62, 34).circle(190, 180, 30)
            .circle(66, 180, 30), (255, 255, 255), width=4)
    c.stamp(c.mask().rrect((92, 140, 164, 214), 6), (40, 56, 50), width=3)
    for k in range(5):
        c.circle(100 + k * 14, 100 + (k % 2) * 8, 4, fill=(236, 236, 236))
    return c.image()


def pan():
    c = item_canvas()
    col = (222, 160, 80)
    c.stamp(c.mask().ellipse((30, 70, 226, 220)), col, width=4,
            shades=[(c.mask().ellipse((30, 150, 226, 226)), shade(col, 0.85))])
    c.stamp(c.mask().ellipse((50, 76, 206, 180)), (244, 210, 120), width=3)
    for k in range(-2, 3):
        c.line([(128 + k * 30 - 30, 90), (128 + k * 30 + 30, 170)], (226, 180, 90), 3)
        c.line([(128 + k * 30 + 30, 90), (128 + k * 30 - 30, 170)], (226, 180, 90), 3)
    return c.image()


def bowl(c, col=(200, 60, 50)):
    c.stamp(c.mask().poly(
        [(24, 120)] + [(128 + 104 * math.cos(math.radians(a)), 120 + 96 * math.sin(math.radians(a)))
                       for a in range(0, 181, 10)]), col, width=4,
        shades=[(c.mask().rect((0, 190, 256, 256)), shade(col, 0.8))])
    c.stamp(c.mask().rrect((90, 206, 166, 226), 6), shade(col, 0.7), width=3)
    for k in range(6):
        c.line([(50 + k * 32, 150), (60 + k * 32, 170)], (250, 220, 200), 3)


def katudon():
    c = item_canvas()
    c.stamp(c.mask().ellipse((24, 80, 232, 150)), (250, 250, 246), width=4)
    c.stamp(c.mask().ellipse((40, 70, 216, 130)), (250, 222, 120), width=3)
    for k in range(4):
        x = 56 + k * 38
        c.stamp(c.mask().rrect((x, 64, x + 34, 118), 6), (210, 150, 70), width=2.5,
                shades=[(c.mask().rect((x, 64, x + 34, 74)), (240, 196, 110))])
    c.stamp(c.mask().ellipse((90, 60, 150, 96)), (255, 250, 236), width=2.5)
    c.circle(120, 78, 12, fill=(250, 190, 50))
    c.poly([(150, 70), (170, 60), (176, 74)], fill=(90, 170, 80))
    bowl(c)
    return c.image()


def choco():
    c = item_canvas()
    c.stamp(c.mask().rrect((48, 40, 208, 210), 10), (110, 62, 40), width=4)
    for i in range(3):
        for j in range(2):
            c.rrect((62 + j * 70, 52 + i * 40, 124 + j * 70, 86 + i * 40), 4, fill=(140, 84, 56),
                    outline=(90, 50, 30), width=2)
    c.stamp(c.mask().rect((44, 150, 212, 216)), (220, 50, 60), width=4)
    c.text((128, 184), "CHOCO", 26, (255, 240, 200), anchor="mm")
    return c.image()


def gum():
    c = item_canvas()
    for k, col in enumerate(((120, 210, 190), (250, 250, 250), (120, 210, 190))):
        x = 60 + k * 22
        c.stamp(c.mask().rrect((x, 60 - k * 10, x + 60, 200 - k * 10), 8), col, width=3)
    c.stamp(c.mask().rrect((40, 110, 216, 210), 12), (60, 170, 150), width=4)
    c.text((128, 160), "GUM", 40, (255, 255, 255), anchor="mm", stroke=2, stroke_fill=(30, 110, 100))
    return c.image()


def ramen():
    c = item_canvas()
    c.stamp(c.mask().ellipse((24, 80, 232, 150)), (236, 190, 110), width=4)
    for k in range(7):
        c.arc((40 + k * 20, 92, 100 + k * 20, 132), 180, 360, (250, 226, 140), 4)
    c.stamp(c.mask().circle(160, 102, 22), (255, 250, 240), width=2.5)
    c.arc((146, 90, 174, 114), 0, 300, (240, 120, 150), 3)
    c.stamp(c.mask().ellipse((70, 88, 120, 118)), (255, 250, 236), width=2.5)
    c.circle(95, 103, 10, fill=(250, 180, 40))
    c.stamp(c.mask().rect((180, 80, 200, 116)), (40, 60, 50), width=2)
    c.line([(150, 30), (230, 110)], (160, 110, 60), 8)
    c.line([(170, 24), (240, 98)], (160, 110, 60), 8)
    bowl(c, (200, 60, 50))
    return c.image()


def chahan():
    c = item_canvas()
    c.stamp(c.mask().ellipse((20, 150, 236, 222)), (250, 250, 252), width=4,
            shades=[(c.mask().ellipse((50, 162, 206, 206)), (230, 236, 244))])
    c.stamp(c.mask().ellipse((50, 70, 206, 196)),
            (244, 206, 110), width=4)
    import random
    r = random.Random(7)
    for _ in range(60):
        x, y = r.uniform(70, 190), r.uniform(84, 176)
        if (x - 128) ** 2 / 78 ** 2 + (y - 133) ** 2 / 63 ** 2 > 0.8:
            continue
        c.circle(x, y, r.uniform(3, 5), fill=r.choice([(255, 236, 170), (230, 100, 80), (110, 180, 90),
                                                       (250, 220, 120)]))
    c.line([(170, 150), (230, 60)], (200, 200, 210), 8)
    c.ellipse((206, 40, 240, 76), fill=(210, 210, 220), outline=OUTLINE, width=2)
    return c.image()


def susi():
    c = item_canvas()
    c.stamp(c.mask().rrect((20, 150, 236, 200), 8), (200, 150, 96), width=4)
    for x, fish in ((70, (250, 140, 100)), (186, (220, 60, 70))):
        c.stamp(c.mask().ellipse((x - 50, 100, x + 50, 166)), (255, 255, 255), width=3)
        c.stamp(c.mask().ellipse((x - 56, 78, x + 56, 136)), fish, width=3,
                shades=[(c.mask().ellipse((x - 40, 84, x, 110)), shade(fish, 1.25))])
        if fish[1] > 100:
            for k in range(3):
                c.line([(x - 30 + k * 24, 86), (x - 20 + k * 24, 128)], (255, 220, 200), 3)
    return c.image()


def monster_can():
    c = item_canvas()
    c.stamp(c.mask().rrect((70, 24, 186, 226), 16), (40, 42, 50), width=4,
            shades=[(c.mask().rect((70, 24, 100, 226)), (70, 72, 84))])
    c.stamp(c.mask().rrect((78, 14, 178, 36), 8), (200, 204, 214), width=3)
    star = []
    for k in range(10):
        a = math.radians(-90 + k * 36)
        rr = 40 if k % 2 == 0 else 18
        star.append((128 + rr * math.cos(a), 110 + rr * math.sin(a)))
    c.poly(star, fill=(140, 230, 90), outline=OUTLINE, width=3)
    c.line([(92, 150), (164, 70)], (240, 70, 70), 8)
    c.text((128, 178), "NON", 26, (255, 255, 255), anchor="mm")
    c.text((128, 204), "STAR", 22, (140, 230, 90), anchor="mm")
    return c.image()


ITEMS = {"onigiri": onigiri, "pan": pan, "katudon": katudon, "choco": choco, "gum": gum, "ramen": ramen,
         "chahan": chahan, "susi": susi, "monster": monster_can}


def build(out):
    for name, fn in OPPONENTS.items():
        if out.wanted("Opponents/" + name):
            out.png("Opponents/" + name, fn(), palette=True)
    for key in KILLS:
        if out.wanted("Kill/" + key):
            out.png("Kill/" + key, kill_button(key))
    for name, fn in ITEMS.items():
        if out.wanted("Items/" + name):
            out.png("Items/" + name, fn(), palette=True)
