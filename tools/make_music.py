#!/usr/bin/env python3
"""Composes and renders the three looping music clips into assets/Music/ as OGG Vorbis.

Usage: python3 tools/make_music.py        (needs numpy and oggenc from vorbis-tools)
"""
import os
import subprocess
import sys
import tempfile
import wave

DEBIAN_PYTHON = "/usr/bin/python3"

try:
    import numpy as np
except ImportError:
    if os.path.exists(DEBIAN_PYTHON) and os.path.realpath(sys.executable) != os.path.realpath(DEBIAN_PYTHON):
        os.execv(DEBIAN_PYTHON, [DEBIAN_PYTHON] + sys.argv)
    raise

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from art.common import Writer  # noqa: E402
from art.music import (SR, Loop, bass, bell, chord, crash, epiano, flute, hat, kick, melody, pad,  # noqa: E402
                       piano, shaker, snare, square, stab)


def title():
    """Gentle and nostalgic: piano arpeggios under a flute, the school-song progression."""
    lp = Loop(bpm=72, bars=8)
    prog = ["C", "G/B", "Am", "Em/G", "F", "C/E", "Dm7", "G7"]
    for bar, sym in enumerate(prog):
        notes, low = chord(sym, 4)
        b0 = bar * 4
        arp = [low + 12, notes[0], notes[1] + 12 if len(notes) < 4 else notes[1], notes[2], notes[0] + 12,
               notes[2], notes[1], notes[0]]
        lp.note(piano, low, b0, 4, 0.8, pan=-0.1)
        for i, m in enumerate(arp):
            lp.note(piano, m, b0 + i * 0.5, 0.9, 0.45 + 0.1 * (i % 2 == 0), pan=-0.25 + 0.06 * i)
        for m in notes[:3]:
            lp.note(pad, m, b0, 4, 0.9, pan=0.3, reverb=0.5)
        if bar % 2 == 0:
            lp.note(bell, notes[-1] + 12, b0, 1, 0.35, pan=0.4, reverb=0.6)
        for i in range(4):
            lp.add(shaker(0.35 if i % 2 else 0.55), b0 + i + 0.5, pan=0.5, reverb=0.2)
    tune, length = melody(
        "E5:1.5 D5:0.5 C5:1 G4:1  D5:1.5 C5:0.5 B4:1 G4:1  C5:1 E5:1 A5:1.5 G5:0.5  G5:1.5 E5:0.5 B4:2 "
        "A4:1 C5:1 F5:1.5 E5:0.5  E5:1.5 D5:0.5 C5:1 E5:1  F5:1 E5:0.5 D5:0.5 C5:1 A4:1  B4:1 C5:0.5 D5:0.5 G4:2")
    assert length == 32
    for beat, dur, m in tune:
        if m is not None:
            lp.note(flute, m, beat, dur * 0.95, 0.9, pan=0.1, reverb=0.45)
    return lp.render(room=2.4, wet=0.45)


def daily():
    """Light and bright: a pop beat, bouncing bass, offbeat electric piano and a bell tune."""
    lp = Loop(bpm=120, bars=16)
    prog = ["F", "C/E", "Dm", "Bb", "Gm", "C", "F", "C7", "F", "Am", "Bb", "C", "Dm", "Bb", "C7", "C7"]
    for bar, sym in enumerate(prog):
        notes, low = chord(sym, 4)
        b0 = bar * 4
        root = notes[0] - 24 if "/" not in sym else low
        for i, off in enumerate((0, 0.75, 1.5, 2, 2.5, 3, 3.5)):
            m = root + (12 if i in (2, 5) else 0)
            lp.note(bass, m, b0 + off, 0.4, 0.9, reverb=0.05)
        for off in (0.5, 1.5, 2.5, 3.5):
            for m in notes[:3]:
                lp.note(epiano, m, b0 + off, 0.35, 0.55, pan=-0.3)
        # drums: kick on 1 and 3 (with a push), snare on 2 and 4, eighth hats
        for off in (0, 2, 2.5):
            lp.add(kick(0.9), b0 + off, reverb=0.05)
        for off in (1, 3):
            lp.add(snare(0.8), b0 + off, pan=0.05, reverb=0.2)
        for i in range(8):
            lp.add(hat(0.5 if i % 2 else 0.8, open_=(i == 7 and bar % 2 == 1)), b0 + i * 0.5, pan=0.3,
                   reverb=0.05)
        if bar in (0, 8):
            lp.add(crash(0.6), b0, pan=-0.3, reverb=0.2)
    tune, length = melody(
        "C5:0.5 A4:0.5 C5:0.5 F5:0.5 E5:0.5 F5:0.5 G5:1  E5:0.5 D5:0.5 C5:1 G4:0.5 A4:0.5 Bb4:0.5 C5:0.5 "
        "D5:0.5 F5:0.5 A5:1 G5:0.5 F5:0.5 E5:0.5 F5:0.5  D5:1.5 C5:0.5 Bb4:1 R:1 "
        "Bb4:0.5 D5:0.5 G5:1 F5:0.5 E5:0.5 D5:0.5 Bb4:0.5  C5:0.5 E5:0.5 G5:1 A5:0.5 G5:0.5 E5:1 "
        "F5:1 A5:0.5 G5:0.5 F5:0.5 C5:0.5 A4:1  G4:0.5 A4:0.5 Bb4:0.5 C5:0.5 E5:1 R:1 "
        "A5:0.5 G5:0.5 F5:0.5 C5:0.5 F5:1 A5:1  G5:0.5 E5:0.5 C5:1 E5:0.5 G5:0.5 A5:1 "
        "Bb5:1 A5:0.5 G5:0.5 F5:1 D5:1  E5:0.5 F5:0.5 G5:1 C5:2 "
        "F5:0.5 E5:0.5 D5:0.5 E5:0.5 F5:1 A5:1  G5:0.5 F5:0.5 D5:1 Bb4:1 D5:1 "
        "C5:0.5 D5:0.5 E5:0.5 G5:0.5 Bb5:1 A5:0.5 G5:0.5  E5:1 C5:1 R:2")
    assert length == 64
    for beat, dur, m in tune:
        if m is not None:
            lp.note(bell, m, beat, dur, 0.8, pan=0.25, reverb=0.35)
            lp.note(flute, m - 12, beat, dur * 0.8, 0.35, pan=0.25, reverb=0.3)
    return lp.render(room=1.4, wet=0.28)


