#!/usr/bin/env python3
"""Checks the episode chains of the characters' conversation templates.

Usage: tools/check_chains.py [ASSETS_DIR] [--summary]

It reads every template in assets/ALLConversation/<Character>/, checks the fields of
each kind and the pictures it names, and then plays every chain the way the game
meets it: a fresh student has count 1, state "Null" and the chance mark set; the end
of an episode moves the flag, decides from the next template whether the next
episode comes by chance or must be sought out, and raises the count. Every name the
game can build on that road must have a template, and every road must stop in an end
state. Exit status 1 when an error was found.
"""

import json
import os
import re
import sys
from dataclasses import dataclass, field

CHANCE_CHARACTERS = [
    "Ohmoriyama", "Yagiyama", "Utsunomiya", "Asahiyama", "Hakkeijima", "Seito", "Kamo",
    "Nasu", "Ueno", "Echizen", "Kamokawa", "Kiryu", "Ohji", "Belize", "Kaikyo", "Kyoto",
    "Uozu", "Kuma",
]
# Met only in dated events; never named by a chance encounter or by going out.
DATED_ONLY = ["Sakura", "Oharai", "Sandwich", "Nagasaki", "Josco"]
ALL_CHARACTERS = CHANCE_CHARACTERS + DATED_ONLY

END_STATES = {"Finished", "Dating", "Divorced"}
BIFURCATIONS = ["Null", "Good", "Bad", "Finished", "Dating", "Divorced"]
FLAG_NAMES = ["Nothing"] + [c + "Flag" for c in [
    "Ohmoriyama", "Yagiyama", "Utsunomiya", "Asahiyama", "Hakkeijima", "Seito", "Sakura",
    "Kamo", "Nasu", "Ueno", "Oharai", "Echizen", "Kamokawa", "Sandwich", "Kiryu", "Ohji",
    "Belize", "Kaikyo", "Kyoto", "Nagasaki", "Uozu", "Kuma", "Josco"]]
ITEMS = ["おにぎり", "パン", "かつ丼", "チョコ", "ガム", "ラーメン", "チャーハン", "すし", "ノンスター"]
KILLS = ["胡蝶の夢", "ネイピアの骨", "Subjunctive_mood", "マクスウェルの悪魔", "世界史の仕返し"]
SCENES = ["Event", "Movie", "NewConversation", "NANIWO", "Kmp", "BattleScene", "Title"]
UNIVERSITIES = [
    "塔強大学", "究州大学", "統北大学", "王阪大学", "慶凰大学", "倭勢田大学", "冬田大学",
    "旧潟大学", "烏取大学", "埼宝大学", "五重大学", "茶岡大学", "近鮪大学", "赤山大学",
    "令和大学", "お湯の水大学", "浪人", "プロ野球選手", "芸人", "MeTuber", "引きこもり"]
# Names whose end is routed to an ending whatever the template says.
ENDING_FAMILY = {"Ohmoriyama7", "Seito7-0"}

BACKGROUNDS = ["Title", "Menu", "Classroom", "Hallway", "Schoolyard", "Rooftop", "Street",
               "Home", "Library", "Station", "Park", "Gym", "Stadium", "Festival", "Beach",
               "ExamHall", "NightRoom", "Shrine", "Cafe", "Ceremony"]
PICTURES = ({"BackGround/" + b for b in BACKGROUNDS}
            | {"NewConv/" + c for c in ALL_CHARACTERS}
            | {"NewConv/Player", "NewConv/PlayerBad", "NewConv/Teacher"})

STATUS_FIELDS = ["MAXHPUP", "HPUP", "MAXMENTALUP", "MENTALUP", "JapaneseUP", "MathUP",
                 "ScienceUP", "SocialUP", "EnglishUP"]
BUTTON_FIELDS = ["ChoiseButton2_1", "ChoiseButton2_2", "ChoiseButton3_0", "ChoiseButton3_1",
                 "ChoiseButton3_2"]
COMMON_FIELDS = ["kind", "components", "lines"]
KIND_FIELDS = {
    "SuperConversation": ["flagName", "bifurcation", "Item_List", "Kill_List", "NextScene",
                          "NextConv", "Univ"] + STATUS_FIELDS,
    "KanojoConv": ["flagName", "bifurcation", "Item_List", "NextScene", "NextConv"]
                  + STATUS_FIELDS,
    "ChoiseConversation": ["NextScene", "ChoiseText", "ChoisedConvName"] + BUTTON_FIELDS,
    "ProbChoise": ["NextScene", "ChoiseText", "ChoisedConvName", "ProbabilityListList"]
                  + BUTTON_FIELDS,
}
LINE_FIELDS = {"text", "left", "right", "background", "bubble", "move"}

