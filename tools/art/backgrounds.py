"""The full-screen backgrounds of the conversations and menus (1600 x 900)."""
import math

from .common import mix, rng, shade
from .palette import NAVY, PINK, WOOD, WOOD_DARK
from .scenery import (DAY_SKY, EVENING_SKY, H, NIGHT_SKY, W, boards, bookshelf, chalkboard, clock, cloud,
                      clouds, desk, edge, glow, grad, hgrad, house, lantern, new, petals, sakura_tree, school,
                      sky, tree, vignette, window, wire)


def title():
    c, r = new(), rng("title")
    sky(c, 640, [(0, (120, 186, 240)), (0.7, (196, 226, 250)), (1, (236, 246, 252))])
    clouds(c, r, 6, 80, 330)
    school(c, 260, 1340, 380, 690)
    c.rect((0, 660, W, H), fill=(196, 226, 150))
    grad(c, (0, 690, W, H), [(0, (214, 196, 160)), (1, (196, 170, 130))])
    for x in (90, 300, 1310, 1520):
        sakura_tree(c, x, 730 if x in (90, 1520) else 700, 1.4 if x in (90, 1520) else 1.05, r)
    petals(c, r, 70)
    return c


def menu():
    c, r = new(), rng("menu")
    grad(c, (0, 0, W, H), [(0, (255, 236, 242)), (0.5, (250, 246, 236)), (1, (214, 234, 250))])
    g = c.layer()
    for i in range(-4, 30):
        x = i * 70
        g.line([(x, 0), (x - 500, H)], (255, 255, 255, 80), 18)
    c.paste(g)
    # branches of blossom framing the corners
    for (x0, y0, x1, y1, sgn) in ((0, 60, 520, 0, 1), (W, 840, 1080, 900, -1)):
        c.line([(x0, y0), ((x0 + x1) / 2, (y0 + y1) / 2 + 30 * sgn), (x1, y1)], (120, 84, 70), 14)
        for k in range(12):
            t = k / 11
            x = x0 + (x1 - x0) * t + r.uniform(-30, 30)
            y = y0 + (y1 - y0) * t + 30 * sgn + r.uniform(-40, 40)
            from .ui import sakura
            sakura(c, x, y, r.uniform(26, 40), rot=r.uniform(0, 70))
    petals(c, r, 40)
    vignette(c, 40, (200, 150, 180))
    return c


def classroom(evening=False):
    c, r = new(), rng("classroom")
    wall = (246, 236, 214)
    c.rect((0, 0, W, H), fill=wall)
    c.rect((0, 0, W, 60), fill=shade(wall, 0.92))
    for x in (320, 800, 1280):
        c.rrect((x - 110, 16, x + 110, 40), 10, fill=(255, 255, 250), outline=(200, 196, 190), width=2)
    # windows along the right, the board in front
    stops = EVENING_SKY if evening else DAY_SKY
    for i in range(2):
        x0 = 1150 + i * 220
        window(c, (x0, 130, x0 + 190, 470), stops, rnd=r if i == 0 else None)
    # The writing keeps to the middle of the picture: the figures stand at its sides, the week's
    # status panel and menus on its right, the name field below the board.
    chalkboard(c, (140, 150, 1020, 470), text=["今日の予定", " ・現代文 小テスト", " ・数学 二次関数"], size=34,
               text_at=(470, 196))
    clock(c, 580, 96, 30)
    c.rect((0, 520, W, 560), fill=shade(wall, 0.85))
    boards(c, 560, H, (206, 160, 112), vx=700)
    # teacher's desk and rows of desks
    c.rrect((460, 500, 760, 530), 4, fill=(180, 130, 90), outline=edge(WOOD), width=2)
    c.rect((470, 530, 750, 620), fill=(164, 116, 80), outline=edge(WOOD), width=2)
    for row, (y, s) in enumerate(((640, 0.9), (720, 1.15))):
        for k in range(6):
            desk(c, 130 + k * 270 + row * 60, y, s)
    if evening:
        from .scenery import tint
        tint(c, (255, 150, 90), 50)
    return c


