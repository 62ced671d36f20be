#!/usr/bin/env python3
"""Quick checker for the conversation templates under assets/ALLConversation.

A writer's aid, not the game's own validator: it reads every template, checks the
fields each kind may carry, the enumeration names, the pictures named by the lines,
that the file sits in the folder the selector would look in, and that every
NextConv / ChoisedConvName leads to a template that exists. With --style it also
warns about long lines, very short or long conversations and actor moves that
would look odd on screen.

Usage: tools/check_templates.py [--style] [--root assets] [FILE_OR_FOLDER ...]
Exit status 1 when an error was found.
"""

import argparse
import json
import re
import sys
from pathlib import Path

CHARACTERS = [
    "Ohmoriyama", "Yagiyama", "Utsunomiya", "Asahiyama", "Hakkeijima", "Seito", "Sakura",
    "Kamo", "Nasu", "Ueno", "Oharai", "Echizen", "Kamokawa", "Sandwich", "Kiryu", "Ohji",
    "Belize", "Kaikyo", "Kyoto", "Nagasaki", "Uozu", "Kuma", "Josco",
]
BACKGROUNDS = [
    "Title", "Menu", "Classroom", "Hallway", "Schoolyard", "Rooftop", "Street", "Home",
    "Library", "Station", "Park", "Gym", "Stadium", "Festival", "Beach", "ExamHall",
    "NightRoom", "Shrine", "Cafe", "Ceremony",
]
FIGURES = ({"NewConv/" + c for c in CHARACTERS} | {"NewConv/" + c + "_" for c in CHARACTERS}
           | {"NewConv/Player", "NewConv/PlayerBad", "NewConv/Teacher"})
PICTURES = FIGURES | {"BackGround/" + b for b in BACKGROUNDS}

FLAG_NAMES = ["Nothing"] + [c + "Flag" for c in CHARACTERS]
BIFURCATIONS = ["Null", "Good", "Bad", "Finished", "Dating", "Divorced"]
ITEMS = ["おにぎり", "パン", "かつ丼", "チョコ", "ガム", "ラーメン", "チャーハン", "すし", "ノンスター"]
KILLS = ["胡蝶の夢", "ネイピアの骨", "Subjunctive_mood", "マクスウェルの悪魔", "世界史の仕返し"]
SCENES = ["Event", "Movie", "NewConversation", "NANIWO", "Kmp", "BattleScene", "Title"]
UNIVERSITIES = [
    "塔強大学", "究州大学", "統北大学", "王阪大学", "慶凰大学", "倭勢田大学", "冬田大学", "旧潟大学",
    "烏取大学", "埼宝大学", "五重大学", "茶岡大学", "近鮪大学", "赤山大学", "令和大学", "お湯の水大学",
    "浪人", "プロ野球選手", "芸人", "MeTuber", "引きこもり",
]
STATUS_FIELDS = ["MAXHPUP", "HPUP", "MAXMENTALUP", "MENTALUP", "JapaneseUP", "MathUP",
                 "ScienceUP", "SocialUP", "EnglishUP"]
BUTTONS = ["ChoiseButton2_1", "ChoiseButton2_2", "ChoiseButton3_0", "ChoiseButton3_1",
           "ChoiseButton3_2"]
COMPONENTS = ["ZezirizuSave", "ChangeCorectSaveFlag"]

COMMON = {"kind", "components", "lines"}
KIND_FIELDS = {
    "SuperConversation": COMMON | {"flagName", "bifurcation", "Item_List", "Kill_List", "NextScene",
                                   "NextConv", "Univ"} | set(STATUS_FIELDS),
    "KanojoConv": COMMON | {"flagName", "bifurcation", "Item_List", "NextScene", "NextConv"}
                  | set(STATUS_FIELDS),
    "ChoiseConversation": COMMON | {"NextScene", "ChoiseText", "ChoisedConvName"} | set(BUTTONS),
    "ProbChoise": COMMON | {"NextScene", "ChoiseText", "ChoisedConvName", "ProbabilityListList"}
                  | set(BUTTONS),
}
LINE_KEYS = {"text", "left", "right", "background", "bubble", "move"}

