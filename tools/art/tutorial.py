"""The twelve tutorial pages: one topic each, a picture on the left and the explanation on the right.

Text between ＊ marks is emphasised. Lines are broken by width, keeping closing punctuation off
the start of a line as Japanese typesetting does.
"""
from PIL import Image

from .common import Canvas, OUTLINE, mix, shade
from .palette import CORAL, CREAM, INK, LEMON, MINT, NAVY, PINK, PINK_LIGHT, SKY, SKY_LIGHT
from . import battle, figures, maze, ui
from .scenery import grad

W, H = 1600, 900
NO_LINE_START = "、。，．・：；？！）」』】〕ー～…ぁぃぅぇぉっゃゅょァィゥェォッャュョ"
EMPH = (214, 70, 110)

PAGES = [
    ("一週間の流れ", "week",
     "高校生活は一週間ずつ進みます。毎週のはじめに、その週にすることを一つ選びましょう。\n"
     "選べるのは＊勉強＊・＊部活＊・＊遊びに行く＊・＊休む＊の四つです。\n"
     "行動のあとは会話が始まり、週が終わると次の週へ。1年生の4月から3年生の3月まで、三年間の青春を過ごします。\n"
     "目標は、3年生の入試で行きたい＊進路＊をつかむこと！"),
    ("勉強", "study",
     "国語・数学・英語・理科・社会の五教科から一つを選んで勉強します。\n"
     "選んだ教科の成績が上がるかわりに、＊体力＊と少しの＊精神力＊を使います。\n"
     "体力が残っているほど勉強ははかどり、「よくできた」「まあまあ」「いまいち」で伸び方が変わります。\n"
     "疲れているときは、無理せず休むのも作戦です。"),
    ("部活", "club",
     "野球部の練習に参加します。体力を大きく使いますが、＊最大体力＊や＊最大精神力＊が上がることがあります。\n"
     "練習を続ければ、夏の大会で甲子園に行けるかも…？\n"
     "ただし、体力が足りないまま練習すると倒れてしまい、最大体力と精神力が下がってしまいます。"),
    ("遊びに行く", "friends",
     "今週会える友だちが、最大三人まで表示されます。会いたい人を選ぶと、その人との会話が始まります。\n"
     "会うたびに物語が進み、答え方しだいで＊仲良く＊なったり、＊恋人＊になったりすることも。\n"
     "しばらく会わずにいると、向こうから偶然声をかけてくることもあります。"),
    ("休む", "rest",
     "家でゆっくり休んで、＊体力＊を回復します。最大体力が高いほど、たくさん回復します。\n"
     "＊精神力＊も少しだけ戻ります。\n"
     "勉強や部活が続いて疲れたら、思い切って休みましょう。元気な体が、次の一週間の力になります。"),
    ("体力と精神力", "gauges",
     "画面のゲージは、赤が＊体力（HP）＊、青が＊精神力（MP）＊です。最大値が上がると、ゲージそのものが長く伸びます。\n"
     "体力は勉強や部活で減り、休むと戻ります。試験のバトルでも使います。\n"
     "精神力が＊0＊になると、何もする気が起きず、学校に行けなくなってしまいます。気をつけて！"),
    ("セーブ", "save",
     "週が変わるたびに、進み具合は自動で記録されます。\n"
     "ゲームをやめるときは、行動を選ぶ画面の＊セーブボタン＊を押して、タイトルに戻ってからにしましょう。\n"
     "セーブボタンを押さずにアプリを終えると、次に遊ぶときに…ちょっと怖い会話が待っています。\n"
     "続きは、メニューから前回の生徒を選んで再開できます。"),
    ("会話と選択肢", "talk",
     "会話は画面をタッチすると次へ進みます。文字が出ている途中でタッチすると早送りになります。\n"
     "ときどき＊選択肢＊が出てきます。選んだ答えで話の行方が変わり、なかには運しだいで結果が変わるものも。\n"
     "会話の最後には、成績の変化や、もらった＊アイテム＊・＊必殺技＊が表示されます。"),
    ("試験（迷路）", "maze",
     "テストの日は、試験会場が＊迷路＊になります。上下左右のボタンで一マスずつ進みましょう。\n"
     "迷路には教科のモンスターがいて、触れると＊バトル＊が始まります。\n"
     "一歩ごとに＊残り時間＊が減り、0になると試験終了です。\n"
     "定期テストは一年に何度かあり、3年生の冬には＊共通テスト＊と＊二次試験＊が待っています。"),
    ("バトル", "battle",
     "教科を選んで＊攻撃＊！自分の成績が高いほど大きなダメージを与えます。相手の＊得意な教科＊で挑めばダメージ2倍です。\n"
     "身を守る・話しかける・アイテムを使う・逃げる、も選べます。行動するたびに残り時間が減ります。\n"
     "倒すとその教科の力が伸び、試験の点数にもつながります。体力が0になると、試験はそこで終わりです。"),
    ("アイテムと必殺技", "items",
     "会話の中で、おにぎりやパン、かつ丼などの＊食べ物＊をもらえます。バトル中に食べると体力や精神力が回復します。食べても時間は減りません。\n"
     "「ノンスター」を飲むと、試験の残り時間が＊100＊増えます。\n"
     "＊必殺技＊は教科ごとの強力な技。相手の教科と合えばダメージ2倍、しばらく相手の攻撃も弱まります。"),
    ("エンディングと記録", "ending",
     "3年生の冬、共通テストと二次試験の結果で＊進路＊が決まり、仲良くなった人たちのその後も語られます。\n"
     "卒業した生徒は＊記録＊に残り、成績や進路、仲良しの友だちをあとから見返せます。\n"
     "＊図鑑＊では登場人物のプロフィールを確認できます。\n"
     "＊チャレンジモード＊をオンにすると、先輩たちの記録を力に、強い状態で新しい生徒を始められます。"),
]


