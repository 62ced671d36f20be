#!/usr/bin/env python3
"""Packs the game's data for the web build into build/web/.

    pack.py ASSETS FONT SOURCES OUT

- first.pack: the files the title needs (first-assets.txt) and the part of the font the title
  draws: ASCII, kana and the usual Japanese punctuation;
- assets.pack: every other asset, and the part of the font that holds every character of the
  game's own texts (assets and string literals of the sources);
- font.pack: the whole font, for names typed in any kanji;
- packs.json: the packs, their sizes, and the scenes that may load on the first pack alone;
- a .gz beside every file worth compressing, for servers that send precompressed files.

A pack is a 4-byte little-endian length, that many bytes of JSON ([[path, size], ...]), then the
files one after another. The page unpacks them into the browser's file system (/assets, /fonts).
"""
import gzip
import json
import os
import re
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def read_first_list():
    lists = {"scene": [], "file": [], "texts": []}
    with open(os.path.join(HERE, "first-assets.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            kind, _, name = line.partition(" ")
            if kind not in lists:
                sys.exit(f"pack.py: first-assets.txt: unknown line {line!r}")
            lists[kind].append(name.strip())
    return lists["scene"], lists["file"], lists["texts"]


LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def literal_characters(path):
    with open(path, encoding="utf-8", errors="ignore") as f:
        return set("".join(LITERAL.findall(f.read())))


def all_assets(root):
    found = []
    for folder, dirs, names in os.walk(root):
        dirs.sort()
        for name in sorted(names):
            full = os.path.join(folder, name)
            found.append(os.path.relpath(full, root).replace(os.sep, "/"))
    return found


def write_pack(path, entries):
    """entries: [(name in the browser's file system, bytes)]"""
    index = json.dumps([[name, len(data)] for name, data in entries], ensure_ascii=False).encode("utf-8")
    with open(path, "wb") as out:
        out.write(struct.pack("<I", len(index)))
        out.write(index)
        for _, data in entries:
            out.write(data)


def title_characters(sources=()):
    chars = set(chr(c) for c in range(0x20, 0x7F))
    for path in sources:
        chars.update(literal_characters(path))
    chars.update(chr(c) for c in range(0x3000, 0x3100))  # punctuation, hiragana, katakana
    chars.update(chr(c) for c in range(0xFF01, 0xFF9F))  # full-width forms, half-width katakana
    return "".join(sorted(c for c in chars if c.isprintable()))


def game_characters(assets, sources):
    chars = set(title_characters())
    for name in all_assets(assets):
        if name.endswith((".json", ".txt")):
            with open(os.path.join(assets, name), encoding="utf-8", errors="ignore") as f:
                chars.update(f.read())
    for folder, _, names in os.walk(sources):
        for name in names:
            if name.endswith((".cpp", ".h")):
                chars.update(literal_characters(os.path.join(folder, name)))
    return "".join(sorted(c for c in chars if c.isprintable() or c == " "))


def font_subset(font, characters):
    with tempfile.TemporaryDirectory() as tmp:
        text = os.path.join(tmp, "chars.txt")
        out = os.path.join(tmp, "part.ttf")
        with open(text, "w", encoding="utf-8") as f:
            f.write(characters)
        # Debian's own Python, which has fonttools (python3-fonttools).
        subprocess.run(["/usr/bin/python3", "-m", "fontTools.subset", font, f"--text-file={text}", f"--output-file={out}",
                        "--layout-features=*", "--no-hinting", "--notdef-outline"], check=True)
        with open(out, "rb") as f:
            return f.read()


def gzip_beside(path):
    with open(path, "rb") as f:
        data = f.read()
    with open(path + ".gz", "wb") as f:
        f.write(gzip.compress(data, 9, mtime=0))


def main():
    assets, font, sources, out = sys.argv[1:5]
    os.makedirs(out, exist_ok=True)
    scenes, first_files, title_sources = read_first_list()
    missing = [n for n in first_files if not os.path.isfile(os.path.join(assets, n))]
    if missing:
        sys.exit("pack.py: first-assets.txt names files that are not there: " + ", ".join(missing))

    def entry(name):
        with open(os.path.join(assets, name), "rb") as f:
            return ("/assets/" + name, f.read())

    with open(font, "rb") as f:
        whole_font = f.read()
    first = [entry(n) for n in first_files] + [("/fonts/first.ttf", font_subset(font, title_characters(title_sources)))]
    rest = [("/fonts/texts.ttf", font_subset(font, game_characters(assets, sources)))]
    rest += [entry(n) for n in all_assets(assets) if n not in set(first_files)]
    packs = {"first.pack": first, "assets.pack": rest, "font.pack": [("/fonts/whole.ttf", whole_font)]}
    sizes = {}
    for name, entries in packs.items():
        write_pack(os.path.join(out, name), entries)
        sizes[name] = os.path.getsize(os.path.join(out, name))
    with open(os.path.join(out, "packs.json"), "w", encoding="utf-8") as f:
        json.dump({"first": "first.pack", "later": ["assets.pack", "font.pack"], "sizes": sizes,
                   "firstScenes": scenes}, f, ensure_ascii=False)
    for name in os.listdir(out):
        if name.endswith((".pack", ".js", ".wasm", ".html", ".json", ".css")):
            gzip_beside(os.path.join(out, name))


if __name__ == "__main__":
    main()