def battle():
    """Tense and driving: A minor, sixteenth hats, an octave bass and a square-wave lead."""
    lp = Loop(bpm=152, bars=16)
    prog = ["Am", "Am", "F", "G", "Am", "Am", "F", "E", "Dm", "Em", "F", "G", "Am", "F", "E", "E"]
    for bar, sym in enumerate(prog):
        notes, _ = chord(sym, 4)
        b0 = bar * 4
        root = notes[0] - 24
        for i in range(8):
            m = root + (12 if i % 2 else 0)
            lp.note(bass, m, b0 + i * 0.5, 0.42, 1.0 if i % 2 == 0 else 0.75, reverb=0.03)
        for off, ln in ((0, 0.4), (1.5, 0.4), (3, 0.8)):
            for m in notes[:3]:
                lp.note(stab, m, b0 + off, ln, 0.7, pan=-0.35, reverb=0.25)
        for off in (0, 0.75, 1.5, 2, 2.5, 3.25):
            lp.add(kick(1.0), b0 + off, reverb=0.03)
        for off in (1, 3):
            lp.add(snare(1.0), b0 + off, pan=0.05, reverb=0.25)
        if bar % 4 == 3:
            for off in (3.5, 3.75):
                lp.add(snare(0.6), b0 + off, pan=0.1, reverb=0.2)
        for i in range(16):
            lp.add(hat(0.9 if i % 4 == 0 else 0.5), b0 + i * 0.25, pan=0.35, reverb=0.03)
        if bar % 4 == 0:
            lp.add(crash(0.7), b0, pan=-0.4, reverb=0.2)
    tune, length = melody(
        "A4:0.5 C5:0.5 E5:0.5 A5:0.5 G5:0.5 E5:0.5 C5:0.5 E5:0.5  A5:1.5 G5:0.25 F5:0.25 E5:1 C5:1 "
        "F5:0.5 A5:0.5 C6:1 A5:0.5 G5:0.5 F5:1  G5:0.5 B5:0.5 D6:1 C6:0.5 B5:0.5 G5:1 "
        "E5:0.5 A5:0.5 C6:0.5 A5:0.5 E6:1 D6:0.5 C6:0.5  B5:0.5 C6:0.5 A5:1 E5:1 A4:1 "
        "C6:0.5 A5:0.5 F5:0.5 A5:0.5 C6:1 D6:1  B5:0.5 G#5:0.5 E5:0.5 G#5:0.5 B5:1 E6:1 "
        "D6:1 A5:0.5 F5:0.5 D5:1 F5:1  E6:1 B5:0.5 G5:0.5 E5:1 G5:1 "
        "F5:0.5 G5:0.5 A5:0.5 C6:0.5 F6:1 E6:0.5 C6:0.5  D6:0.5 B5:0.5 G5:0.5 B5:0.5 D6:1 G6:1 "
        "E6:1.5 D6:0.5 C6:1 A5:1  C6:1 A5:0.5 F5:0.5 A5:1 C6:1 "
        "B5:0.5 C6:0.5 B5:0.5 A5:0.5 G#5:1 B5:1  E5:0.5 G#5:0.5 B5:0.5 E6:0.5 G#5:0.5 B5:0.5 E6:0.5 B5:0.5")
    assert length == 64
    for beat, dur, m in tune:
        if m is not None:
            lp.note(square, m - 12, beat, dur * 0.9, 0.9, pan=0.15, reverb=0.2)
    return lp.render(room=1.2, wet=0.22)


CLIPS = {"title": title, "daily": daily, "battle": battle}


def encode(samples):
    """16-bit stereo WAV through oggenc; a fixed stream serial keeps the file reproducible."""
    pcm = (np.clip(samples.T, -1, 1) * 32767).astype("<i2").tobytes()
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "clip.wav")
        ogg = os.path.join(tmp, "clip.ogg")
        with wave.open(wav, "wb") as w:
            w.setnchannels(2)
            w.setsampwidth(2)
            w.setframerate(SR)
            w.writeframes(pcm)
        subprocess.run(["oggenc", "-Q", "-q", "3", "--serial", "20240401", "-o", ogg, wav], check=True)
        with open(ogg, "rb") as f:
            return f.read()


def main(argv):
    out = Writer()
    for name, fn in CLIPS.items():
        if argv and name not in argv:
            continue
        data = encode(fn())
        out.file("Music/%s.ogg" % name, data)
        print("Music/%s.ogg: %d KB" % (name, len(data) // 1024))
    out.close()


if __name__ == "__main__":
    main(sys.argv[1:])
