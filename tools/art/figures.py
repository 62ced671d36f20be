"""Standing figures and dictionary portraits of the characters.

A figure is drawn in a 520 x 760 box (2x of 260 x 380 points), feet at the bottom, the head
and eyes turned a little to the right. Every look is a `Look` record; the drawing code is shared.
"""
import math
from dataclasses import dataclass, field

from PIL import Image, ImageChops

from .common import Canvas, OUTLINE, mix, rgba, shade
from .palette import NAVY

W, H = 520, 760
CX = 270            # body centre line
HX, HY = 272, 148   # head centre
LINE = 3.2          # outline width of the figures

SKIN_LIGHT = (255, 228, 206)
SKIN = (250, 214, 186)
SKIN_TAN = (226, 176, 134)
SKIN_DARK = (150, 98, 66)

BLACK_GAKURAN = (34, 36, 52)
NAVY_GAKURAN = (36, 48, 92)


@dataclass
class Look:
    name: str
    female: bool
    hair: tuple
    style: str
    skin: tuple = SKIN
    iris: tuple = (96, 64, 44)
    eyes: str = "round"        # round, sharp, sleepy, happy, small
    mouth: str = "smile"       # smile, grin, calm, open, smirk, frown
    brows: str = "normal"      # normal, up, angry, worried, thick
    jacket: tuple = BLACK_GAKURAN   # boys: gakuran; girls: sailor collar
    shirt: tuple = (255, 255, 255)  # boys: the shirt under an open jacket; girls: the blouse
    scarf: tuple = (214, 62, 74)
    skirt: tuple = None
    socks: tuple = (40, 44, 70)
    shoes: tuple = (92, 58, 40)
    open_jacket: bool = False
    suit: bool = False
    acc: tuple = ()
    scale: float = 1.0
    build: float = 1.0
    blush: bool = False
    backdrop: tuple = (200, 220, 240)
    tired: bool = False