def hallway():
    c, r = new(), rng("hallway")
    vx, vy = 820, 420
    wall = (244, 236, 220)
    c.rect((0, 0, W, H), fill=wall)
    # ceiling, floor and the far wall
    c.poly([(0, 0), (W, 0), (vx + 160, vy - 120), (vx - 160, vy - 120)], fill=(236, 236, 232))
    c.poly([(0, H), (W, H), (vx + 160, vy + 110), (vx - 160, vy + 110)], fill=(196, 186, 170))
    c.rect((vx - 160, vy - 120, vx + 160, vy + 110), fill=(232, 224, 206), outline=edge(wall), width=2)
    window(c, (vx - 90, vy - 90, vx + 90, vy + 30), DAY_SKY)
    for k in range(1, 9):
        t = k / 9
        y = vy + 110 + (H - vy - 110) * t ** 1.6
        xl = vx - 160 - (vx - 160) * t ** 1.6
        xr = vx + 160 + (W - vx - 160) * t ** 1.6
        c.line([(xl, y), (xr, y)], (180, 170, 156), 2)
    for k in range(4):
        t0, t1 = 0.12 + k * 0.22, 0.22 + k * 0.22
        def lerp(x0, y0, t):
            return (x0 + (vx - x0) * (1 - t), y0 + (vy - y0) * (1 - t))
        # windows on the left wall
        p0, p1 = lerp(0, 120, 1 - t0), lerp(0, 120, 1 - t1)
        q0, q1 = lerp(0, 560, 1 - t0), lerp(0, 560, 1 - t1)
        c.poly([p0, p1, q1, q0], fill=(176, 214, 240), outline=(230, 230, 236), width=6)
        # doors of the classrooms on the right wall
        d0, d1 = lerp(W, 230, 1 - t0), lerp(W, 230, 1 - t1)
        e0, e1 = lerp(W, 900, 1 - t0), lerp(W, 900, 1 - t1)
        c.poly([d0, d1, e1, e0], fill=(200, 160, 116), outline=edge(WOOD), width=3)
        # ceiling lights
        l0, l1 = lerp(vx - 60, 0, 1 - (t0 + 0.03)), lerp(vx + 60, 0, 1 - (t0 + 0.03))
        c.line([l0, l1], (255, 255, 240), 10 * (1 - t0) + 2)
    g = c.layer()
    for k in range(4):
        x = 120 + k * 170
        g.poly([(x, H), (x + 120, H), (vx - 20, vy + 120), (vx - 40, vy + 120)], fill=(255, 255, 255, 30))
    c.paste(g)
    return c


def schoolyard():
    c, r = new(), rng("schoolyard")
    sky(c, 520)
    clouds(c, r, 5, 60, 240)
    school(c, 180, 1420, 250, 520, rows=3)
    for x in (60, 1540):
        tree(c, x, 560, 1.3)
    c.rect((0, 510, W, H), fill=(220, 196, 150))
    grad(c, (0, 520, W, H), [(0, (226, 204, 160)), (1, (206, 178, 130))])
    c.rect((0, 510, W, 530), fill=(140, 180, 110))
    # running track lines and a soccer goal
    for k in range(3):
        c.ellipse((200 - k * 40, 600 + k * 30, 1400 + k * 40, 1100 + k * 40), outline=(250, 246, 236), width=4)
    gx, gy = 1180, 560
    c.rect((gx, gy, gx + 240, gy + 110), outline=(250, 250, 250), width=8)
    for i in range(1, 12):
        c.line([(gx + i * 20, gy), (gx + i * 20, gy + 110)], (250, 250, 250, 255), 1.5)
    for i in range(1, 6):
        c.line([(gx, gy + i * 20), (gx + 240, gy + i * 20)], (250, 250, 250), 1.5)
    return c


def rooftop():
    c, r = new(), rng("rooftop")
    sky(c, 900, [(0, (84, 160, 232)), (0.6, (160, 210, 246)), (1, (220, 238, 250))])
    clouds(c, r, 7, 60, 360, s0=0.9, s1=1.8)
    # the town far below
    for k in range(26):
        x = k * 64 + r.uniform(-10, 10)
        h = r.uniform(40, 150)
        col = mix((170, 190, 214), (220, 230, 240), r.uniform(0, 0.6))
        c.rect((x, 560 - h, x + r.uniform(40, 70), 600), fill=col)
    c.rect((0, 580, W, H), fill=(186, 186, 184))
    grad(c, (0, 600, W, H), [(0, (196, 194, 190)), (1, (168, 166, 162))])
    for k in range(9):
        c.line([(k * 200, 600), (k * 200 - 200, H)], (160, 158, 154), 2)
    # the fence
    top, bot = 230, 610
    for x in range(0, W + 1, 200):
        c.rect((x - 7, top - 10, x + 7, bot), fill=(60, 130, 90), outline=(40, 90, 60), width=2)
    c.rect((0, top - 14, W, top), fill=(70, 140, 100))
    c.rect((0, bot - 14, W, bot), fill=(70, 140, 100))
    g = c.layer()
    for x in range(-400, W + 400, 28):
        g.line([(x, top), (x + bot - top, bot)], (60, 110, 80, 170), 2)
        g.line([(x, bot), (x + bot - top, top)], (60, 110, 80, 170), 2)
    c.paste(g)
    # the stair house and the water tank
    c.rect((1200, 420, 1600, 780), fill=(226, 222, 212), outline=(170, 166, 160), width=3)
    c.rect((1270, 520, 1380, 780), fill=(150, 160, 176), outline=(110, 120, 136), width=3)
    c.rect((1200, 400, 1600, 430), fill=(200, 196, 188), outline=(170, 166, 160), width=2)
    c.rrect((1440, 280, 1580, 400), 20, fill=(230, 236, 240), outline=(160, 170, 180), width=3)
    return c


