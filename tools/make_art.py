#!/usr/bin/env python3
"""Draws every picture of the game into assets/.

Usage: python3 tools/make_art.py [NAME-PREFIX ...]
With prefixes (e.g. "UI/" "NewConv/Kamo") only the matching pictures are redrawn.
"""
import os
import sys

DEBIAN_PYTHON = "/usr/bin/python3"

try:
    import numpy  # noqa: F401
    import PIL  # noqa: F401
except ImportError:
    # A Python of its own (pyenv, venv) may lack Debian's python3-pil and python3-numpy.
    if os.path.exists(DEBIAN_PYTHON) and os.path.realpath(sys.executable) != os.path.realpath(DEBIAN_PYTHON):
        os.execv(DEBIAN_PYTHON, [DEBIAN_PYTHON] + sys.argv)
    raise

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from art import anime, backgrounds, battle, common, figures, maze, tutorial, ui  # noqa: E402

MODULES = [ui, figures, backgrounds, maze, battle, tutorial, anime]


def main(argv):
    out = common.Writer()
    if argv:
        out.only = argv
    for m in MODULES:
        m.build(out)
    out.close()
    print("wrote %d pictures" % len(out.written))


if __name__ == "__main__":
    main(sys.argv[1:])