# House style of the character episodes: what a line and a reward may be.
MAX_ROW_CHARS = 30
MAX_LINE_CHARS = 62
MAX_ROWS = 3
LINES_PER_CONVERSATION = (4, 10)
REWARD_LIMITS = {"MAXHPUP": (0, 3), "HPUP": (-20, 20), "MAXMENTALUP": (0, 3),
                 "MENTALUP": (-15, 15), "JapaneseUP": (-3, 3), "MathUP": (-3, 3),
                 "ScienceUP": (-3, 3), "SocialUP": (-3, 3), "EnglishUP": (-3, 3)}


class Report:
    def __init__(self):
        self.errors = []
        self.warnings = []

    def error(self, where, message):
        self.errors.append(f"{where}: {message}")

    def warn(self, where, message):
        self.warnings.append(f"{where}: {message}")


# ---------------------------------------------------------------- naming rules

def stem_all_digits(name):
    """Stem as the selector and the choice buttons compute it."""
    for word in ("Good", "Bad", "-"):
        name = name.replace(word, "")
    return re.sub("[0-9]", "", name)


def stem_outcome(name):
    """Stem as the end of an episode computes it: 8 and 9 stay in the name."""
    for word in ("Good", "Bad", "-"):
        name = name.replace(word, "")
    return re.sub("[0-7]", "", name)


SELECTOR_ROWS = [
    (["Stati"], "StaticEvent"),
    (["Statu", "Test_", "Studi", "Clube", "Leste"], "General"),
    (["Draft", "Koshi", "NoKos", "Owaka", "NoGir"], "Special"),
    (["Tokyo", "Sonot", "Sotsu"], "StaticEvent"),
    (["Endin"], "Ending"),
    (["Akaya", "Huyut", "Karas", "Kinyu", "Kyuga", "Kyusy", "Osaka", "Reiwa", "Ronin",
      "Tohok", "Tyaok", "Wased"], "CenterFinished"),
    (["Hikik"], "Ending"),
    (["InCor"], "Special"),
]


def selector_folder(name):
    s = stem_all_digits(name)
    folder = s
    if len(s) >= 5:
        for prefixes, target in SELECTOR_ROWS:
            if s[:5] in prefixes:
                folder = target
                break
        else:
            if s[:4] == "Hint":
                folder = "Hint"
            elif len(s) >= 6 and s.endswith("Ending"):
                folder = "Ending"
    if folder in ("Keio", "Oyu"):
        folder = "CenterFinished"
    return folder


CHOICE_ROWS = [
    (["Stati"], "StaticEvent"),
    (["Statu", "Test_", "Studi", "Clube", "Leste"], "General"),
    (["NoKos", "Koshi", "NoGir", "Owaka"], "Special"),
]
PROB_ROWS = CHOICE_ROWS + [
    (["Draft"], "Special"),
    (["Endin"], "Ending"),
    (["Akaya", "Huyut", "Karas", "Kinyu", "Kyuga", "Kyusy", "Osaka", "Reiwa", "Ronin",
      "Tohok", "Tokyo", "Tyaok", "Wased"], "CenterFinished"),
]


def button_folder(name, kind):
    s = stem_all_digits(name)
    rows, least = (PROB_ROWS, 5) if kind == "ProbChoise" else (CHOICE_ROWS, 6)
    folder = s
    if len(s) >= least:
        for prefixes, target in rows:
            if s[:5] in prefixes:
                folder = target
                break
    if kind == "ProbChoise" and folder in ("Keio", "Oyu"):
        folder = "CenterFinished"
    return folder


# ---------------------------------------------------------------- loading and fields

@dataclass
class Template:
    folder: str
    name: str
    data: dict
    path: str

    @property
    def kind(self):
        return self.data.get("kind")

    @property
    def next_scene(self):
        return self.data.get("NextScene", "Event")


def visual_length(text):
    """Width in full-width characters: Latin letters take half a cell. The student's
    name replaces its placeholder, so it counts as a typical four-character name."""
    text = text.replace("ppppp", "ＸＸＸＸ").replace("qqqqq", "ＸＸＸＸＸ")
    return sum(0.5 if ord(c) < 0x80 else 1 for c in text)