def street(evening=False):
    c, r = new(), rng("street")
    sky(c, 600, EVENING_SKY if evening else DAY_SKY)
    clouds(c, r, 4, 50, 250, col=(255, 236, 230) if evening else (255, 255, 255))
    vx, vy = 800, 520
    c.rect((0, 480, W, H), fill=(200, 196, 186))
    c.poly([(vx - 40, vy), (vx + 40, vy), (1300, H), (300, H)], fill=(120, 124, 134))
    c.poly([(vx - 4, vy + 20), (vx + 4, vy + 20), (812, H), (788, H)], fill=(250, 250, 250))
    for k in range(6):
        t = 0.2 + k * 0.15
        y = vy + (H - vy) * t
        c.line([(vx - 40 - (vx - 340) * t - 40, y), (vx - 40 - (vx - 340) * t, y)], (230, 230, 230), 2)
    houses = [((40, 520, 300, 230), (246, 232, 212), (150, 80, 70)),
              ((400, 500, 210, 160), (236, 236, 240), (70, 90, 130)),
              ((1000, 500, 220, 170), (248, 240, 220), (90, 120, 90)),
              ((1280, 530, 300, 240), (240, 226, 210), (140, 70, 70))]
    for (x, yb, w, h), wall, roof in houses:
        house(c, x, yb, w, h, wall, roof)
    for x in (180, 620, 1010, 1440):
        c.rect((x - 7, 180, x + 7, 640 if x in (180, 1440) else 540), fill=(150, 140, 130),
               outline=(110, 100, 90), width=2)
        c.rect((x - 40, 210, x + 40, 218), fill=(120, 110, 100))
    wire(c, 180, 214, 620, 214, 40)
    wire(c, 620, 214, 1010, 214, 30)
    wire(c, 1010, 214, 1440, 214, 40)
    # a vending machine at the corner
    c.rect((1160, 450, 1260, 640), fill=(220, 60, 60), outline=(150, 40, 40), width=3)
    c.rect((1172, 466, 1248, 560), fill=(236, 240, 248))
    for i in range(3):
        for j in range(2):
            col = [(60, 140, 220), (240, 180, 60), (90, 180, 110)][i]
            c.rrect((1178 + i * 24, 472 + j * 44, 1194 + i * 24, 508 + j * 44), 4, fill=col)
    c.rect((1180, 590, 1240, 616), fill=(40, 40, 50))
    if evening:
        from .scenery import tint
        tint(c, (250, 140, 100), 40)
    return c


def room(night=False, darkness=0.0):
    """The student's own room; the night version has the lamp on and the moon outside."""
    c, r = new(), rng("room")
    wall = (238, 228, 210)
    c.rect((0, 0, W, H), fill=wall)
    for x in range(0, W, 60):
        c.line([(x, 0), (x, 640)], shade(wall, 0.96), 6)
    c.rect((0, 630, W, 660), fill=(220, 206, 186))
    boards(c, 660, H, (190, 146, 104), vx=800, n=10)
    stops = NIGHT_SKY if night else DAY_SKY
    window(c, (560, 120, 1040, 460), stops, rnd=None if night else r, curtain=(120, 170, 210))
    if night:
        c.circle(900, 210, 40, fill=(255, 246, 200))
        c.circle(884, 200, 36, fill=NIGHT_SKY[0][1])
        for _ in range(14):
            c.circle(r.uniform(580, 1020), r.uniform(140, 440), r.uniform(1.5, 3), fill=(255, 255, 230))
    # bed on the left
    c.rrect((40, 560, 520, 760), 14, fill=(236, 240, 250), outline=(170, 176, 196), width=3)
    c.rrect((40, 600, 520, 780), 14, fill=(140, 180, 220), outline=(100, 130, 170), width=3)
    c.rrect((60, 520, 220, 600), 30, fill=(255, 255, 255), outline=(180, 180, 196), width=3)
    c.rect((20, 460, 48, 800), fill=(170, 124, 84), outline=edge(WOOD), width=2)
    # desk, chair and lamp on the right
    c.rrect((1100, 500, 1540, 530), 4, fill=(200, 150, 100), outline=edge(WOOD), width=2)
    c.rect((1120, 530, 1140, 740), fill=(170, 124, 84))
    c.rect((1500, 530, 1520, 740), fill=(170, 124, 84))
    c.rect((1340, 530, 1500, 640), fill=(186, 136, 92), outline=edge(WOOD), width=2)
    c.rrect((1150, 470, 1280, 500), 3, fill=(250, 250, 246), outline=(180, 180, 180), width=2)
    c.line([(1440, 500), (1440, 380), (1390, 340)], (90, 100, 120), 8)
    c.poly([(1360, 310), (1420, 300), (1430, 360), (1370, 370)], fill=(240, 200, 80), outline=(180, 140, 50), width=2)
    bookshelf(c, (1100, 180, 1300, 420), r)
    # poster
    c.rect((300, 150, 460, 380), fill=(255, 250, 236), outline=(160, 150, 140), width=3)
    c.circle(380, 240, 50, fill=(250, 170, 120))
    c.rect((320, 310, 440, 330), fill=(110, 160, 200))
    if night:
        from .scenery import tint
        tint(c, (20, 30, 80), 120 + int(darkness * 100))
        if darkness < 0.5:
            glow(c, 1390, 420, 260, (255, 220, 140), 120)
        glow(c, 800, 290, 230, (160, 180, 255), 50)
    return c


def home():
    return room(night=False)


def nightroom():
    return room(night=True)