# Folder rows of the selector, first five characters of the stem.
SELECTOR_ROWS = [
    (["Stati"], "StaticEvent"),
    (["Statu", "Test_", "Studi", "Clube", "Leste"], "General"),
    (["Draft", "Koshi", "NoKos", "Owaka", "NoGir"], "Special"),
    (["Tokyo", "Sonot", "Sotsu"], "StaticEvent"),
    (["Endin"], "Ending"),
    (["Akaya", "Huyut", "Karas", "Kinyu", "Kyuga", "Kyusy", "Osaka", "Reiwa", "Ronin", "Tohok",
      "Tyaok", "Wased"], "CenterFinished"),
    (["Hikik"], "Ending"),
    (["InCor"], "Special"),
]
UNIV_WORDS = ["Akaya", "Huyut", "Karas", "Kinyu", "Kyuga", "Kyusy", "Osaka", "Reiwa", "Ronin",
              "Tohok", "Tokyo", "Tyaok", "Wased"]


def stem(name):
    for word in ("Good", "Bad", "-"):
        name = name.replace(word, "")
    return re.sub(r"[0-9]", "", name)


def selector_target(name):
    """(folder, name) that scene NewConversation loads for ConvName `name`."""
    s = stem(name)
    folder = s
    if len(s) >= 5:
        for prefixes, f in SELECTOR_ROWS:
            if s[:5] in prefixes:
                folder = f
                break
        else:
            if s[:4] == "Hint":
                folder = "Hint"
            elif len(s) >= 6 and s.endswith("Ending"):
                folder = "Ending"
        if s[:5] == "Endin" and not name.startswith("EndingSave"):
            name = name.replace("Ending", "") + "Ending"
    if folder in ("Keio", "Oyu"):
        folder = "CenterFinished"
    return folder, name


def choice_target(name, kind):
    s = stem(name)
    folder = s
    if kind == "ChoiseConversation":
        if len(s) >= 6:
            folder = {"Stati": "StaticEvent", "Statu": "General", "Test_": "General",
                      "Studi": "General", "Clube": "General", "Leste": "General",
                      "NoKos": "Special", "Koshi": "Special", "NoGir": "Special",
                      "Owaka": "Special"}.get(s[:5], s)
        return folder, name
    if len(s) >= 5:
        head = s[:5]
        if head == "Stati":
            folder = "StaticEvent"
        elif head in ("Statu", "Test_", "Studi", "Clube", "Leste"):
            folder = "General"
        elif head in ("NoKos", "Koshi", "NoGir", "Owaka", "Draft"):
            folder = "Special"
        elif head == "Endin":
            folder = "Ending"
        elif head in UNIV_WORDS:
            folder = "CenterFinished"
    if folder in ("Keio", "Oyu"):
        folder = "CenterFinished"
    return folder, name