def check_lines(t, report):
    lines = t.data.get("lines")
    if not isinstance(lines, list) or not lines:
        report.error(t.path, "needs at least one line")
        return
    low, high = LINES_PER_CONVERSATION
    if not low <= len(lines) <= high:
        report.warn(t.path, f"{len(lines)} lines (house style {low}-{high})")
    previous = {}
    for i, line in enumerate(lines):
        where = f"{t.path} line {i}"
        if not isinstance(line, dict):
            report.error(where, "a line is an object")
            continue
        for key in line:
            if key not in LINE_FIELDS:
                report.error(where, f"unknown line field {key!r}")
        text = line.get("text")
        if not isinstance(text, str) or not text:
            report.error(where, "empty text")
            continue
        rows = text.split("\n")
        if len(rows) > MAX_ROWS:
            report.error(where, f"{len(rows)} rows of text")
        if any(visual_length(r) > MAX_ROW_CHARS for r in rows):
            report.error(where, f"a row longer than {MAX_ROW_CHARS} characters: {text!r}")
        if visual_length(text.replace("\n", "")) > MAX_LINE_CHARS:
            report.error(where, f"longer than {MAX_LINE_CHARS} characters")
        for key in ("left", "right", "background"):
            value = line.get(key, "")
            if not isinstance(value, str):
                report.error(where, f"{key} is a picture name")
            elif value and value not in PICTURES:
                report.error(where, f"unknown picture {value!r}")
        if not line.get("background"):
            report.error(where, "no background")
        bubble, move = line.get("bubble", 0), line.get("move", 0)
        if not isinstance(bubble, int) or not 0 <= bubble <= 3:
            report.error(where, f"bubble {bubble!r} is not 0-3")
        if not isinstance(move, int) or not 0 <= move <= 6:
            report.error(where, f"move {move!r} is not 0-6")
        # A speaker bubble on a side with nobody standing there points at nothing.
        if bubble in (1, 3) and not line.get("left"):
            report.warn(where, "left bubble without a left figure")
        if bubble in (2, 3) and not line.get("right"):
            report.warn(where, "right bubble without a right figure")
        if move in (1, 3) and not line.get("left") or move in (2, 3) and not line.get("right"):
            report.warn(where, "entrance of a figure that is not there")
        # Every line summons its figures afresh; one who has just walked off would pop back.
        if previous.get("move") in (5, 6) and line.get("right") and move not in (2, 3):
            report.warn(where, "right figure back right after leaving")
        if previous.get("move") in (4, 6) and line.get("left") and move not in (1, 3):
            report.warn(where, "left figure back right after leaving")
        previous = line
    # Reward lines reuse the last line's figures; a last line that walks someone off
    # would show them again on the next reward line.
    last_move = lines[-1].get("move", 0) if isinstance(lines[-1], dict) else 0
    if last_move in (4, 5, 6) and t.kind == "SuperConversation" and has_rewards(t.data):
        report.warn(t.path, "last line walks a figure off before the reward lines")


def has_rewards(data):
    return any(data.get(f, 0) for f in STATUS_FIELDS) or data.get("Item_List") or data.get("Kill_List")


