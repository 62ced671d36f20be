"""The exam maze: floor, the 25 wall tiles, the student's token and the six monster markers.

Tiles are 128 x 128. A wall tile's name lists the slots of its 3 x 3 neighbourhood (numbered
like a telephone keypad, 5 the tile itself) that open onto floor; the wall is drawn as a raised
block whose rim follows the open sides, so neighbouring tiles join without seams.
"""
from PIL import Image

from .common import Canvas, OUTLINE, shade
from .palette import NAVY

S = 128
M = 16              # width of the floor margin along an open side
FRONT = 24          # height of the block's front face above a floor below it

FLOOR = (250, 243, 226)
GRID = (206, 222, 240)
TOP = (108, 126, 196)
FACE = (70, 82, 148)
RIM = (52, 58, 110)

WALLS = ["wall0", "wall1", "wall3", "wall7", "wall9", "wall17", "wall39", "wall79", "wall123", "wall147",
         "wall369", "wall789", "wall13479", "wall13679", "wall123479", "wall123679", "wall123789", "wall134679",
         "wall134789", "wall136789", "wall1234679", "wall1234789", "wall1236789", "wall1346789", "wall12346789"]


def floor_canvas(ss=4):
    c = Canvas(S, S, ss, bg=FLOOR)
    for k in (32, 64, 96):
        c.line([(k, 0), (k, S)], GRID, 1.2)
        c.line([(0, k), (S, k)], GRID, 1.2)
    c.rect((0, 0, S, S), outline=shade(FLOOR, 0.9), width=1.5)
    c.circle(S / 2, S / 2, 3, fill=shade(GRID, 0.95))
    return c


def wall(open_slots, ss=4):
    c = floor_canvas(ss)
    o = set(int(ch) for ch in open_slots)
    x0 = M if 4 in o else 0
    x1 = S - M if 6 in o else S
    y0 = M if 2 in o else 0
    y1 = S - M if 8 in o else S
    r = 18
    mk = c.mask()
    mk.rect((x0, y0, x1, y1))
    # round the outer corners where two open sides meet
    for (cx, cy, sx, sy, a, b) in ((x0, y0, 1, 1, 2, 4), (x1, y0, -1, 1, 2, 6), (x0, y1, 1, -1, 8, 4),
                                   (x1, y1, -1, -1, 8, 6)):
        if a in o and b in o:
            cut = c.mask()
            cut.rect((min(cx, cx + sx * r), min(cy, cy + sy * r), max(cx, cx + sx * r), max(cy, cy + sy * r)))
            mk.subtract(cut)
            mk.circle(cx + sx * r, cy + sy * r, r)
    # an inner corner where only the diagonal neighbour is floor
    for slot, (cx, cy), a, b in ((1, (0, 0), 2, 4), (3, (S, 0), 2, 6), (7, (0, S), 8, 4), (9, (S, S), 8, 6)):
        if slot in o and a not in o and b not in o:
            mk.subtract(c.mask().circle(cx, cy, M))
    face = c.mask()
    if 8 in o:
        face.rect((0, y1 - FRONT, S, S))
    for slot, cx, side in ((7, 0, 4), (9, S, 6)):
        if slot in o and 8 not in o and side not in o:
            # the front face continues round the notch of a diagonal opening below, as far as
            # the rim of the wall below it and no further
            inner = cx + M if cx == 0 else cx - M
            outer = cx - M - 6 if cx == 0 else cx + M + 6
            face.poly([(inner, S), (outer, S), (outer, S - FRONT - M), (inner, S - FRONT - M)])
    # The top is flat, the colour of the rock the maze scene shows beyond its grid, so the wall
    # mass runs on past the last tile without a seam.
    c.stamp(mk, TOP, outline=RIM, width=3, shades=[(face, FACE)])
    if 8 in o:
        # a highlight along the top edge of the front face
        edge = c.mask().rect((0, y1 - FRONT - 2, S, y1 - FRONT + 1))
        c.stamp(mk.intersect(edge), shade(TOP, 1.25), outline=None, width=0)
        for bx in range(8, S, 32):
            if not x0 + 6 < bx < x1 - 6:
                continue
            c.line([(bx, y1 - FRONT + 8), (bx, y1 - 4)], shade(FACE, 0.85), 1.5)
    return c.image()