# -- text layout ---------------------------------------------------------------------------

def layout(c, text, width, size):
    """Break text into lines of (char, emphasised) runs that fit in width; paragraphs by \\n."""
    lines = []
    for para in text.split("\n"):
        chars, emph = [], False
        for ch in para:
            if ch == "＊":
                emph = not emph
                continue
            chars.append((ch, emph))
        line, w = [], 0
        for ch, e in chars:
            cw = c.text_width(ch, size)
            if w + cw > width and line and ch not in NO_LINE_START:
                lines.append(line)
                line, w = [], 0
            line.append((ch, e))
            w += cw
        if line:
            lines.append(line)
        lines.append(None)  # paragraph gap
    return lines[:-1]


def draw_text(c, text, box):
    x0, y0, x1, y1 = box
    size = 38
    while True:
        lines = layout(c, text, x1 - x0, size)
        lead = size * 1.62
        height = sum(lead if ln else lead * 0.45 for ln in lines)
        if height <= y1 - y0 or size <= 26:
            break
        size -= 1
    y = y0 + max(0, (y1 - y0 - height) / 2 - 10)
    for ln in lines:
        if ln is None:
            y += lead * 0.45
            continue
        x = x0
        for ch, e in ln:
            if e:
                c.rect((x, y + size * 0.78, x + c.text_width(ch, size), y + size * 1.02), fill=PINK_LIGHT)
            x += c.text_width(ch, size)
        x = x0
        for ch, e in ln:
            c.text((x, y), ch, size, EMPH if e else INK)
            x += c.text_width(ch, size)
        y += lead


# -- page frame ----------------------------------------------------------------------------

def frame(i, title):
    c = Canvas(W, H, 2)
    grad(c, (0, 0, W, H), [(0, (255, 244, 240)), (0.5, (252, 248, 236)), (1, (232, 242, 252))])
    g = c.layer()
    for y in range(40, H, 48):
        g.line([(0, y), (W, y)], (200, 214, 236, 70), 2)
    c.paste(g)
    c.rrect((24, 24, W - 24, H - 24), 40, outline=(255, 255, 255), width=10)
    # title ribbon
    c.rrect((60, 48, 1540, 146), 30, fill=NAVY)
    c.rrect((66, 54, 1534, 140), 26, outline=(255, 255, 255, 255), width=2)
    c.circle(130, 97, 40, fill=PINK, outline=(255, 255, 255), width=4)
    c.text((130, 99), str(i + 1), 40, (255, 255, 255), anchor="mm")
    c.text((196, 99), title, 54, (255, 255, 255), anchor="lm")
    c.text((1500, 99), "遊び方  %d / %d" % (i + 1, len(PAGES)), 30, SKY_LIGHT, anchor="rm")
    ui.sakura(c, 1180, 70, 22, rot=20)
    # picture and text panels
    c.rrect((70, 186, 770, 806), 30, fill=(255, 255, 255), outline=SKY, width=5)
    c.rrect((810, 186, 1530, 806), 30, fill=(255, 253, 248), outline=PINK_LIGHT, width=5)
    # page dots
    for k in range(len(PAGES)):
        x = W / 2 - (len(PAGES) - 1) * 14 + k * 28
        c.circle(x, 846, 8 if k == i else 6, fill=PINK if k == i else (210, 214, 226))
    return c