def check_fields(t, report):
    d = t.data
    kind = d.get("kind")
    if kind not in KIND_FIELDS:
        report.error(t.path, f"unknown kind {kind!r}")
        return
    allowed = set(COMMON_FIELDS) | set(KIND_FIELDS[kind])
    for key in d:
        if key not in allowed:
            report.error(t.path, f"field {key!r} is not allowed in a {kind}")
    scenes = SCENES if kind == "SuperConversation" else SCENES[:-1]
    if d.get("NextScene", "Event") not in scenes:
        report.error(t.path, f"NextScene {d.get('NextScene')!r}")
    if "components" in d:
        report.warn(t.path, "components in a character episode")
    if kind in ("SuperConversation", "KanojoConv"):
        if d.get("flagName", "Nothing") not in FLAG_NAMES:
            report.error(t.path, f"flagName {d.get('flagName')!r}")
        if d.get("bifurcation", "Null") not in BIFURCATIONS:
            report.error(t.path, f"bifurcation {d.get('bifurcation')!r}")
        items = ITEMS if kind == "SuperConversation" else ITEMS[:-1]
        for item in d.get("Item_List", []):
            if item not in items:
                report.error(t.path, f"unknown item {item!r}")
        for kill in d.get("Kill_List", []):
            if kill not in KILLS:
                report.error(t.path, f"unknown special move {kill!r}")
        if d.get("Univ", "浪人") not in UNIVERSITIES:
            report.error(t.path, f"Univ {d.get('Univ')!r}")
        if "Univ" in d and d["Univ"] != "浪人":
            report.warn(t.path, "an episode that grants a career")
        for f in STATUS_FIELDS:
            value = d.get(f, 0)
            if not isinstance(value, (int, float)) or isinstance(value, bool):
                report.error(t.path, f"{f} is a number")
                continue
            low, high = REWARD_LIMITS[f]
            if not low <= value <= high:
                report.warn(t.path, f"{f} {value} outside {low}..{high}")
        if d.get("NextScene") == "NewConversation" and not d.get("NextConv"):
            report.error(t.path, "NextScene NewConversation without NextConv")
    else:
        texts, names = d.get("ChoiseText", []), d.get("ChoisedConvName", [])
        if len(texts) not in (2, 3):
            report.error(t.path, f"{len(texts)} answers (2 or 3)")
        if len(names) < len(texts):
            report.error(t.path, "fewer follow-ups than answers")
        for text in texts:
            if not isinstance(text, str) or not text or len(text) > 16:
                report.error(t.path, f"answer caption {text!r} (1-16 characters)")
        if kind == "ProbChoise":
            lists = d.get("ProbabilityListList", [])
            if len(lists) != len(texts):
                report.error(t.path, "one list of percentages per answer")
            for i, p in enumerate(lists):
                if (not isinstance(p, list) or len(p) < len(names)
                        or any(not isinstance(x, int) or x < 0 for x in p)
                        or sum(p[:len(names)]) != 100):
                    report.error(t.path, f"percentages of answer {i} {p!r} (one per follow-up, sum 100)")


def load(assets):
    root = os.path.join(assets, "ALLConversation")
    templates, report = {}, Report()
    for folder in ALL_CHARACTERS:
        directory = os.path.join(root, folder)
        if not os.path.isdir(directory):
            continue
        for file in sorted(os.listdir(directory)):
            path = os.path.join(directory, file)
            if not file.endswith(".json"):
                report.warn(path, "not a template")
                continue
            try:
                with open(path, encoding="utf-8") as f:
                    data = json.load(f)
            except (OSError, ValueError) as e:
                report.error(path, f"unreadable: {e}")
                continue
            if not isinstance(data, dict):
                report.error(path, "a template is one object")
                continue
            t = Template(folder, file[:-5], data, os.path.relpath(path, assets))
            if re.search("[89]", t.name):
                report.error(t.path, "8 and 9 stay in the stem at the end of an episode")
            if stem_all_digits(t.name) != folder:
                report.error(t.path, f"stem {stem_all_digits(t.name)!r} is not the folder")
            check_fields(t, report)
            check_lines(t, report)
            templates[(folder, t.name)] = t
    return templates, report


# ---------------------------------------------------------------- walking the chains

@dataclass(frozen=True)
class Student:
    """What the game remembers of one character, plus what the walk needs to know."""
    count: int
    state: str
    by_chance: bool
    moves: frozenset = frozenset()