def library():
    c, r = new(), rng("library")
    c.rect((0, 0, W, H), fill=(232, 220, 196))
    for k in range(5):
        x0 = 20 + k * 320
        bookshelf(c, (x0, 80, x0 + 290, 660), r)
    c.rect((0, 0, W, 70), fill=(196, 170, 130))
    boards(c, 660, H, (176, 130, 90), vx=800, n=12)
    # a reading table with a lamp
    c.rrect((380, 690, 1220, 730), 6, fill=(150, 100, 66), outline=edge(WOOD), width=2)
    c.rect((420, 730, 450, 900), fill=(130, 86, 56))
    c.rect((1150, 730, 1180, 900), fill=(130, 86, 56))
    for x in (560, 1040):
        c.poly([(x - 40, 640), (x + 40, 640), (x + 26, 600), (x - 26, 600)], fill=(90, 150, 110),
               outline=(60, 100, 70), width=2)
        c.rect((x - 4, 640, x + 4, 690), fill=(200, 180, 90))
        glow(c, x, 660, 90, (255, 230, 160), 80)
    c.rrect((700, 660, 860, 690), 4, fill=(250, 250, 246), outline=(170, 170, 170), width=2)
    c.line([(780, 662), (780, 688)], (170, 170, 170), 2)
    c.rrect((640, 16, 960, 60), 8, fill=(250, 246, 232), outline=(150, 120, 90), width=3)
    c.text((800, 38), "図書室  静かに", 30, (110, 80, 60), anchor="mm")
    return c


def station():
    c, r = new(), rng("station")
    sky(c, 520, DAY_SKY)
    clouds(c, r, 4, 240, 380)
    # the roof over the platform
    c.rect((0, 0, W, 170), fill=(200, 204, 212))
    c.rect((0, 170, W, 190), fill=(150, 156, 170))
    for x in range(0, W, 60):
        c.line([(x, 0), (x, 170)], (180, 184, 194), 3)
    for x in (200, 800, 1400):
        c.rect((x - 14, 190, x + 14, 700), fill=(160, 166, 180), outline=(120, 126, 140), width=2)
    # far town, tracks and the platform
    for k in range(20):
        x = k * 84
        h = r.uniform(30, 110)
        c.rect((x, 440 - h, x + 70, 460), fill=mix((170, 186, 206), (210, 220, 232), r.uniform(0, 1)))
    c.rect((0, 450, W, 560), fill=(150, 140, 130))
    for y in (470, 520):
        c.rect((0, y, W, y + 8), fill=(110, 110, 120))
    for x in range(0, W, 40):
        c.rect((x, 466, x + 20, 536), fill=(120, 96, 76))
    for y in (478, 528):
        c.rect((0, y, W, y + 6), fill=(196, 196, 206))
    c.rect((0, 560, W, H), fill=(196, 194, 190))
    c.rect((0, 560, W, 580), fill=(236, 236, 232))
    c.rect((0, 610, W, 640), fill=(248, 208, 60))
    for x in range(0, W, 30):
        c.line([(x + 6, 616), (x + 6, 634)], (220, 176, 40), 3)
    # station name board
    c.rrect((560, 230, 1040, 360), 10, fill=(255, 255, 255), outline=(90, 110, 150), width=5)
    c.rect((560, 320, 1040, 360), fill=(40, 120, 90))
    c.text((800, 270), "せいしゅん", 48, (30, 30, 40), anchor="mm")
    c.text((800, 342), "青春駅  SEISHUN", 28, (255, 255, 255), anchor="mm")
    c.rrect((170, 700, 470, 760), 8, fill=(120, 170, 220), outline=(80, 120, 170), width=3)
    c.rect((190, 760, 210, 820), fill=(110, 110, 120))
    c.rect((430, 760, 450, 820), fill=(110, 110, 120))
    return c


def park():
    c, r = new(), rng("park")
    sky(c, 520)
    clouds(c, r, 5, 60, 260)
    for k, x in enumerate(range(-40, W + 100, 170)):
        tree(c, x, 520 + (k % 2) * 20, 1.0 + (k % 3) * 0.15, leaf=mix((110, 178, 100), (150, 200, 110), (k % 3) / 3))
    c.rect((0, 500, W, H), fill=(150, 206, 120))
    grad(c, (0, 520, W, H), [(0, (156, 210, 124)), (1, (120, 180, 96))])
    c.poly([(640, 520), (960, 520), (1300, H), (300, H)], fill=(226, 210, 170))
    c.ellipse((1000, 560, 1560, 700), fill=(120, 186, 220), outline=(90, 150, 190), width=4)
    c.ellipse((1060, 590, 1300, 630), fill=(200, 236, 250))
    # bench
    c.rrect((120, 640, 520, 670), 6, fill=(176, 120, 76), outline=edge(WOOD), width=2)
    c.rrect((120, 590, 520, 620), 6, fill=(176, 120, 76), outline=edge(WOOD), width=2)
    for x in (150, 490):
        c.rect((x - 8, 620, x + 8, 730), fill=(80, 80, 90))
    # lamp post and flowers
    c.rect((630, 300, 646, 560), fill=(60, 70, 80))
    c.rrect((610, 270, 666, 310), 8, fill=(250, 246, 220), outline=(60, 70, 80), width=4)
    for _ in range(40):
        x, y = r.uniform(0, W), r.uniform(720, 890)
        if 350 < x < 1250 and y < 900:
            continue
        c.circle(x, y, 6, fill=r.choice([(255, 140, 160), (255, 230, 110), (255, 255, 255)]))
    return c