def token_frame(c, colour):
    c.ellipse((10, 16, S - 6, S - 2), fill=(0, 0, 0, 60))
    c.circle(S / 2, S / 2 - 2, 54, fill=OUTLINE)
    c.circle(S / 2, S / 2 - 2, 50, fill=colour)


def player_token():
    from .figures import PLAYER, Figure, H, W
    ss = 4
    fig = Canvas(W, H, ss)
    Figure(PLAYER, fig).draw()
    x0, y0, side = 140, 40, 260
    face = fig.im.crop((x0 * ss, y0 * ss, (x0 + side) * ss, (y0 + side) * ss)).resize((100 * 4, 100 * 4), Image.LANCZOS)
    c = Canvas(S, S, 4)
    token_frame(c, (255, 236, 160))
    clip = Canvas(S, S, 4)
    clip.circle(S / 2, S / 2 - 2, 48, fill=(255, 255, 255))
    layer = Image.new("RGBA", c.im.size, (0, 0, 0, 0))
    layer.paste(face, (14 * 4, 12 * 4))
    from PIL import ImageChops
    layer.putalpha(ImageChops.multiply(layer.split()[-1], clip.im.split()[-1]))
    c.im.alpha_composite(layer)
    # a small pointer so the token reads as "you"
    c.poly([(S / 2 - 12, 6), (S / 2 + 12, 6), (S / 2, 18)], fill=(240, 90, 110), outline=OUTLINE, width=2)
    return c.image()


MONSTERS = {
    "Enemy_All_Gray": ((150, 150, 164), "全"),
    "Enemy_Japanese_Red": ((236, 96, 96), "国"),
    "Enemy_Math_Blue": ((86, 140, 236), "数"),
    "Enemy_Social_Yellow": ((240, 196, 60), "社"),
    "Enemy_English_Purple": ((160, 110, 220), "英"),
    "Enemy_Science_Green": ((90, 190, 110), "理"),
}


def monster_token(colour, mark):
    c = Canvas(S, S, 4)
    c.ellipse((14, 100, S - 14, S - 6), fill=(0, 0, 0, 60))
    body = c.mask()
    body.ellipse((18, 18, S - 18, S - 12))
    body.poly([(18, 70), (18, 108), (34, 96), (50, 112), (64, 98), (78, 112), (94, 96), (110, 108), (110, 70)])
    for x in (36, 92):
        body.poly([(x - 12, 30), (x, 2), (x + 12, 30)])
    c.stamp(body, colour, width=3.5, shades=[(c.mask().rect((0, 86, S, S)), shade(colour, 0.85))])
    for x in (46, 82):
        c.ellipse((x - 11, 40, x + 11, 64), fill=(255, 255, 255), outline=OUTLINE, width=2.5)
        c.ellipse((x - 4, 48, x + 6, 62), fill=OUTLINE)
        c.circle(x - 1, 51, 2.4, fill=(255, 255, 255))
    c.line([(54, 72), (64, 78), (74, 72)], OUTLINE, 3)
    c.circle(S / 2, 94, 15, fill=(255, 255, 255), outline=OUTLINE, width=2.5)
    c.text((S / 2, 95), mark, 19, shade(colour, 0.55), anchor="mm")
    return c.image()


def build(out):
    if out.wanted("floor"):
        out.png("floor", floor_canvas().image().convert("RGB"))
    for name in WALLS:
        if out.wanted(name):
            out.png(name, wall(name[4:].replace("0", "")).convert("RGB"))
    if out.wanted("donjonplayer_demo"):
        out.png("donjonplayer_demo", player_token())
    for name, (colour, mark) in MONSTERS.items():
        if out.wanted(name):
            out.png(name, monster_token(colour, mark))