def paste_img(c, img, x, y, w=None, h=None):
    if w or h:
        iw, ih = img.size
        if w and not h:
            h = ih * w / iw
        if h and not w:
            w = iw * h / ih
        img = img.resize((int(w * c.ss), int(h * c.ss)), Image.LANCZOS)
    else:
        img = img.resize((img.size[0] * c.ss, img.size[1] * c.ss), Image.LANCZOS)
    c.im.alpha_composite(img.convert("RGBA"), (int(x * c.ss), int(y * c.ss)))


def chip(c, x, y, w, h, label, col, size=34):
    img = ui.button_face(int(w), int(h), base=mix(col, (255, 255, 255), 0.75), rim=col)
    paste_img(c, img, x, y, w, h)
    c.text((x + w / 2, y + h * 0.45), label, size, shade(col, 0.45), anchor="mm")


def arrow(c, x0, y0, x1, y1, col=SKY, width=8):
    c.line([(x0, y0), (x1, y1)], col, width)
    import math
    a = math.atan2(y1 - y0, x1 - x0)
    c.poly([(x1 + 18 * math.cos(a), y1 + 18 * math.sin(a)),
            (x1 + 2 * width * math.cos(a + 2.3), y1 + 2 * width * math.sin(a + 2.3)),
            (x1 + 2 * width * math.cos(a - 2.3), y1 + 2 * width * math.sin(a - 2.3))], fill=col)


def caption(c, x, y, s, size=30, col=NAVY):
    c.text((x, y), s, size, col, anchor="mm")


# -- pictures ------------------------------------------------------------------------------