def gym():
    c, r = new(), rng("gym")
    wall = (232, 222, 200)
    c.rect((0, 0, W, H), fill=wall)
    for x in range(80, W, 240):
        c.rect((x, 40, x + 160, 150), fill=(190, 220, 244), outline=(200, 200, 206), width=6)
        c.line([(x + 80, 40), (x + 80, 150)], (200, 200, 206), 4)
    c.rect((0, 170, W, 186), fill=(150, 110, 80))
    # the stage at the far end
    c.rect((460, 200, 1140, 520), fill=(90, 40, 50))
    for x in range(470, 1140, 34):
        c.line([(x, 210), (x + 6, 520)], (120, 50, 64), 6)
    c.rect((440, 190, 1160, 220), fill=(150, 40, 50), outline=(100, 30, 40), width=2)
    c.rect((420, 500, 1180, 560), fill=(190, 150, 110), outline=edge(WOOD), width=2)
    boards(c, 560, H, (222, 180, 120), vx=800, n=20)
    c.ellipse((500, 640, 1100, 860), outline=(250, 250, 250), width=5)
    c.line([(800, 560), (800, 900)], (250, 250, 250), 5)
    # basketball hoops on both sides
    for x, sgn in ((150, 1), (1450, -1)):
        c.rect((x - 60, 230, x + 60, 320), fill=(255, 255, 255), outline=(80, 80, 90), width=4)
        c.rect((x - 24, 270, x + 24, 310), outline=(220, 60, 60), width=4)
        c.ellipse((x - 30, 316, x + 30, 334), outline=(240, 110, 40), width=5)
        for k in range(5):
            c.line([(x - 28 + k * 14, 326), (x - 16 + k * 8, 380)], (250, 250, 250), 2)
        c.rect((x - 6, 186, x + 6, 230), fill=(80, 80, 90))
    c.rrect((40, 740, 200, 820), 8, fill=(236, 120, 60), outline=(160, 70, 30), width=3)
    return c