class Figure:
    """Draws one Look onto a canvas; coordinates are those of the 520 x 760 box."""

    def __init__(self, look, canvas):
        self.k = look
        self.c = canvas
        s = look.scale
        self.sx = s
        self.sy = s

    # -- coordinate helpers -------------------------------------------------
    def T(self, x, y):
        return (CX + (x - CX) * self.sx, H - (H - y) * self.sy)

    def B(self, x, y):
        """Body point: widened by the build around the centre line."""
        return self.T(CX + (x - CX) * self.k.build, y)

    def tp(self, pts, body=False):
        f = self.B if body else self.T
        return [f(x, y) for x, y in pts]

    def tbox(self, box, body=False):
        if len(box) == 2:
            box = (box[0][0], box[0][1], box[1][0], box[1][1])
        (x0, y0), (x1, y1) = self.tp([(box[0], box[1]), (box[2], box[3])], body)
        return (x0, y0, x1, y1)

    def m(self):
        return self.c.mask()

    def part(self, shapes, fill, shades=(), width=LINE, body=False, outline=OUTLINE):
        mk = self.m()
        for sh in shapes:
            self._add(mk, sh, body)
        sm = []
        for shapes2, col in shades:
            m2 = self.m()
            for sh in shapes2:
                self._add(m2, sh, body)
            sm.append((m2, col))
        self.c.stamp(mk, fill, outline=outline, width=width, shades=sm)
        return mk

    def _add(self, mk, sh, body):
        kind = sh[0]
        s = self.sx
        if kind == "poly":
            mk.poly(self.tp(sh[1], body))
        elif kind == "ellipse":
            mk.ellipse(self.tbox(sh[1], body))
        elif kind == "line":
            mk.line(self.tp(sh[1], body), sh[2] * s * (self.k.build if body else 1))
        elif kind == "rect":
            mk.rect(self.tbox(sh[1], body))
        elif kind == "rrect":
            mk.rrect(self.tbox(sh[1], body), sh[2] * s)
        elif kind == "mask":
            mk.im.paste(255, (0, 0), sh[1].im)

    def stroke(self, pts, col, width, body=False):
        self.c.line(self.tp(pts, body), col, width * self.sx)

    # -- the whole figure -----------------------------------------------------
    def draw(self):
        k = self.k
        self.back_hair()
        if k.female:
            self.legs_girl()
            self.skirt()
        else:
            self.legs_boy()
        self.neck()
        if k.suit:
            self.torso_suit()
        elif k.female:
            self.torso_sailor()
        else:
            self.torso_gakuran()
        self.arms()
        self.head()

    # -- body -----------------------------------------------------------------
    def neck(self):
        k = self.k
        self.part([("poly", [(252, 220), (292, 220), (294, 272), (250, 272)])], k.skin,
                  shades=[([("poly", [(240, 214), (300, 214), (300, 246), (240, 238)])], shade(k.skin, 0.88))])

    def legs_boy(self):
        k = self.k
        col = shade(k.jacket, 1.04) if not k.suit else k.jacket
        for x1 in (222, 318):
            self.part([("poly", [(x1 - 26, 718), (x1 + 20, 712), (x1 + 44, 728), (x1 + 46, 752), (x1 - 28, 752)])],
                      k.shoes, shades=[([("poly", [(x1 - 30, 744), (x1 + 50, 744), (x1 + 50, 760),
                                                   (x1 - 30, 760)])], shade(k.shoes, 0.7))], body=True)
        legs = [("line", [(234, 480), (224, 716)], 58), ("line", [(306, 480), (316, 716)], 58),
                ("poly", [(196, 462), (344, 462), (338, 560), (202, 560)])]
        self.part(legs, col, shades=[([("poly", [(262, 540), (276, 540), (280, 720), (258, 720)])],
                                      shade(col, 0.8))], body=True)
        self.stroke([(270, 540), (270, 700)], shade(col, 0.6), 2, body=True)

    def legs_girl(self):
        k = self.k
        for (x0, x1) in ((238, 230), (302, 310)):
            self.part([("line", [(x0, 560), (x1, 706)], 40)], k.skin,
                      shades=[([("poly", [(x0 - 30, 560), (x0 + 40, 560), (x0 + 40, 590), (x0 - 30, 585)])],
                               shade(k.skin, 0.9))], body=True)
        for x1 in (230, 310):
            self.part([("line", [(x1 + 1, 644), (x1, 712)], 43)], k.socks, body=True)
            self.stroke([(x1 - 19, 652), (x1 + 20, 652)], shade(k.socks, 1.35), 3, body=True)
        for x1 in (230, 310):
            self.part([("poly", [(x1 - 24, 716), (x1 + 16, 708), (x1 + 40, 724), (x1 + 42, 750),
                                 (x1 - 26, 750)])], k.shoes,
                      shades=[([("poly", [(x1 - 30, 742), (x1 + 50, 742), (x1 + 50, 760), (x1 - 30, 760)])],
                               shade(k.shoes, 0.7))], body=True)

    def skirt(self):
        k = self.k
        col = k.skirt or k.jacket
        sk = [("poly", [(206, 424), (334, 424), (368, 574), (172, 574)])]
        self.part(sk, col, shades=[([("poly", [(160, 560), (380, 560), (380, 580), (160, 580)])],
                                    shade(col, 0.82))], body=True)
        for i in range(1, 8):
            t = i / 8
            top = 206 + (334 - 206) * t
            bot = 172 + (368 - 172) * t
            self.stroke([(top, 432), (bot, 568)], shade(col, 0.7), 2.2, body=True)

    def torso_gakuran(self):
        k = self.k
        j = k.jacket
        body = [("poly", [(186, 280), (206, 260), (250, 252), (292, 252), (336, 260), (356, 280),
                          (352, 476), (190, 476)])]
        self.part(body, j, shades=[([("poly", [(180, 430), (360, 430), (360, 480), (180, 480)])],
                                    shade(j, 0.8)),
                                   ([("poly", [(300, 262), (360, 280), (360, 480), (322, 480)])],
                                    shade(j, 0.9))], body=True)
        if k.open_jacket:
            self.part([("poly", [(246, 262), (300, 262), (296, 474), (250, 474)])], k.shirt,
                      shades=[([("poly", [(246, 262), (300, 262), (300, 290), (246, 280)])],
                               shade(k.shirt, 0.86))], body=True)
            # lapels fall open on both sides of the shirt
            self.part([("poly", [(244, 258), (258, 258), (254, 474), (236, 474)])], shade(j, 1.15),
                      body=True, width=2.4)
            self.part([("poly", [(288, 258), (302, 258), (310, 474), (292, 474)])], shade(j, 1.15),
                      body=True, width=2.4)
            self.part([("rrect", ((240, 236), (304, 262)), 6)], j, body=True)
        else:
            self.stroke([(276, 268), (278, 472)], shade(j, 0.55), 2.4, body=True)
            for i in range(5):
                y = 290 + i * 40
                self.part([("ellipse", (283 - 6, y - 6, 283 + 6, y + 6))], (236, 196, 92), width=1.6, body=True)
                self.c.circle(*self.B(281, y - 2), 1.8 * self.sx, fill=(255, 240, 190))
            self.part([("rrect", ((240, 234), (304, 266)), 6)], j, body=True)
            self.stroke([(244, 238), (300, 238)], (240, 240, 245), 3, body=True)
        self.stroke([(300, 246), (300, 262)], (236, 196, 92), 3, body=True)   # collar badge

    def torso_sailor(self):
        k = self.k
        bl = k.shirt
        body = [("poly", [(198, 280), (214, 262), (252, 254), (292, 254), (326, 262), (344, 280),
                          (336, 442), (206, 442)])]
        self.part(body, bl, shades=[([("poly", [(300, 300), (350, 280), (350, 445), (316, 445)])],
                                     shade(bl, 0.92))], body=True)
        col = k.jacket
        collar = [("poly", [(200, 276), (216, 258), (250, 250), (272, 330), (294, 250), (326, 258),
                            (342, 276), (334, 300), (304, 292), (272, 352), (240, 292), (208, 300)])]
        self.part(collar, col, body=True)
        for off in (0, 7):
            self.stroke([(212, 292 - off * 0.4), (238, 286 - off), (272, 342 - off * 1.6),
                         (306, 286 - off), (332, 292 - off * 0.4)], (250, 250, 250), 2.2, body=True)
        # scarf bow at the point of the collar
        sc = k.scarf
        self.part([("poly", [(272, 344), (236, 326), (238, 364)]),
                   ("poly", [(272, 344), (308, 326), (306, 364)])], sc, body=True, width=2.6,
                  shades=[([("poly", [(230, 350), (320, 350), (320, 370), (230, 370)])], shade(sc, 0.8))])
        self.part([("poly", [(266, 348), (278, 348), (290, 404), (272, 396), (256, 406)])], sc,
                  body=True, width=2.6)
        self.part([("ellipse", (262, 334, 282, 356))], shade(sc, 0.9), body=True, width=2.6)

    def torso_suit(self):
        k = self.k
        j = k.jacket
        body = [("poly", [(184, 280), (206, 260), (250, 252), (292, 252), (336, 260), (358, 280),
                          (354, 480), (188, 480)])]
        self.part(body, j, shades=[([("poly", [(304, 262), (360, 282), (360, 482), (324, 482)])],
                                    shade(j, 0.88))], body=True)
        self.part([("poly", [(244, 256), (300, 256), (274, 380)])], (248, 248, 250), body=True, width=2.4)
        self.part([("poly", [(266, 270), (282, 270), (286, 350), (274, 366), (262, 350)]),
                   ("poly", [(264, 258), (284, 258), (282, 272), (266, 272)])], k.scarf, body=True, width=2.2)
        self.part([("poly", [(240, 254), (256, 262), (270, 380), (230, 300)])], shade(j, 1.12), body=True,
                  width=2.4)
        self.part([("poly", [(304, 254), (288, 262), (278, 380), (314, 300)])], shade(j, 1.12), body=True,
                  width=2.4)
        for y in (400, 440):
            self.part([("ellipse", (270, y - 5, 280, y + 5))], shade(j, 0.6), width=1.5, body=True)

    def arms(self):
        k = self.k
        sleeve = k.jacket if not k.female else k.shirt
        for (sx, sy, wx, wy) in ((194, 284, 176, 448), (348, 284, 366, 448)):
            self.part([("line", [(sx, sy), (wx, wy - 16)], 40)], sleeve,
                      shades=[([("poly", [(wx - 30, wy - 40), (wx + 30, wy - 40), (wx + 30, wy), (wx - 30, wy)])],
                               shade(sleeve, 0.85))], body=True)
            cuff = k.jacket if k.female else shade(k.jacket, 0.75)
            self.part([("line", [(wx + (sx - wx) * 0.06, wy - 24), (wx, wy - 10)], 42)], cuff, body=True, width=2.6)
            if k.female:
                self.stroke([(wx - 19, wy - 22), (wx + 19, wy - 22)], (250, 250, 250), 2, body=True)
            hx = wx + (4 if wx > CX else -4)
            self.part([("ellipse", (hx - 18, wy - 14, hx + 18, wy + 30))], k.skin, body=True)

    # -- head -----------------------------------------------------------------
    def head(self):
        k = self.k
        if k.tired:
            # the exhausted student hangs his head: draw it apart and tip it forward
            main = self.c
            self.c = main.layer()
            self._head_parts()
            ss = main.ss
            cxp, cyp = self.T(270, 262)
            rot = self.c.im.rotate(-9, resample=Image.BICUBIC, center=(cxp * ss, cyp * ss),
                                   translate=(6 * ss, 22 * ss))
            self.c = main
            main.im.alpha_composite(rot)
            self.gloom()
        else:
            self._head_parts()

    def _head_parts(self):
        k = self.k
        self.ear()
        face = self.face_mask()
        sh = self.m()
        sh.poly(self.tp([(186, 60), (356, 60), (356, 132), (186, 150)]))
        self.c.stamp(face, k.skin, width=LINE, shades=[(sh, shade(k.skin, 0.9))])
        self.face()
        self.front_hair()
        self.accessories()

    def face_mask(self):
        mk = self.m()
        mk.ellipse(self.tbox((190, 64, 352, 226)))
        mk.poly(self.tp([(191, 150), (198, 196), (224, 228), (262, 246), (288, 248), (320, 228),
                         (344, 194), (352, 150)]))
        return mk

    def ear(self):
        k = self.k
        self.part([("ellipse", (178, 148, 206, 196))], k.skin,
                  shades=[([("ellipse", (186, 158, 200, 186))], shade(k.skin, 0.86))])

    def face(self):
        k = self.k
        ey = 170
        left, right = 240, 308
        if k.blush or k.female:
            g = self.c.layer()
            for x in (left - 6, right + 4):
                g.ellipse(self.tbox((x - 20, 196, x + 20, 210)), fill=(255, 140, 150, 90))
            self.c.paste(g)
        for i, ex in enumerate((left, right)):
            self.eye(ex, ey, far=(i == 1))
        self.brow(left, ey, False)
        self.brow(right, ey, True)
        # nose
        self.stroke([(292, 192), (288, 199)], shade(k.skin, 0.7), 2.2)
        self.mouth(284, 219)
        if "freckles" in k.acc:
            for (x, y) in ((222, 196), (230, 200), (238, 195), (314, 196), (322, 200), (330, 195)):
                self.c.circle(*self.T(x, y), 1.8, fill=shade(k.skin, 0.72))
        if "bandage" in k.acc:
            self.part([("rrect", ((306, 198), (336, 212)), 4)], (250, 236, 214), width=2)
            self.stroke([(316, 200), (316, 210)], (220, 190, 160), 1.5)
            self.stroke([(326, 200), (326, 210)], (220, 190, 160), 1.5)
        if "mole" in k.acc:
            self.c.circle(*self.T(326, 204), 2.2, fill=OUTLINE)

    def eye(self, ex, ey, far):
        k = self.k
        w = (32 if k.female else 28) * (0.9 if far else 1.0)
        h = 44 if k.female else 38
        style = k.eyes
        if k.tired:
            style = "sleepy"
        if style == "happy":
            self.c.arc(self.tbox((ex - w / 2, ey - 8, ex + w / 2, ey + 18)), 200, 340, OUTLINE, 4 * self.sx)
            return
        if style == "small":
            self.c.ellipse(self.tbox((ex - 6, ey - 8, ex + 8, ey + 8)), fill=OUTLINE)
            self.c.circle(*self.T(ex + 3, ey - 3), 2, fill=(255, 255, 255))
            self.stroke([(ex - 12, ey - 16), (ex + 12, ey - 17)], OUTLINE, 3)
            return
        top = ey - h / 2
        if style == "sleepy":
            top = ey - h * 0.08
        if style == "sharp":
            top = ey - h * 0.32
        sclera = self.m()
        if style == "sharp":
            sclera.poly(self.tp([(ex - w / 2, ey - h * 0.12), (ex + w / 2, top - 4), (ex + w / 2, ey + h * 0.4),
                                 (ex - w / 2 + 4, ey + h * 0.4)]))
        else:
            sclera.ellipse(self.tbox((ex - w / 2, ey - h / 2, ex + w / 2, ey + h / 2)))
            if style == "sleepy":
                sclera.subtract(self.m().rect(self.tbox((ex - w, ey - h, ex + w, top))))
        iris = self.m().ellipse(self.tbox((ex - w * 0.36 + 3, ey - h * 0.40, ex + w * 0.36 + 3, ey + h * 0.46)))
        dark = self.m().ellipse(self.tbox((ex - w * 0.36 + 3, ey - h * 0.42, ex + w * 0.36 + 3, ey + h * 0.02)))
        pupil = self.m().ellipse(self.tbox((ex - w * 0.15 + 3, ey - h * 0.16, ex + w * 0.15 + 3, ey + h * 0.2)))
        light = self.m().ellipse(self.tbox((ex - w * 0.25 + 3, ey + h * 0.12, ex + w * 0.25 + 3, ey + h * 0.44)))
        self.c.stamp(sclera, (255, 255, 255), outline=None, width=0,
                     shades=[(iris, k.iris), (light, shade(k.iris, 1.35)), (dark, shade(k.iris, 0.7)),
                             (pupil, shade(k.iris, 0.35))])
        self.c.circle(*self.T(ex - w * 0.12 + 3, ey - h * 0.18), w * 0.12 * self.sx, fill=(255, 255, 255))
        self.c.circle(*self.T(ex + w * 0.16 + 3, ey + h * 0.18), w * 0.06 * self.sx, fill=(255, 255, 255))
        # upper lid: a thick stroke; girls get a flick at the outer corner
        lw = 5 if k.female else 4
        if style == "sharp":
            lid = [(ex - w / 2 - 1, ey - h * 0.12), (ex + w / 2 + 1, top - 4)]
        elif style == "sleepy":
            lid = [(ex - w / 2 - 1, top + 2), (ex, top - 1), (ex + w / 2 + 1, top + 2)]
        else:
            lid = [(ex - w / 2 - 1, ey - h * 0.22), (ex - w * 0.2, ey - h * 0.47), (ex + w * 0.2, ey - h * 0.49),
                   (ex + w / 2 + 1, ey - h * 0.26)]
        self.stroke(lid, OUTLINE, lw)
        if k.female and style != "sleepy":
            outer = lid[-1] if not far else lid[-1]
            self.stroke([outer, (outer[0] + 7, outer[1] - 5)], OUTLINE, 3)
        self.stroke([(ex - w * 0.25, ey + h * 0.5), (ex + w * 0.25, ey + h * 0.5)], shade(k.skin, 0.62), 2)
        if k.tired:
            self.stroke([(ex - w * 0.4, ey + h * 0.62), (ex + w * 0.35, ey + h * 0.64)], (150, 140, 190), 3)

    def brow(self, ex, ey, far):
        k = self.k
        col = shade(k.hair, 0.7)
        y = ey - 34
        style = "worried" if k.tired else k.brows
        wdt = 6 if style == "thick" else 3.6
        if style == "angry":
            pts = [(ex - 14, y - 4), (ex + 14, y + 4)] if not far else [(ex - 14, y + 4), (ex + 14, y - 4)]
        elif style == "worried":
            pts = [(ex - 14, y + 3), (ex + 14, y - 4)] if not far else [(ex - 14, y - 4), (ex + 14, y + 3)]
        elif style == "up":
            pts = [(ex - 14, y), (ex, y - 6), (ex + 14, y - 2)]
        else:
            pts = [(ex - 14, y + 1), (ex, y - 3), (ex + 14, y)]
        self.stroke(pts, col, wdt)

    def mouth(self, mx, my):
        k = self.k
        style = "frown" if k.tired else k.mouth
        if style == "grin":
            self.part([("poly", [(mx - 18, my - 5), (mx + 18, my - 5), (mx + 10, my + 11), (mx - 8, my + 11)])],
                      (168, 60, 72), width=2.4,
                      shades=[([("rect", ((mx - 20, my - 8), (mx + 20, my - 1)))], (255, 255, 255)),
                              ([("ellipse", (mx - 8, my + 2, mx + 10, my + 16))], (236, 120, 130))])
        elif style == "open":
            self.part([("ellipse", (mx - 8, my - 6, mx + 8, my + 9))], (168, 60, 72), width=2.4,
                      shades=[([("ellipse", (mx - 6, my + 1, mx + 6, my + 12))], (236, 120, 130))])
        elif style == "calm":
            self.stroke([(mx - 8, my), (mx + 8, my)], OUTLINE, 3)
        elif style == "smirk":
            self.stroke([(mx - 10, my + 1), (mx + 4, my + 2), (mx + 13, my - 4)], OUTLINE, 3)
        elif style == "frown":
            self.stroke([(mx - 10, my + 4), (mx, my - 1), (mx + 10, my + 4)], OUTLINE, 3)
        else:
            self.stroke([(mx - 12, my - 2), (mx - 4, my + 4), (mx + 6, my + 4), (mx + 13, my - 3)], OUTLINE, 3)

    # -- hair -----------------------------------------------------------------
    def hair_part(self, mk, extra_shade=None):
        k = self.k
        hl = self.m()
        # a band of shine across the crown with a zigzag lower edge, as in cel-shaded hair
        cx, cy = HX, 130
        outer, inner = [], []
        for i in range(13):
            a = math.radians(-150 + i * 9.5)
            r0 = 62 if i % 2 else 72
            outer.append((cx + 80 * math.cos(a), cy + 78 * math.sin(a)))
            inner.append((cx + r0 * math.cos(a), cy + (r0 - 2) * math.sin(a)))
        hl.poly(self.tp(outer + inner[::-1]))
        top = self.m().ellipse(self.tbox((HX - 76, 58, HX + 76, 140)))
        hl = hl.intersect(top)
        shades = [(hl, mix(k.hair, (235, 240, 255), 0.28))]
        if extra_shade is not None:
            shades.insert(0, (extra_shade, shade(k.hair, 0.8)))
        self.c.stamp(mk, k.hair, width=LINE, shades=shades)

    def back_hair(self):
        k = self.k
        st = k.style
        col = shade(k.hair, 0.86)
        shapes = []
        if st in ("long", "wavy"):
            bottom = 430 if st == "long" else 400
            pts = [(HX - 92, 120), (HX - 100, 260), (HX - 104, bottom)]
            n = 7
            for i in range(n + 1):
                x = HX - 104 + 208 * i / n
                pts.append((x, bottom + (14 if i % 2 else 0) * (1 if st == "wavy" else 0.5)))
            pts += [(HX + 104, bottom), (HX + 100, 260), (HX + 92, 120)]
            shapes.append(("poly", pts))
            shapes.append(("ellipse", (HX - 94, 52, HX + 94, 230)))
        elif st == "bob":
            shapes.append(("ellipse", (HX - 98, 50, HX + 98, 250)))
            shapes.append(("poly", [(HX - 96, 150), (HX - 92, 262), (HX + 92, 262), (HX + 96, 150)]))
        elif st in ("ponytail", "lowtail"):
            y0 = 96 if st == "ponytail" else 180
            shapes.append(("poly", [(HX - 78, y0 - 10), (HX - 120, y0 + 50), (HX - 132, y0 + 150),
                                    (HX - 118, y0 + 240), (HX - 96, y0 + 160), (HX - 64, y0 + 40)]))
        elif st == "twintails":
            for sgn in (-1, 1):
                x = HX + sgn * 86
                shapes.append(("poly", [(x, 104), (x + sgn * 40, 150), (x + sgn * 50, 250), (x + sgn * 44, 360),
                                        (x + sgn * 30, 400), (x + sgn * 22, 300), (x + sgn * 10, 180)]))
        elif st == "sidetail":
            shapes.append(("poly", [(HX + 74, 90), (HX + 130, 150), (HX + 142, 260), (HX + 118, 360),
                                    (HX + 102, 250), (HX + 70, 150)]))
        elif st == "bun":
            shapes.append(("ellipse", (HX - 80, 30, HX - 24, 86)))
        elif st == "braid":
            pass
        elif st == "curly":
            shapes.append(("ellipse", (HX - 104, 34, HX + 104, 210)))
        if shapes:
            self.part(shapes, col, shades=[([("poly", [(HX - 140, 300), (HX + 140, 300), (HX + 140, 460), (HX - 140, 460)])],
                                             shade(col, 0.88))])
        if st in ("ponytail", "twintails", "sidetail", "lowtail"):
            ties = {"ponytail": [(HX - 84, 100)], "lowtail": [(HX - 82, 186)],
                    "twintails": [(HX - 88, 112), (HX + 88, 112)], "sidetail": [(HX + 82, 100)]}[st]
            tie = k.scarf if k.female else (60, 60, 80)
            for (x, y) in ties:
                self.part([("ellipse", (x - 12, y - 12, x + 12, y + 12))], tie, width=2.4)

    def front_hair(self):
        k = self.k
        st = k.style
        pad = {"spiky": 14, "buzz": 3, "curly": 18, "bob": 12, "messy": 12}.get(st, 9)
        crown = self.m().ellipse(self.tbox((190 - pad, 62 - pad - 2, 352 + pad, 226 + pad * 0.4)))
        # the opening of the face below the fringe
        window = self.m()
        fringe = self.fringe(st)
        window.poly(self.tp([(197, 420), (197, fringe[0][1])] + fringe + [(348, fringe[-1][1]), (348, 420)]))
        if st == "buzz":
            window = self.m().poly(self.tp([(196, 420), (196, 130), (230, 112), (272, 104), (320, 110), (348, 130),
                                            (348, 420)]))
        crown.subtract(window)
        extra = []
        if st in ("long", "wavy", "straight"):
            extra += [("poly", [(190, 120), (206, 160), (212, 300), (182, 330), (176, 200)]),
                      ("poly", [(352, 120), (340, 160), (334, 300), (364, 330), (368, 200)])]
        elif st == "bob":
            extra += [("poly", [(186, 110), (206, 150), (214, 250), (180, 262)]),
                      ("poly", [(356, 110), (338, 150), (330, 250), (364, 262)])]
        elif st in ("twintails", "ponytail", "sidetail", "bun", "braid"):
            extra += [("poly", [(190, 120), (206, 150), (210, 226), (188, 236), (182, 180)]),
                      ("poly", [(352, 120), (342, 150), (336, 226), (358, 236), (362, 180)])]
        elif st == "prince":
            extra += [("poly", [(188, 120), (206, 150), (208, 236), (186, 246)]),
                      ("poly", [(354, 120), (340, 150), (338, 236), (360, 246)])]
        elif st == "lowtail":
            extra += [("poly", [(352, 120), (340, 150), (336, 226), (356, 232)])]
        elif st == "spiky":
            for (a, ln) in ((-160, 30), (-130, 38), (-100, 40), (-70, 42), (-40, 38), (-12, 28), (170, 22)):
                r = 86
                ra = math.radians(a)
                bx, by = HX + r * math.cos(ra), 140 + r * math.sin(ra)
                tx, ty = HX + (r + ln) * math.cos(ra + 0.18), 140 + (r + ln) * math.sin(ra + 0.18)
                pa, pb = math.radians(a - 14), math.radians(a + 14)
                extra.append(("poly", [(HX + r * math.cos(pa), 140 + r * math.sin(pa)), (tx, ty),
                                       (HX + r * math.cos(pb), 140 + r * math.sin(pb)), (HX, 140)]))
        elif st == "messy":
            for (a, ln) in ((-150, 20), (-115, 26), (-75, 22), (-40, 24), (-8, 16)):
                r = 84
                ra = math.radians(a)
                tx, ty = HX + (r + ln) * math.cos(ra + 0.25), 140 + (r + ln) * math.sin(ra + 0.25)
                pa, pb = math.radians(a - 16), math.radians(a + 16)
                extra.append(("poly", [(HX + r * math.cos(pa), 140 + r * math.sin(pa)), (tx, ty),
                                       (HX + r * math.cos(pb), 140 + r * math.sin(pb)), (HX, 140)]))
        elif st == "curly":
            for i in range(11):
                a = math.radians(-190 + i * 20)
                extra.append(("ellipse", (HX + 92 * math.cos(a) - 26, 132 + 86 * math.sin(a) - 26,
                                          HX + 92 * math.cos(a) + 26, 132 + 86 * math.sin(a) + 26)))
        if "ahoge" in k.acc:
            extra.append(("poly", [(272, 60), (300, 20), (318, 26), (290, 40), (286, 62)]))
        mk = crown
        for sh in extra:
            self._add(mk, sh, False)
        if st == "braid":
            self.braid()
        under = self.m().poly(self.tp([(197, fringe[0][1] - 16)] + [(x, y - 12) for x, y in fringe] +
                                      [(348, fringe[-1][1] - 16), (348, 420), (197, 420)]))
        self.hair_part(mk, extra_shade=under)
        if st == "buzz":
            for i in range(26):
                a = math.radians(-170 + i * 6.4)
                x, y = HX + 70 * math.cos(a), 148 + 72 * math.sin(a)
                self.c.circle(*self.T(x, y), 1.6, fill=shade(k.hair, 0.75))

    def fringe(self, st):
        """The lower edge of the fringe, left to right: alternating tips and notches."""
        if st == "buzz":
            return [(200, 130), (348, 130)]
        if st in ("neat", "prince", "lowtail"):
            # swept to the side: long smooth locks that fall towards the right
            return [(200, 150), (214, 118), (232, 140), (246, 108), (270, 134), (286, 104), (318, 142),
                    (324, 112), (346, 154)]
        if st == "covered":
            # a long fringe that hides the far eye
            return [(200, 140), (220, 112), (236, 130), (254, 104), (280, 150), (300, 168), (330, 200),
                    (346, 206)]
        if st in ("long", "straight", "bob"):
            return [(200, 148), (212, 120), (226, 142), (244, 118), (262, 146), (280, 118), (300, 148),
                    (318, 120), (334, 146), (346, 128)]
        if st == "curly":
            return [(200, 128), (222, 112), (246, 122), (270, 108), (296, 122), (320, 110), (346, 128)]
        n = 6
        pts = []
        for i in range(n * 2 + 1):
            x = 200 + 146 * i / (n * 2)
            if i % 2:
                pts.append((x + 6, 146 + (6 if i in (5, 7) else 0)))
            else:
                pts.append((x, 114 + (i % 4) * 3))
        return pts

    def braid(self):
        k = self.k
        col = k.hair
        for i in range(6):
            y = 220 + i * 28
            x = 350 + i * 2
            self.part([("ellipse", (x - 17, y - 16, x + 17, y + 16))], col,
                      shades=[([("ellipse", (x - 16, y + 4, x + 16, y + 18))], shade(col, 0.82))], width=2.6)
        self.part([("ellipse", (350, 380, 374, 400))], k.scarf, width=2.4)
        self.part([("poly", [(352, 398), (372, 398), (376, 430), (362, 422), (348, 430)])], col, width=2.4)

    # -- accessories ----------------------------------------------------------
    # Figures carry no lettering: one that stands on the right is drawn mirrored, and letters
    # would read backwards there. Marks are shapes that look the same either way round.
    def emblem(self, x, y, r):
        """A white five-pointed star, point up, centred at figure point (x, y)."""
        pts = []
        for i in range(10):
            an = math.radians(-90 + i * 36)
            rr = r if i % 2 == 0 else r * 0.42
            pts.append((x + rr * math.cos(an), y + rr * math.sin(an)))
        self.c.poly(self.tp(pts), fill=(255, 255, 255))

    def accessories(self):
        k = self.k
        a = k.acc
        if "glasses" in a or "roundglasses" in a:
            frame = (70, 60, 80) if "glasses" in a else (150, 110, 60)
            g = self.c.layer()
            for ex in (240, 308):
                g.ellipse(self.tbox((ex - 21, 150, ex + 21, 190)), fill=(255, 255, 255, 50))
            self.c.paste(g)
            for ex in (240, 308):
                if "roundglasses" in a:
                    self.c.ellipse(self.tbox((ex - 21, 150, ex + 21, 192)), outline=frame, width=3 * self.sx)
                else:
                    self.c.rrect(self.tbox((ex - 22, 154, ex + 22, 188)), 8 * self.sx, outline=frame, width=3.4 * self.sx)
            self.stroke([(262, 168), (286, 168)], frame, 3)
            self.stroke([(218, 166), (200, 162)], frame, 3)
        if "cap" in a:
            cap = k.scarf if k.female else (40, 60, 120)
            self.part([("ellipse", (188, 44, 352, 170))], cap,
                      shades=[([("poly", [(180, 130), (360, 130), (360, 180), (180, 180)])], shade(cap, 0.8))])
            self.part([("poly", [(300, 120), (392, 124), (404, 138), (300, 142)])], shade(cap, 0.85), width=3)
            self.part([("poly", [(186, 118), (354, 118), (356, 134), (184, 134)])], (255, 255, 255), width=2.4)
            self.emblem(272, 90, 15)
        if "headband" in a:
            self.part([("poly", [(188, 104), (352, 96), (354, 114), (188, 122)])], (230, 60, 60), width=2.6)
            self.part([("poly", [(188, 110), (160, 96), (164, 130)])], (230, 60, 60), width=2.4)
        if "ribbon" in a:
            x, y = 206, 96
            col = k.scarf
            self.part([("poly", [(x, y), (x - 30, y - 20), (x - 26, y + 22)]),
                       ("poly", [(x, y), (x + 30, y - 20), (x + 26, y + 22)])], col, width=2.6)
            self.part([("ellipse", (x - 9, y - 9, x + 9, y + 9))], shade(col, 0.85), width=2.4)
        if "flower" in a:
            x, y = 322, 96
            for i in range(5):
                an = math.radians(i * 72 - 90)
                self.part([("ellipse", (x + 12 * math.cos(an) - 10, y + 12 * math.sin(an) - 10,
                                        x + 12 * math.cos(an) + 10, y + 12 * math.sin(an) + 10))],
                          (255, 196, 214), width=2)
            self.c.circle(*self.T(x, y), 6, fill=(240, 120, 150))
        if "clip" in a:
            self.part([("rrect", ((310, 104), (344, 114)), 4)], k.scarf, width=2.2)
            self.part([("rrect", ((314, 118), (348, 128)), 4)], k.scarf, width=2.2)
        if "stem" in a:
            self.part([("poly", [(316, 86), (344, 72), (352, 92), (330, 104)])], (96, 170, 90), width=2.4)
        if "panda" in a:
            x, y = 326, 96
            self.part([("ellipse", (x - 14, y - 12, x + 14, y + 14))], (255, 255, 255), width=2.4)
            for dx in (-11, 11):
                self.c.circle(*self.T(x + dx, y - 11), 5, fill=OUTLINE)
            for dx in (-5, 5):
                self.c.circle(*self.T(x + dx, y + 1), 3.4, fill=OUTLINE)
        if "hairband" in a:
            self.part([("poly", [(192, 112), (228, 78), (272, 68), (318, 76), (352, 110), (346, 116), (314, 86),
                                 (272, 78), (232, 88), (198, 118)])], k.scarf, width=2.4)
        if "headphones" in a:
            self.part([("line", [(214, 280), (270, 300), (330, 282)], 12)], (60, 64, 80), width=2.4, body=True)
            for x in (210, 332):
                self.part([("ellipse", (x - 18, 262, x + 18, 300))], (230, 90, 110), width=2.6, body=True)
        if "earring" in a:
            self.c.circle(*self.T(190, 198), 5, fill=(240, 210, 100), outline=OUTLINE, width=1.6)
        if "armband" in a:
            self.part([("line", [(192, 330), (188, 356)], 44)], (214, 52, 60), width=2.4, body=True)
            bx, by = self.B(190, 343)
            self.c.circle(bx, by, 7 * self.sx, fill=(250, 214, 90), outline=(255, 255, 255), width=1.6)
        if "hood" in a:
            self.part([("poly", [(218, 256), (326, 256), (316, 290), (228, 290)])], k.shirt, width=2.6, body=True)
            self.stroke([(256, 286), (254, 330)], (250, 250, 250), 2.4, body=True)
            self.stroke([(290, 286), (292, 330)], (250, 250, 250), 2.4, body=True)
        if "crab" in a:
            x, y = 324, 98
            self.part([("ellipse", (x - 14, y - 9, x + 14, y + 11))], (232, 84, 64), width=2.2)
            for dx in (-16, 16):
                self.part([("ellipse", (x + dx - 6, y - 16, x + dx + 6, y - 4))], (232, 84, 64), width=2)
        if "fish" in a:
            x, y = 326, 98
            self.part([("ellipse", (x - 16, y - 8, x + 10, y + 8)),
                       ("poly", [(x + 6, y), (x + 20, y - 10), (x + 20, y + 10)])], (120, 200, 230), width=2.2)
            self.c.circle(*self.T(x - 8, y - 1), 2.2, fill=OUTLINE)
        if "sparkle" in a:
            for (x, y, r) in ((392, 90, 16), (404, 140, 9), (160, 70, 10)):
                self.c.poly([self.T(x, y - r), self.T(x + r * 0.3, y - r * 0.3), self.T(x + r, y),
                             self.T(x + r * 0.3, y + r * 0.3), self.T(x, y + r), self.T(x - r * 0.3, y + r * 0.3),
                             self.T(x - r, y), self.T(x - r * 0.3, y - r * 0.3)], fill=(255, 226, 110))
        if "mustache" in a:
            self.part([("poly", [(268, 208), (284, 204), (300, 208), (306, 214), (284, 212), (262, 214)])],
                      shade(k.hair, 0.8), width=1.6)
        if "whistle" in a:
            self.stroke([(246, 262), (272, 320), (298, 262)], (230, 70, 60), 2.4, body=True)
            self.part([("rrect", ((262, 316), (286, 332)), 5)], (220, 220, 230), width=2, body=True)

    def gloom(self):
        """Lines of gloom over the exhausted student's head."""
        g = self.c.layer()
        for i, x in enumerate(range(226, 326, 16)):
            g.line([self.T(x, 100 + (i % 2) * 10), self.T(x, 150 + (i % 3) * 8)], (90, 90, 170, 150), 4)
        self.c.paste(g)
        self.part([("poly", [(360, 150), (370, 130), (380, 150)]), ("ellipse", (359, 140, 381, 164))],
                  (180, 220, 250), width=2)