def pic_week(c):
    for k, d in enumerate("1041"):
        paste_img(c, ui.digit(d, 80, 112), 230 + k * 66 + (20 if k > 0 else 0) + (20 if k > 2 else 0), 220, 60, 84)
    caption(c, 420, 332, "1年 4月 第1週", 30)
    acts = [("勉強", SKY), ("部活", CORAL), ("遊ぶ", PINK), ("休む", MINT)]
    for k, (s, col) in enumerate(acts):
        chip(c, 110 + (k % 2) * 320, 370 + (k // 2) * 96, 300, 80, s, col)
    arrow(c, 420, 570, 420, 610)
    chip(c, 250, 620, 340, 70, "会話", LEMON, 32)
    arrow(c, 420, 700, 420, 730)
    caption(c, 420, 766, "次の週へ ▶", 34, EMPH)


def pic_study(c):
    subs = [("国語", (236, 96, 96)), ("数学", (86, 140, 236)), ("英語", (160, 110, 220)), ("理科", (90, 190, 110)),
            ("社会", (240, 176, 50))]
    for k, (s, col) in enumerate(subs):
        chip(c, 100 + (k % 3) * 215, 220 + (k // 3) * 92, 200, 76, s, col, 32)
    results = [("よくできた！", "伸び 大", (240, 110, 130)), ("まあまあ", "伸び 中", (240, 170, 60)),
               ("いまいち…", "伸び 小", (130, 150, 190))]
    for k, (a, b, col) in enumerate(results):
        y = 450 + k * 104
        c.rrect((110, y, 730, y + 86), 24, fill=mix(col, (255, 255, 255), 0.8), outline=col, width=4)
        for j in range(3 - k):
            star(c, 160 + j * 46, y + 43, 20, col)
        c.text((320, y + 43), a, 36, shade(col, 0.5), anchor="lm")
        c.text((700, y + 43), b, 30, shade(col, 0.5), anchor="rm")


def star(c, x, y, r, col):
    import math
    pts = []
    for k in range(10):
        a = math.radians(-90 + k * 36)
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    c.poly(pts, fill=col, outline=OUTLINE, width=2)


def pic_club(c):
    fig = figures.render(figures.LOOKS[1], ss=2)
    paste_img(c, fig, 80, 210, h=580)
    # ball and bat
    c.line([(500, 640), (700, 300)], (190, 140, 90), 26)
    c.line([(500, 640), (540, 572)], (60, 50, 50), 26)
    c.circle(620, 640, 50, fill=(255, 255, 255), outline=OUTLINE, width=3)
    c.arc((560, 600, 640, 690), 300, 60, (220, 60, 60), 3)
    c.arc((600, 590, 680, 690), 120, 240, (220, 60, 60), 3)
    c.rrect((430, 230, 740, 300), 20, fill=mix(CORAL, (255, 255, 255), 0.8), outline=CORAL, width=4)
    c.text((585, 265), "最大体力 UP!", 34, shade(CORAL, 0.5), anchor="mm")


def pic_friends(c):
    names = [figures.LOOKS[0], figures.LOOKS[12], figures.LOOKS[3]]
    for k, look in enumerate(names):
        x = 100 + k * 215
        c.rrect((x - 6, 250, x + 196, 560), 22, fill=(255, 255, 255), outline=PINK_LIGHT, width=4)
        paste_img(c, figures.bust(look), x + 4, 262, 182, 182)
        c.text((x + 95, 500), {"Sakura": "さくら", "Kamo": "かも", "Ueno": "うえの"}.get(look.name, look.name), 32,
               NAVY, anchor="mm")
    c.rrect((150, 620, 690, 740), 30, fill=mix(PINK, (255, 255, 255), 0.85), outline=PINK, width=4)
    c.text((420, 680), "だれと遊ぼうかな？", 38, shade(PINK, 0.5), anchor="mm")
    ui.sakura(c, 700, 600, 30, rot=10)


def pic_rest(c):
    from .backgrounds import room
    im = room(night=False).image()
    thumb = im.resize((620, 349), Image.LANCZOS)
    mask = Canvas(620, 349, 2)
    mask.rrect((0, 0, 620, 349), 20, fill=(255, 255, 255))
    thumb.putalpha(mask.image().split()[-1])
    paste_img(c, thumb, 110, 230)
    for k, (x, y, s) in enumerate(((180, 420, 40), (230, 370, 52), (290, 310, 64))):
        c.text((x, y), "Z", s, NAVY, anchor="mm", stroke=4, stroke_fill=(255, 255, 255))
    c.rrect((150, 630, 690, 740), 30, fill=mix(MINT, (255, 255, 255), 0.8), outline=MINT, width=4)
    c.text((420, 685), "体力 回復！", 40, shade(MINT, 0.45), anchor="mm")


def pic_gauges(c):
    back = ui.gauge_back(400, 40)
    hp = ui.gauge_fill(400, 40, (250, 110, 110), (200, 60, 80))
    mp = ui.gauge_fill(400, 40, (110, 160, 250), (80, 90, 210))
    # The longer gauge still ends well inside the picture panel (its border runs at x 770).
    for k, (label, fill, frac, width) in enumerate((("HP", hp, 0.7, 380), ("MP", mp, 0.5, 380),
                                                   ("HP", hp, 0.7, 520))):
        y = 280 + k * 150
        c.text((110, y + 20), label, 36, (200, 60, 80) if label == "HP" else (70, 90, 200), anchor="lm")
        paste_img(c, back, 180, y, width, 44)
        paste_img(c, fill, 180, y, width * frac, 44)
        if k == 2:
            c.text((420, y + 90), "最大値が上がると長くなる", 30, NAVY, anchor="mm")


def pic_save(c):
    chip(c, 170, 300, 500, 130, "セーブ", (90, 150, 230), 56)
    arrow(c, 640, 560, 580, 470, EMPH, 12)
    c.text((560, 540), "タップ！", 30, EMPH, anchor="rm")
    c.rrect((150, 580, 690, 740), 30, fill=mix(LEMON, (255, 255, 255), 0.6), outline=(230, 180, 60), width=4)
    c.text((420, 630), "やめる前に", 34, INK, anchor="mm")
    c.text((420, 690), "かならずセーブ！", 40, EMPH, anchor="mm")


def pic_talk(c):
    paste_img(c, figures.render(figures.PLAYER, ss=2), 90, 200, h=400)
    fig = figures.render(figures.LOOKS[2], ss=2).transpose(Image.FLIP_LEFT_RIGHT)
    paste_img(c, fig, 470, 200, h=400)
    paste_img(c, ui.bubble(180, 120, right=True), 560, 214, 120, 80)
    paste_img(c, ui.message_window(1560, 260), 90, 560, 660, 110)
    c.text((130, 600), "今度の日曜、図書館に行かない？", 28, INK, anchor="lm")
    chip(c, 130, 690, 260, 76, "行く", PINK, 32)
    chip(c, 450, 690, 260, 76, "行かない", SKY, 32)


def pic_maze(c):
    grid = ["#########",
            "#...#...#",
            "#.#.#.#.#",
            "#.#...#.#",
            "#.###.#.#",
            "#.......#",
            "#########"]
    T = 66
    ox, oy = 124, 222
    rows, cols = len(grid), len(grid[0])

    def floor(r, k):
        return 0 <= r < rows and 0 <= k < cols and grid[r][k] == "."
    for r in range(rows):
        for k in range(cols):
            if grid[r][k] == ".":
                tile = maze.floor_canvas(2).image()
            else:
                o = set()
                if floor(r - 1, k):
                    o |= {1, 2, 3}
                if floor(r, k + 1):
                    o |= {3, 6, 9}
                if floor(r + 1, k):
                    o |= {7, 8, 9}
                if floor(r, k - 1):
                    o |= {1, 4, 7}
                for slot, dr, dk, a, b in ((3, -1, 1, 2, 6), (9, 1, 1, 6, 8), (7, 1, -1, 8, 4), (1, -1, -1, 4, 2)):
                    if a not in o and b not in o and floor(r + dr, k + dk):
                        o.add(slot)
                tile = maze.wall("".join(str(x) for x in sorted(o)), ss=2)
            paste_img(c, tile, ox + k * T, oy + r * T, T, T)
    paste_img(c, maze.player_token(), ox + 1 * T, oy + 5 * T, T, T)
    paste_img(c, maze.monster_token(*maze.MONSTERS["Enemy_Math_Blue"]), ox + 5 * T, oy + 3 * T, T, T)
    paste_img(c, maze.monster_token(*maze.MONSTERS["Enemy_Japanese_Red"]), ox + 7 * T, oy + 1 * T, T, T)
    # the four move buttons
    for (dx, dy, s) in ((0, -1, "▲"), (-1, 0, "◀"), (1, 0, "▶"), (0, 1, "▼")):
        x, y = 660 + dx * 58, 700 + dy * 50
        c.circle(x, y, 26, fill=(255, 255, 255), outline=NAVY, width=4)
        c.text((x, y + 1), s, 26, NAVY, anchor="mm")
    c.rrect((140, 706, 520, 776), 20, fill=NAVY)
    c.text((330, 741), "残り時間 200", 34, (255, 255, 255), anchor="mm")


def pic_battle(c):
    grad(c, (80, 196, 760, 560), [(0, (230, 240, 252)), (1, (250, 236, 240))])
    paste_img(c, battle.integral(), 270, 196, 300, 300)
    c.text((420, 520), "記号:インテグラン", 30, NAVY, anchor="mm")
    cmds = [("攻撃する", (236, 96, 96)), ("身を守る", (86, 140, 236)), ("話しかける", (90, 190, 110)),
            ("アイテム", (240, 176, 50)), ("逃げる", (150, 150, 164))]
    for k, (s, col) in enumerate(cmds):
        x = 265 if k == 4 else 100 + (k % 2) * 330
        chip(c, x, 580 + (k // 2) * 74, 310, 64, s, col, 28)


def pic_items(c):
    names = list(battle.ITEMS)
    for k, n in enumerate(names):
        x = 110 + (k % 5) * 128
        y = 210 + (k // 5) * 130
        c.circle(x + 56, y + 56, 58, fill=mix(LEMON, (255, 255, 255), 0.7))
        paste_img(c, battle.ITEMS[n](), x, y, 112, 112)
    for k, key in enumerate(battle.KILLS):
        x = 290 if k == 4 else 150 + (k % 2) * 280
        paste_img(c, battle.kill_button(key), x, 490 + (k // 2) * 92, 260, 65)


def pic_ending(c):
    from .backgrounds import ceremony
    im = ceremony().image().resize((620, 349), Image.LANCZOS)
    mask = Canvas(620, 349, 2)
    mask.rrect((0, 0, 620, 349), 20, fill=(255, 255, 255))
    im.putalpha(mask.image().split()[-1])
    paste_img(c, im, 110, 220)
    for k, idx in enumerate((0, 7, 16)):
        paste_img(c, figures.bust(figures.LOOKS[idx]), 140 + k * 200, 600, 160, 160)
    c.rrect((560, 500, 740, 560), 18, fill=PINK)
    c.text((650, 530), "卒業！", 34, (255, 255, 255), anchor="mm")


PICTURES = {"week": pic_week, "study": pic_study, "club": pic_club, "friends": pic_friends, "rest": pic_rest,
            "gauges": pic_gauges, "save": pic_save, "talk": pic_talk, "maze": pic_maze, "battle": pic_battle,
            "items": pic_items, "ending": pic_ending}


def page(i):
    title, pic, text = PAGES[i]
    c = frame(i, title)
    PICTURES[pic](c)
    draw_text(c, text, (850, 214, 1494, 780))
    return c.image().convert("RGB")


def build(out):
    for i in range(len(PAGES)):
        name = "Tutorial/Tutorial%d" % i
        if out.wanted(name):
            out.png(name, page(i), palette=True)