class Checker:
    def __init__(self, conv_root, style):
        self.conv_root = conv_root
        self.style = style
        self.errors = 0
        self.warnings = 0

    def error(self, path, msg):
        self.errors += 1
        print(f"ERROR {path}: {msg}")

    def warn(self, path, msg):
        self.warnings += 1
        print(f"warn  {path}: {msg}")

    def exists(self, folder, name):
        return (self.conv_root / folder / (name + ".json")).is_file()

    def check_file(self, path):
        rel = path.relative_to(self.conv_root)
        try:
            data = json.loads(path.read_text(encoding="utf-8"))
        except (OSError, UnicodeDecodeError, json.JSONDecodeError) as exc:
            self.error(rel, f"unreadable: {exc}")
            return
        if not isinstance(data, dict):
            self.error(rel, "not a JSON object")
            return
        kind = data.get("kind")
        if kind not in KIND_FIELDS:
            self.error(rel, f"unknown kind {kind!r}")
            return
        for key in data:
            if key not in KIND_FIELDS[kind]:
                self.error(rel, f"field {key!r} not allowed for {kind}")

        folder = rel.parts[0] if len(rel.parts) > 1 else ""
        expected, _ = selector_target(path.stem)
        if len(rel.parts) != 2 or folder != expected:
            self.error(rel, f"the selector looks for {path.stem!r} in folder {expected!r}")

        self.check_enums(rel, kind, data)
        self.check_lines(rel, data.get("lines"))
        self.check_successors(rel, kind, data)

    def check_enum(self, rel, data, key, allowed):
        if key in data and data[key] not in allowed:
            self.error(rel, f"{key} {data[key]!r} is not a known name")

    def check_list(self, rel, data, key, allowed):
        value = data.get(key, [])
        if not isinstance(value, list) or any(v not in allowed for v in value):
            self.error(rel, f"{key} {value!r} holds an unknown name")

    def check_enums(self, rel, kind, data):
        scenes = SCENES if kind == "SuperConversation" else SCENES[:-1]
        self.check_enum(rel, data, "NextScene", scenes)
        self.check_enum(rel, data, "flagName", FLAG_NAMES)
        self.check_enum(rel, data, "bifurcation", BIFURCATIONS)
        self.check_enum(rel, data, "Univ", UNIVERSITIES)
        self.check_list(rel, data, "Item_List", ITEMS if kind == "SuperConversation" else ITEMS[:-1])
        self.check_list(rel, data, "Kill_List", KILLS)
        self.check_list(rel, data, "components", COMPONENTS)
        for key in STATUS_FIELDS:
            if key in data and (isinstance(data[key], bool) or not isinstance(data[key], (int, float))):
                self.error(rel, f"{key} must be a number")
        if data.get("flagName", "Nothing") != "Nothing" and "bifurcation" not in data:
            self.warn(rel, "flagName without bifurcation sets the flag to Null")

    def check_lines(self, rel, lines):
        if not isinstance(lines, list) or not lines:
            self.error(rel, "needs at least one line")
            return
        for i, line in enumerate(lines):
            where = f"line {i}"
            if not isinstance(line, dict):
                self.error(rel, f"{where} is not an object")
                continue
            for key in line:
                if key not in LINE_KEYS:
                    self.error(rel, f"{where}: unknown key {key!r}")
            text = line.get("text")
            if not isinstance(text, str) or not text:
                self.error(rel, f"{where}: empty text")
                continue
            for key in ("left", "right", "background"):
                pic = line.get(key, "")
                if not isinstance(pic, str) or (pic and pic not in PICTURES):
                    self.error(rel, f"{where}: unknown picture {pic!r}")
            for key, top in (("bubble", 3), ("move", 6)):
                value = line.get(key, 0)
                if isinstance(value, bool) or not isinstance(value, int):
                    self.error(rel, f"{where}: {key} must be an integer")
                elif not 0 <= value <= top:
                    self.warn(rel, f"{where}: {key} {value} does nothing")
            if not line.get("background"):
                self.warn(rel, f"{where}: no background")
            for run in re.findall(r"p{3,}|q{3,}", text):
                if len(run) != 5:
                    self.error(rel, f"{where}: placeholder typo {run!r}")
            if self.style:
                self.check_style(rel, i, lines, text)
        if self.style and not 4 <= len(lines) <= 12:
            self.warn(rel, f"{len(lines)} lines (4 to 12 read best)")

    def check_style(self, rel, i, lines, text):
        where = f"line {i}"
        rows = text.split("\n")
        if len(rows) > 3:
            self.warn(rel, f"{where}: {len(rows)} rows of text (3 fit the window)")
        if len(text.replace("\n", "")) > 60:
            self.warn(rel, f"{where}: {len(text)} characters")
        if any(len(r) > 30 for r in rows):
            self.warn(rel, f"{where}: a row longer than 30 characters")
        line = lines[i]
        move, bubble = line.get("move", 0), line.get("bubble", 0)
        prev = lines[i - 1] if i else {}
        nxt = lines[i + 1] if i + 1 < len(lines) else None
        for side, enter, leave, both_enter, both_leave, bub in (("left", 1, 4, 3, 6, 1),
                                                               ("right", 2, 5, 3, 6, 2)):
            if move in (enter, both_enter) and not line.get(side):
                self.warn(rel, f"{where}: {side} enters but no {side} figure")
            if move in (enter, both_enter) and i and prev.get(side) == line.get(side):
                self.warn(rel, f"{where}: {side} figure re-enters although already shown")
            if move in (leave, both_leave):
                if not line.get(side):
                    self.warn(rel, f"{where}: {side} leaves but no {side} figure")
                if nxt is None:
                    self.warn(rel, f"{where}: exit on the last line (reward lines bring it back)")
                elif nxt.get(side):
                    self.warn(rel, f"{where}: {side} leaves but the next line shows a {side} figure")
            if bubble in (bub, 3) and not line.get(side):
                self.warn(rel, f"{where}: {side} bubble without a {side} figure")

    def check_successors(self, rel, kind, data):
        scene = data.get("NextScene", "Event")
        next_conv = data.get("NextConv", "")
        if scene == "NewConversation" and kind in ("SuperConversation", "KanojoConv"):
            if not next_conv:
                self.error(rel, "NextScene NewConversation without NextConv")
            elif not self.exists(*selector_target(next_conv)):
                # A flag-state variant alone is not enough: the selector falls
                # back to the plain name whenever the variant is missing.
                folder, name = selector_target(next_conv)
                self.error(rel, f"NextConv {next_conv!r}: no template {folder}/{name}")
        elif next_conv:
            self.warn(rel, f"NextConv {next_conv!r} is ignored with NextScene {scene}")
        if kind in ("ChoiseConversation", "ProbChoise"):
            texts = data.get("ChoiseText", [])
            names = data.get("ChoisedConvName", [])
            if len(texts) not in (2, 3):
                self.error(rel, "ChoiseText needs 2 or 3 captions")
            for name in names:
                if not isinstance(name, str) or not self.exists(*choice_target(name, kind)):
                    self.error(rel, f"ChoisedConvName {name!r} leads to no template")
            if kind == "ChoiseConversation" and len(names) < len(texts):
                self.error(rel, "fewer ChoisedConvName than ChoiseText")
            if kind == "ProbChoise":
                lists = data.get("ProbabilityListList", [])
                if len(lists) < len(texts):
                    self.error(rel, "a percentage list is missing for an answer")
                for row in lists:
                    if (not isinstance(row, list) or len(row) < len(names)
                            or any(not isinstance(p, int) or p < 0 for p in row)
                            or sum(row[:len(names)]) != 100):
                        self.error(rel, f"percentages {row!r} must be whole, not negative, sum 100")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("paths", nargs="*", type=Path)
    parser.add_argument("--root", type=Path, default=Path(__file__).resolve().parent.parent / "assets")
    parser.add_argument("--style", action="store_true")
    args = parser.parse_args()
    conv_root = (args.root / "ALLConversation").resolve()
    checker = Checker(conv_root, args.style)
    paths = [p.resolve() for p in args.paths] or [conv_root]
    files = []
    for p in paths:
        files.extend(sorted(p.rglob("*.json")) if p.is_dir() else [p])
    for f in files:
        checker.check_file(f)
    print(f"{len(files)} templates, {checker.errors} errors, {checker.warnings} warnings")
    return 1 if checker.errors else 0


if __name__ == "__main__":
    sys.exit(main())