def stadium():
    c, r = new(), rng("stadium")
    sky(c, 420, [(0, (80, 150, 230)), (1, (190, 224, 250))])
    clouds(c, r, 4, 40, 180, s0=1.0, s1=1.6)
    # the stands, packed with spectators
    c.poly([(0, 180), (W, 180), (W, 470), (0, 470)], fill=(120, 126, 140))
    for y in range(200, 470, 22):
        for x in range(0, W, 18):
            col = r.choice([(236, 90, 90), (255, 255, 255), (80, 120, 200), (250, 210, 90), (60, 60, 70),
                            (240, 160, 170), (120, 200, 140)])
            c.circle(x + (y // 22 % 2) * 9, y, 6, fill=col)
    c.rect((0, 170, W, 190), fill=(60, 130, 80))
    for x in range(0, W, 30):
        c.rect((x, 150, x + 18, 172), fill=(40, 110, 70))
    c.rect((600, 40, 1000, 170), fill=(40, 50, 50), outline=(20, 30, 30), width=5)
    c.text((800, 80), "全国高校野球大会", 34, (255, 255, 255), anchor="mm")
    for i, t in enumerate(("青春", "対戦校")):
        c.text((690, 122 + i * 26), t, 22, (255, 240, 150), anchor="lm")
        c.text((940, 122 + i * 26), "0 0 1" if i == 0 else "0 0 0", 22, (255, 240, 150), anchor="mm")
    # the field: ivy wall, grass, infield dirt
    c.rect((0, 470, W, 520), fill=(60, 110, 60))
    grad(c, (0, 520, W, H), [(0, (110, 186, 96)), (1, (84, 160, 76))])
    for k in range(8):
        c.poly([(k * 240 - 200, 520), (k * 240 - 80, 520), (k * 240 + 120, H), (k * 240 - 20, H)], fill=(120, 196, 104))
    c.poly([(800, 560), (1260, 730), (800, 900), (340, 730)], fill=(206, 160, 110))
    c.poly([(800, 610), (1130, 730), (800, 860), (470, 730)], fill=(120, 196, 104))
    for (x, y) in ((800, 560), (1260, 730), (340, 730)):
        c.rect((x - 12, y - 8, x + 12, y + 8), fill=(255, 255, 255))
    c.ellipse((770, 715, 830, 745), fill=(216, 170, 120), outline=(190, 150, 100), width=2)
    return c


def festival():
    c, r = new(), rng("festival")
    sky(c, H, [(0, (18, 20, 58)), (0.6, (52, 48, 110)), (1, (100, 70, 120))])
    for _ in range(60):
        c.circle(r.uniform(0, W), r.uniform(0, 360), r.uniform(1, 2.6), fill=(255, 255, 230))
    # fireworks
    for (fx, fy, col) in ((340, 170, (255, 150, 180)), (1220, 130, (150, 220, 255)), (820, 90, (255, 230, 120))):
        for k in range(24):
            a = math.radians(k * 15)
            c.line([(fx + math.cos(a) * 30, fy + math.sin(a) * 30), (fx + math.cos(a) * 100, fy + math.sin(a) * 100)],
                   col, 3)
            c.circle(fx + math.cos(a) * 108, fy + math.sin(a) * 108, 4, fill=col)
        glow(c, fx, fy, 150, col, 45)
        c.circle(fx, fy, 12, fill=col)
        c.circle(fx, fy, 6, fill=(255, 255, 255))
    # stalls with striped awnings
    c.rect((0, 640, W, H), fill=(70, 60, 70))
    grad(c, (0, 640, W, H), [(0, (90, 76, 80)), (1, (50, 44, 56))])
    stalls = [(40, "たこ焼き", (230, 70, 70)), (560, "金魚すくい", (70, 120, 210)), (1080, "わたあめ", (236, 120, 170))]
    for x, name, col in stalls:
        glow(c, x + 240, 520, 260, (255, 200, 120), 80)
        c.rect((x + 20, 460, x + 460, 700), fill=(120, 84, 60), outline=(80, 56, 40), width=3)
        c.rect((x + 40, 560, x + 440, 640), fill=(255, 220, 160))
        for k in range(8):
            cc = col if k % 2 == 0 else (255, 255, 255)
            c.poly([(x + k * 60, 400), (x + k * 60 + 60, 400), (x + k * 60 + 60, 470), (x + k * 60, 470)], fill=cc)
        c.rect((x, 390, x + 480, 404), fill=shade(col, 0.7))
        c.rrect((x + 110, 410, x + 370, 460), 8, fill=(255, 250, 236), outline=shade(col, 0.7), width=3)
        c.text((x + 240, 435), name, 34, shade(col, 0.6), anchor="mm")
        c.rect((x + 20, 700, x + 460, 720), fill=(90, 64, 48))
        goods(c, x, name)
    # strings of lanterns
    pts = wire(c, -20, 250, 820, 260, 110)
    pts2 = wire(c, 780, 260, 1620, 240, 110)
    for p in pts[1::2] + pts2[1::2]:
        lantern(c, p[0], p[1] + 34, 26, r.choice([(236, 80, 60), (250, 170, 70), (236, 80, 60)]))
    return c


def goods(c, x, name):
    """What each festival stall sells, laid out on its counter."""
    if name == "たこ焼き":
        c.rrect((x + 80, 570, x + 400, 630), 8, fill=(60, 60, 70), outline=(30, 30, 40), width=2)
        for i in range(8):
            for j in range(2):
                cx, cy = x + 106 + i * 38, 588 + j * 26
                c.circle(cx, cy, 14, fill=(196, 130, 60), outline=(120, 70, 30), width=2)
                c.line([(cx - 8, cy - 4), (cx + 8, cy - 6)], (90, 50, 30), 2)
    elif name == "金魚すくい":
        c.ellipse((x + 70, 566, x + 410, 640), fill=(110, 180, 230), outline=(60, 120, 180), width=3)
        for i, (fx, fy) in enumerate(((150, 596), (230, 612), (300, 590), (350, 616), (200, 584))):
            col = (250, 110, 60) if i % 2 == 0 else (250, 250, 250)
            c.ellipse((x + fx - 14, fy - 7, x + fx + 10, fy + 7), fill=col)
            c.poly([(x + fx + 8, fy), (x + fx + 20, fy - 8), (x + fx + 20, fy + 8)], fill=col)
    else:
        for i in range(4):
            cx = x + 120 + i * 80
            c.line([(cx, 640), (cx, 560)], (236, 220, 180), 4)
            for dx, dy, rr in ((-16, 0, 24), (14, -6, 26), (0, -24, 24), (0, 8, 22)):
                c.circle(cx + dx, 540 + dy, rr, fill=(255, 200, 224))


def beach():
    c, r = new(), rng("beach")
    sky(c, 420, [(0, (60, 150, 230)), (1, (190, 230, 250))])
    clouds(c, r, 3, 80, 220, s0=1.2, s1=2.0)
    c.ellipse((1200, 60, 1360, 220), fill=(255, 250, 220))
    glow(c, 1280, 140, 200, (255, 250, 210), 90)
    grad(c, (0, 400, W, 640), [(0, (40, 120, 200)), (1, (80, 190, 220))])
    for k in range(12):
        y = 430 + k * 18
        x = (k * 137) % 400
        for j in range(6):
            c.line([(x + j * 300, y), (x + j * 300 + 80, y)], (200, 236, 250), 3)
    grad(c, (0, 620, W, H), [(0, (250, 236, 200)), (1, (236, 210, 160))])
    g = c.layer()
    pts = [(0, 630)] + [(x, 630 + 14 * math.sin(x / 90)) for x in range(0, W + 40, 40)] + [(W, 600), (0, 600)]
    g.poly(pts, fill=(255, 255, 255, 200))
    c.paste(g)
    # parasol and towel
    c.line([(420, 430), (470, 780)], (250, 250, 250), 8)
    c.pieslice((220, 360, 620, 560), 180, 360, fill=(240, 90, 90))
    for k in range(4):
        a0 = 180 + k * 45
        c.pieslice((220, 360, 620, 560), a0 + 22.5, a0 + 45, fill=(255, 255, 255))
    c.poly([(600, 760), (900, 740), (960, 840), (640, 870)], fill=(110, 190, 230), outline=(70, 140, 190), width=3)
    for k in range(4):
        c.line([(620 + k * 80, 760 - k * 5), (660 + k * 80, 865 - k * 8)], (255, 255, 255), 8)
    c.circle(1160, 800, 46, fill=(255, 255, 255), outline=(200, 80, 80), width=3)
    c.pieslice((1114, 754, 1206, 846), 0, 60, fill=(240, 90, 90))
    c.pieslice((1114, 754, 1206, 846), 120, 180, fill=(90, 150, 230))
    c.pieslice((1114, 754, 1206, 846), 240, 300, fill=(250, 210, 80))
    return c


def examhall():
    c, r = new(), rng("examhall")
    wall = (226, 224, 214)
    c.rect((0, 0, W, H), fill=wall)
    c.rect((0, 0, W, 50), fill=(200, 198, 190))
    chalkboard(c, (360, 110, 1240, 380))
    # Between the teacher on the left and the status panel and menu on the right.
    c.text((590, 190), "試験中", 80, (244, 244, 236), anchor="mm")
    c.text((590, 282), "私語厳禁", 26, (250, 236, 170), anchor="mm")
    c.text((590, 320), "携帯電話は電源を切ること", 26, (250, 236, 170), anchor="mm")
    clock(c, 180, 170, 60)
    for x in (1330, 1480):
        window(c, (x, 100, x + 120, 400), [(0, (170, 190, 210)), (1, (220, 228, 236))])
    c.rect((0, 440, W, 470), fill=shade(wall, 0.85))
    boards(c, 470, H, (170, 150, 120), vx=800)
    for row, (y, s) in enumerate(((500, 0.7), (580, 0.85), (690, 1.05))):
        n = 8 - row
        for k in range(n):
            x = 800 + (k - (n - 1) / 2) * 210 * s
            desk(c, x, y, s)
            c.rect((x - 30 * s, y - 4 * s, x + 30 * s, y + 2 * s), fill=(255, 255, 255))
    vignette(c, 50)
    return c


def shrine():
    c, r = new(), rng("shrine")
    sky(c, 600, [(0, (130, 180, 230)), (1, (226, 236, 244))])
    for k, x in enumerate(range(-60, W + 120, 140)):
        if 420 < x < 1180:
            continue
        tree(c, x, 600, 1.4 + (k % 2) * 0.2, leaf=(70, 140, 90))
    # the shrine hall
    c.rect((560, 300, 1040, 560), fill=(150, 80, 60), outline=(100, 50, 40), width=3)
    c.poly([(480, 310), (800, 190), (1120, 310), (1080, 330), (520, 330)], fill=(70, 80, 90), outline=(40, 50, 60),
           width=3)
    c.rect((620, 360, 980, 540), fill=(236, 220, 180))
    for x in range(620, 981, 60):
        c.line([(x, 360), (x, 540)], (150, 80, 60), 4)
    c.rect((720, 330, 880, 356), fill=(250, 220, 120), outline=(180, 140, 60), width=2)
    # the stone path and the torii gate in front
    c.rect((0, 560, W, H), fill=(196, 190, 170))
    grad(c, (0, 560, W, H), [(0, (200, 196, 176)), (1, (170, 166, 150))])
    c.poly([(720, 560), (880, 560), (1100, H), (500, H)], fill=(226, 222, 210))
    for k in range(7):
        t = (k + 1) / 8
        y = 560 + (H - 560) * t
        c.line([(720 - 220 * t, y), (880 + 220 * t, y)], (190, 186, 176), 2)
    red = (220, 60, 44)
    c.rect((330, 220, 380, H), fill=red, outline=shade(red, 0.7), width=3)
    c.rect((1220, 220, 1270, H), fill=red, outline=shade(red, 0.7), width=3)
    c.rect((280, 250, 1320, 290), fill=red, outline=shade(red, 0.7), width=3)
    c.poly([(200, 150), (1400, 150), (1340, 200), (260, 200)], fill=(40, 36, 40), outline=(20, 20, 24), width=3)
    c.rect((250, 196, 1350, 230), fill=red, outline=shade(red, 0.7), width=3)
    c.rect((770, 230, 830, 290), fill=(40, 36, 40))
    for x in (220, 1380):
        c.rect((x - 30, 700, x + 30, 720), fill=(150, 146, 136))
        c.rect((x - 18, 620, x + 18, 700), fill=(170, 166, 156), outline=(130, 126, 120), width=2)
        c.rect((x - 40, 590, x + 40, 620), fill=(150, 146, 136), outline=(120, 116, 110), width=2)
    return c


def cafe():
    c, r = new(), rng("cafe")
    wall = (238, 222, 196)
    c.rect((0, 0, W, H), fill=wall)
    c.rect((0, 0, W, 600), fill=(242, 228, 204))
    for x in range(0, W, 80):
        c.rect((x, 420, x + 76, 600), fill=(180, 130, 90), outline=edge(WOOD), width=2)
    window(c, (80, 100, 620, 380), DAY_SKY, rnd=r, panes=3)
    # menu board
    c.rect((760, 90, 1160, 380), fill=(50, 56, 54), outline=(150, 110, 70), width=12)
    c.text((960, 140), "MENU", 48, (255, 250, 236), anchor="mm")
    for i, (name, price) in enumerate((("ブレンド", "350"), ("カフェラテ", "420"), ("ケーキセット", "680"),
                                       ("クリームソーダ", "450"))):
        c.text((800, 200 + i * 44), name, 30, (250, 236, 200))
        c.text((1120, 200 + i * 44), price, 30, (250, 236, 200), anchor="ra")
    for x in (380, 960, 1400):
        c.line([(x, 0), (x, 70)], (60, 50, 50), 3)
        c.chord((x - 50, 50, x + 50, 130), 180, 360, fill=(230, 170, 80), outline=(150, 100, 40), width=2)
        glow(c, x, 110, 100, (255, 220, 150), 90)
    c.rect((1250, 180, 1550, 420), fill=(250, 246, 236), outline=(150, 110, 70), width=6)
    c.circle(1400, 300, 70, fill=(250, 200, 210))
    boards(c, 600, H, (150, 104, 70), vx=800)
    # the counter
    c.rect((0, 620, 700, 900), fill=(170, 116, 76), outline=edge(WOOD), width=3)
    c.rect((0, 600, 720, 630), fill=(120, 80, 56))
    for (x, y) in ((200, 560), (320, 570), (540, 560)):
        c.rrect((x - 24, y, x + 24, y + 40), 8, fill=(255, 255, 255), outline=(170, 170, 170), width=2)
        c.ellipse((x - 22, y - 6, x + 22, y + 8), fill=(120, 80, 50))
    # a table with two cups
    c.ellipse((1000, 680, 1460, 760), fill=(196, 150, 104), outline=edge(WOOD), width=3)
    c.rect((1220, 740, 1240, 900), fill=(90, 70, 60))
    for x in (1130, 1330):
        c.rrect((x - 26, 670, x + 26, 712), 8, fill=(255, 255, 255), outline=(170, 170, 170), width=2)
    return c


def ceremony():
    c, r = new(), rng("ceremony")
    wall = (236, 226, 208)
    c.rect((0, 0, W, H), fill=wall)
    # red and white curtain along the walls
    for x in range(0, W, 60):
        col = (220, 60, 70) if (x // 60) % 2 == 0 else (255, 255, 255)
        c.rect((x, 420, x + 60, 560), fill=col)
    c.rect((0, 410, W, 424), fill=(150, 110, 80))
    # the stage with its banner and flowers
    c.rect((300, 60, 1300, 420), fill=(120, 40, 50))
    for x in range(300, 1300, 40):
        c.line([(x + 10, 60), (x + 14, 420)], (150, 56, 66), 8)
    c.rect((420, 90, 1180, 170), fill=(255, 255, 255), outline=(200, 190, 170), width=3)
    c.text((800, 130), "私立青春高等学校", 56, (30, 30, 40), anchor="mm")
    c.rect((700, 260, 900, 420), fill=(170, 120, 80), outline=edge(WOOD), width=3)
    c.rect((690, 250, 910, 270), fill=(150, 100, 66))
    for x in (420, 1180):
        c.rect((x - 50, 330, x + 50, 420), fill=(200, 170, 120), outline=edge(WOOD), width=2)
        for k in range(10):
            a = math.radians(k * 36)
            c.circle(x + math.cos(a) * 40, 300 + math.sin(a) * 30, 22, fill=PINK if k % 2 else (255, 236, 120))
        c.circle(x, 300, 26, fill=(255, 200, 210))
    boards(c, 560, H, (190, 150, 106), vx=800, n=14)
    # rows of chairs seen from behind
    for row, y in enumerate((600, 680, 780)):
        s = 0.8 + row * 0.15
        for k in range(12):
            x = k * 140 * s + (row % 2) * 60 - 40
            c.rrect((x, y, x + 90 * s, y + 70 * s), 8, fill=(110, 110, 126), outline=(80, 80, 96), width=2)
    petals(c, r, 30, (0, 0, W, 500))
    return c


SCENES = {
    "Title": title, "Menu": menu, "Classroom": classroom, "Hallway": hallway, "Schoolyard": schoolyard,
    "Rooftop": rooftop, "Street": street, "Home": home, "Library": library, "Station": station, "Park": park,
    "Gym": gym, "Stadium": stadium, "Festival": festival, "Beach": beach, "ExamHall": examhall,
    "NightRoom": nightroom, "Shrine": shrine, "Cafe": cafe, "Ceremony": ceremony,
}


def build(out):
    for name, fn in SCENES.items():
        full = "BackGround/" + name
        if out.wanted(full):
            out.png(full, fn().image().convert("RGB"), palette=True)