LOOKS = [
    # the seven girls
    Look("Sakura", True, (246, 168, 190), "long", iris=(70, 140, 110), jacket=(40, 52, 104),
         scarf=(220, 64, 86), acc=("flower",), backdrop=(252, 214, 226)),
    Look("Yagiyama", True, (176, 96, 52), "ponytail", iris=(130, 80, 40), mouth="grin", jacket=(38, 56, 112),
         scarf=(240, 130, 40), acc=("cap", "whistle"), socks=(250, 250, 250), backdrop=(255, 224, 180)),
    Look("Nasu", True, (120, 74, 150), "bob", iris=(110, 70, 140), mouth="calm", jacket=(40, 96, 72),
         scarf=(240, 200, 70), skirt=(40, 96, 72), acc=("stem", "glasses"), backdrop=(222, 206, 240)),
    Look("Ueno", True, (42, 40, 52), "twintails", iris=(70, 60, 60), mouth="open", jacket=(38, 50, 100),
         scarf=(240, 120, 160), acc=("panda",), socks=(30, 30, 40), backdrop=(230, 230, 236)),
    Look("Echizen", True, (92, 56, 40), "wavy", iris=(120, 70, 50), eyes="sleepy", mouth="smile",
         jacket=(120, 36, 52), scarf=(250, 250, 250), skirt=(120, 36, 52), acc=("crab", "mole"),
         backdrop=(246, 206, 200)),
    Look("Kamokawa", True, (214, 170, 110), "sidetail", iris=(100, 130, 180), jacket=(90, 140, 200),
         scarf=(40, 58, 110), skirt=(60, 80, 130), acc=("clip",), socks=(250, 250, 250),
         backdrop=(206, 232, 248)),
    Look("Uozu", True, (70, 170, 180), "bob", iris=(40, 120, 150), mouth="grin", jacket=(36, 50, 96),
         scarf=(120, 200, 230), acc=("hairband", "fish"), backdrop=(200, 236, 236)),
    # the boys
    Look("Ohmoriyama", False, (40, 38, 48), "spiky", iris=(80, 60, 50), mouth="grin", brows="thick",
         open_jacket=True, shirt=(222, 60, 60), backdrop=(255, 214, 190)),
    Look("Utsunomiya", False, (130, 84, 52), "short", iris=(110, 70, 40), eyes="happy", mouth="open",
         build=1.18, backdrop=(255, 232, 180), jacket=NAVY_GAKURAN),
    Look("Asahiyama", False, (36, 34, 40), "buzz", skin=SKIN_TAN, iris=(70, 50, 40), mouth="grin",
         brows="thick", acc=("bandage",), backdrop=(214, 238, 200)),
    Look("Hakkeijima", False, (64, 110, 190), "messy", iris=(60, 100, 170), mouth="smile", jacket=NAVY_GAKURAN,
         acc=("headphones",), backdrop=(196, 226, 250)),
    Look("Seito", False, (30, 30, 44), "neat", iris=(60, 60, 80), mouth="calm", brows="up", eyes="sharp",
         acc=("glasses", "armband"), backdrop=(220, 224, 240)),
    Look("Kamo", False, (52, 110, 70), "short", iris=(60, 110, 70), mouth="smirk", acc=("ahoge",),
         jacket=NAVY_GAKURAN, backdrop=(210, 236, 210)),
    Look("Oharai", False, (36, 36, 66), "lowtail", iris=(90, 60, 120), eyes="sleepy", mouth="calm",
         skin=SKIN_LIGHT, backdrop=(236, 220, 246)),
    Look("Sandwich", False, (236, 196, 96), "messy", iris=(140, 100, 40), mouth="grin", acc=("headband",),
         backdrop=(255, 240, 190)),
    Look("Kiryu", False, (214, 216, 226), "spiky", iris=(170, 40, 50), eyes="sharp", mouth="smirk",
         brows="angry", open_jacket=True, shirt=(120, 60, 150), acc=("earring",), backdrop=(226, 214, 236)),
    Look("Ohji", False, (250, 214, 110), "prince", iris=(70, 130, 220), mouth="smile", jacket=(244, 244, 248),
         acc=("sparkle",), skin=SKIN_LIGHT, shoes=(240, 240, 244), backdrop=(255, 246, 206)),
    Look("Belize", False, (30, 26, 30), "curly", skin=SKIN_DARK, iris=(70, 46, 30), mouth="grin",
         jacket=NAVY_GAKURAN, backdrop=(200, 236, 224)),
    Look("Kaikyo", False, (40, 60, 120), "covered", iris=(60, 90, 160), mouth="calm", eyes="sharp",
         backdrop=(200, 214, 240)),
    Look("Kyoto", False, (176, 130, 90), "neat", iris=(120, 90, 60), mouth="smile", eyes="sleepy",
         acc=("roundglasses",), jacket=NAVY_GAKURAN, backdrop=(240, 226, 206)),
    Look("Nagasaki", False, (170, 70, 44), "spiky", iris=(130, 70, 40), mouth="open", acc=("freckles",),
         backdrop=(255, 218, 200)),
    Look("Kuma", False, (110, 70, 40), "short", iris=(60, 40, 30), eyes="small", mouth="smile", brows="thick",
         build=1.3, scale=1.05, skin=SKIN_TAN, backdrop=(230, 210, 186)),
    Look("Josco", False, (150, 150, 160), "messy", iris=(120, 120, 130), eyes="sleepy", mouth="calm",
         acc=("hood",), shirt=(236, 100, 80), backdrop=(226, 226, 230)),
]