@dataclass
class Walk:
    templates: dict
    report: Report
    character: str
    visited: set = field(default_factory=set)
    meetings: dict = field(default_factory=dict)
    ends: set = field(default_factory=set)

    def get(self, folder, name):
        return self.templates.get((folder, name))

    def select(self, conv_name, state):
        """The conversation that the scene creates for a name, with the flag variant."""
        folder = selector_folder(conv_name)
        if folder + "Flag" in FLAG_NAMES and state != "Null":
            t = self.get(folder, conv_name + state)
            if t:
                return t
        return self.get(folder, conv_name)

    def run(self):
        seen, todo = set(), [Student(1, "Null", True)]
        while todo:
            s = todo.pop()
            if s in seen:
                continue
            seen.add(s)
            if s.state in END_STATES:
                self.ends.add(s.state)
                continue
            if s.count >= 8:
                self.report.error(self.character, f"count {s.count}: names with 8 or 9 lose their count")
                continue
            if s.by_chance:
                name = self.character + str(s.count) + ("" if s.state == "Null" else s.state)
                how = "chance"
            else:
                name = self.character + str(s.count)
                how = "going out"
            t = self.select(name, s.state)
            if not t:
                self.report.error(self.character, f"{how} with count {s.count}, state {s.state} names {name!r}: no template")
                continue
            self.meetings.setdefault(t.name, set()).add(f"{how} ({s.state})")
            todo.extend(self.play(t, s, how, [t.name]))

    def play(self, t, s, how, road):
        self.visited.add(t.name)
        where = " > ".join(road)
        if t.kind in ("ChoiseConversation", "ProbChoise"):
            return self.play_choice(t, s, how, road)
        if t.kind != "SuperConversation":
            self.report.error(t.path, f"a {t.kind} does not move a character's chain")
            return []
        d = t.data
        if t.name in ENDING_FAMILY:
            self.report.error(where, f"{t.name!r} ends the game in an ending")
            return []
        scene = t.next_scene
        # Going out happens in the week; anything but Event would skip that date's event.
        if how == "going out" and scene != "Event":
            self.report.error(where, f"sought out but routes to {scene}, skipping the dated event")
        if how == "chance" and scene != "Movie":
            self.report.warn(where, f"met by chance but routes to {scene}: a second encounter may follow")
        moves = set(s.moves)
        for kill in d.get("Kill_List", []):
            if kill in moves:
                self.report.error(where, f"special move {kill} handed out twice on this road")
            moves.add(kill)
        flag = d.get("flagName", "Nothing")
        bif = d.get("bifurcation", "Null")
        state = s.state
        if flag != "Nothing":
            if flag != self.character + "Flag":
                self.report.error(where, f"moves {flag}, not the character's own flag")
            else:
                state = bif
        else:
            self.report.warn(where, "moves no flag: the next-episode check uses state Null")
        stem = stem_outcome(t.name)
        if stem != self.character:
            self.report.error(where, f"stem {stem!r}: the count would not advance")
            return []
        next_name = stem + str(s.count + 1) + bif.replace("Null", "")
        nt = self.get(stem, next_name)
        by_chance = bool(nt) and nt.next_scene == "Movie"
        if scene == "NewConversation":
            follow = self.select(d.get("NextConv", ""), state)
            if not follow:
                self.report.error(where, f"NextConv {d.get('NextConv')!r}: no template")
                return []
            return self.play(follow, Student(s.count + 1, state, by_chance, frozenset(moves)),
                             how, road + [follow.name])
        return [Student(s.count + 1, state, by_chance, frozenset(moves))]

    def play_choice(self, t, s, how, road):
        d = t.data
        names = d.get("ChoisedConvName", [])
        reachable = set(range(len(names)))
        if t.kind == "ProbChoise":
            lists = d.get("ProbabilityListList", [])
            reachable = {i for i in range(len(names))
                         if any(isinstance(p, list) and i < len(p) and p[i] > 0 for p in lists)}
        out = []
        for i in sorted(reachable):
            name = names[i]
            folder = button_folder(name, t.kind)
            follow = self.get(folder, name)
            if folder != self.character:
                self.report.error(" > ".join(road), f"follow-up {name!r} is filed under {folder!r}")
                continue
            if not follow:
                self.report.error(" > ".join(road), f"follow-up {name!r}: no template")
                continue
            if len(road) > 6:
                self.report.error(" > ".join(road), "choices lead round in a circle")
                continue
            out.extend(self.play(follow, s, how, road + [name]))
        return out


def summary(walk):
    lines = [f"{walk.character}: ends {', '.join(sorted(walk.ends)) or 'never'}"]
    for name in sorted(walk.meetings, key=lambda n: (re.sub('[^0-9]', '', n), n)):
        lines.append(f"  {name}: {', '.join(sorted(walk.meetings[name]))}")
    return "\n".join(lines)


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    assets = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "assets")
    templates, report = load(assets)
    walks = []
    for character in CHANCE_CHARACTERS:
        walk = Walk(templates, report, character)
        walk.run()
        walks.append(walk)
        if not walk.ends:
            report.error(character, "no road ends in an end state")
        for (folder, name), t in templates.items():
            if folder == character and name not in walk.visited:
                report.warn(t.path, "never reached")
    for character in DATED_ONLY:
        if any(folder == character for folder, _ in templates):
            report.warn(character, "templates for a character met only in dated events")
    if "--summary" in argv:
        print("\n".join(summary(w) for w in walks))
    for w in report.warnings:
        print("warning:", w)
    for e in report.errors:
        print("error:", e)
    print(f"{len(templates)} templates, {len(report.errors)} errors, {len(report.warnings)} warnings")
    return 1 if report.errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