PLAYER = Look("Player", False, (46, 40, 44), "short", iris=(76, 56, 44), mouth="smile", backdrop=(210, 226, 246))
PLAYER_BAD = Look("PlayerBad", False, (46, 40, 44), "short", iris=(76, 56, 44), skin=mix(SKIN, (200, 210, 230), 0.25),
                  tired=True, backdrop=(200, 200, 220))
TEACHER = Look("Teacher", False, (70, 66, 70), "neat", iris=(70, 60, 50), mouth="calm", brows="thick",
               suit=True, jacket=(70, 74, 90), scarf=(170, 40, 50), shoes=(30, 30, 36),
               acc=("glasses", "mustache"), skin=(240, 204, 176), backdrop=(220, 220, 220))


def render(look, ss=3):
    c = Canvas(W, H, ss)
    Figure(look, c).draw()
    return c.image()


def bust(look, size=400):
    """Dictionary portrait: head and shoulders on a coloured card."""
    ss = 6
    c = Canvas(W, H, ss)
    Figure(look, c).draw()
    x0, y0, side = 118, 6, 308
    crop = c.im.crop((x0 * ss, y0 * ss, (x0 + side) * ss, (y0 + side) * ss)).resize((size, size), Image.LANCZOS)
    card = Canvas(size, size, 3)
    bd = look.backdrop
    card.rrect((0, 0, size, size), 40, fill=bd)
    g = card.layer()
    for i in range(-2, 9):
        for j in range(-2, 9):
            if (i + j) % 2 == 0:
                g.circle(i * 56 + (j % 2) * 28, j * 56, 10, fill=(255, 255, 255, 70))
    card.paste(g)
    card.rrect((10, 10, size - 10, size - 10), 32, outline=(255, 255, 255, 230), width=5)
    img = card.image()
    img.alpha_composite(crop)
    frame = Canvas(size, size, 3)
    frame.rrect((3, 3, size - 3, size - 3), 38, outline=shade(bd, 0.6), width=6)
    img.alpha_composite(frame.image())
    # keep everything inside the rounded card
    clip = Canvas(size, size, 3)
    clip.rrect((0, 0, size, size), 40, fill=(255, 255, 255))
    alpha = ImageChops.multiply(img.split()[-1], clip.image().split()[-1])
    img.putalpha(alpha)
    return img


def build(out):
    for look in LOOKS + [PLAYER, PLAYER_BAD, TEACHER]:
        name = "NewConv/" + look.name
        if out.wanted(name):
            out.png(name, render(look), palette=True)
    for look in LOOKS:
        name = "NewConv/" + look.name + "_"
        if out.wanted(name):
            out.png(name, bust(look), palette=True)
    # The face of every past student in the review.
    if out.wanted("UI/PastStudent"):
        out.png("UI/PastStudent", bust(PLAYER), palette=True)
