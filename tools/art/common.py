"""Shared drawing helpers: supersampled canvases, palettes, fonts and the asset writer."""
import hashlib
import io
import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")
MANIFEST = os.path.join(ROOT, "tools", "art", "generated.txt")
FONT_GOTHIC = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"
FONT_GOTHIC_P = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf"
FONT_MINCHO = "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf"

OUTLINE = (58, 44, 52)          # warm dark outline used by every drawing
WHITE = (255, 255, 255)


def rgba(c, a=255):
    if len(c) == 4:
        return tuple(c)
    return (c[0], c[1], c[2], a)


def mix(a, b, t):
    """Blend two colours; t=0 gives a, t=1 gives b."""
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(len(a)))


def shade(c, f):
    """Darken (f<1) or lighten (f>1) a colour while keeping its hue."""
    if f < 1:
        return mix(c[:3], (0, 0, 0), 1 - f) + tuple(c[3:])
    return mix(c[:3], (255, 255, 255), f - 1) + tuple(c[3:])


_fonts = {}


def font(size, path=FONT_GOTHIC):
    key = (path, int(size))
    if key not in _fonts:
        _fonts[key] = ImageFont.truetype(path, int(size))
    return _fonts[key]


class Canvas:
    """An RGBA picture drawn at `ss` times its final size and shrunk on `image()`.

    Every coordinate and width is given in final pixels, so drawing code reads the
    same whatever the supersampling; the shrink gives clean antialiased edges.
    """

    def __init__(self, w, h, ss=3, bg=(0, 0, 0, 0)):
        self.w, self.h, self.ss = w, h, ss
        self.im = Image.new("RGBA", (w * ss, h * ss), rgba(bg))
        self.d = ImageDraw.Draw(self.im)

    def _p(self, pts):
        s = self.ss
        return [(x * s, y * s) for x, y in pts]

    def _b(self, box):
        s = self.ss
        x0, y0, x1, y1 = box
        return [min(x0, x1) * s, min(y0, y1) * s, max(x0, x1) * s, max(y0, y1) * s]

    def _w(self, width):
        return max(1, int(round(width * self.ss)))

    def rect(self, box, fill=None, outline=None, width=0):
        self.d.rectangle(self._b(box), fill=fill and rgba(fill),
                         outline=outline and rgba(outline), width=self._w(width) if outline else 0)

    def rrect(self, box, r, fill=None, outline=None, width=0):
        self.d.rounded_rectangle(self._b(box), radius=r * self.ss, fill=fill and rgba(fill),
                                 outline=outline and rgba(outline),
                                 width=self._w(width) if outline else 0)

    def ellipse(self, box, fill=None, outline=None, width=0):
        self.d.ellipse(self._b(box), fill=fill and rgba(fill),
                       outline=outline and rgba(outline), width=self._w(width) if outline else 0)

    def circle(self, cx, cy, r, fill=None, outline=None, width=0):
        self.ellipse((cx - r, cy - r, cx + r, cy + r), fill, outline, width)

    def poly(self, pts, fill=None, outline=None, width=0):
        if outline and width:
            # PIL's polygon outline is thin and uneven at joints: stroke it as a closed line.
            if fill:
                self.d.polygon(self._p(pts), fill=rgba(fill))
            self.line(list(pts) + [pts[0], pts[1]], outline, width)
        else:
            self.d.polygon(self._p(pts), fill=fill and rgba(fill), outline=outline and rgba(outline))

    def line(self, pts, fill, width=1, joint="curve"):
        self.d.line(self._p(pts), fill=rgba(fill), width=self._w(width), joint=joint)
        # round caps so strokes end softly
        r = width * self.ss / 2
        if r >= 1.5:
            for (x, y) in (pts[0], pts[-1]):
                X, Y = x * self.ss, y * self.ss
                self.d.ellipse([X - r, Y - r, X + r, Y + r], fill=rgba(fill))

    def arc(self, box, start, end, fill, width=1):
        self.d.arc(self._b(box), start, end, fill=rgba(fill), width=self._w(width))

    def pieslice(self, box, start, end, fill=None, outline=None, width=0):
        self.d.pieslice(self._b(box), start, end, fill=fill and rgba(fill),
                        outline=outline and rgba(outline), width=self._w(width) if outline else 0)

    def chord(self, box, start, end, fill=None, outline=None, width=0):
        self.d.chord(self._b(box), start, end, fill=fill and rgba(fill),
                     outline=outline and rgba(outline), width=self._w(width) if outline else 0)

    def text(self, xy, s, size, fill, anchor="la", path=FONT_GOTHIC, stroke=0, stroke_fill=None,
             spacing=0):
        f = font(size * self.ss, path)
        x, y = xy
        self.d.text((x * self.ss, y * self.ss), s, font=f, fill=rgba(fill), anchor=anchor,
                    stroke_width=int(stroke * self.ss), stroke_fill=stroke_fill and rgba(stroke_fill),
                    spacing=spacing * self.ss)

    def text_width(self, s, size, path=FONT_GOTHIC):
        f = font(size * self.ss, path)
        return f.getlength(s) / self.ss

    def paste(self, other, xy=(0, 0)):
        """Composite another Canvas (same ss) or a full-size RGBA image at final-pixel xy."""
        src = other.im if isinstance(other, Canvas) else other
        self.im.alpha_composite(src, (int(xy[0] * self.ss), int(xy[1] * self.ss)))

    def layer(self):
        return Canvas(self.w, self.h, self.ss)

    def _translucent(self, name, args, kwargs):
        """ImageDraw writes a translucent colour over what lies below instead of blending it:
        draw such shapes on a layer of their own and composite that."""
        cols = [v for k, v in kwargs.items() if k in ("fill", "outline") and v is not None]
        cols += [a for a in args[1:] if isinstance(a, tuple) and len(a) == 4 and all(isinstance(v, int) for v in a)]
        if not any(len(col) == 4 and col[3] < 255 for col in cols if isinstance(col, tuple)):
            return False
        g = self.layer()
        getattr(Canvas, name).__wrapped__(g, *args, **kwargs)
        self.im.alpha_composite(g.im)
        return True

    def image(self):
        if self.ss == 1:
            return self.im.copy()
        return self.im.resize((self.w, self.h), Image.LANCZOS)


def vgradient(w, h, stops):
    """A vertical gradient picture through (position 0..1, colour) stops."""
    col = Image.new("RGBA", (1, 256))
    px = col.load()
    for i in range(256):
        t = i / 255
        for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
            if p0 <= t <= p1:
                u = 0 if p1 == p0 else (t - p0) / (p1 - p0)
                px[0, i] = rgba(mix(rgba(c0), rgba(c1), u))
                break
        else:
            px[0, i] = rgba(stops[-1][1] if t > stops[-1][0] else stops[0][1])
    return col.resize((w, h), Image.BILINEAR)


def soft_shadow(img, radius, color=(0, 0, 0), alpha=90, offset=(0, 0)):
    """A blurred shadow picture of the alpha of img."""
    a = img.split()[-1].point(lambda v: v * alpha // 255)
    sh = Image.new("RGBA", img.size, rgba(color, 0))
    sh.putalpha(a)
    sh = sh.filter(ImageFilter.GaussianBlur(radius))
    out = Image.new("RGBA", img.size, (0, 0, 0, 0))
    out.alpha_composite(sh, (int(offset[0]), int(offset[1])) if offset != (0, 0) else (0, 0))
    return out


def rng(name):
    """A random generator seeded from a name, so each picture is stable on its own."""
    seed = int(hashlib.sha1(name.encode("utf-8")).hexdigest()[:12], 16)
    return random.Random(seed)


def quantize(img, colors=256, dither=True):
    """Palette form of a picture; much smaller for flat art. Opaque pictures are either dithered
    against the palette (skies and glows do not band) or, when size matters more, cut by median
    cut, which spends its colours on the gradients. Pictures with soft alpha keep it."""
    if img.mode == "RGBA" and img.getextrema()[3][0] == 255:
        img = img.convert("RGB")
    if img.mode == "RGB" and not dither:
        return img.quantize(colors=colors, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    pal = img.quantize(colors=colors, method=Image.Quantize.FASTOCTREE, dither=Image.Dither.NONE)
    if img.mode == "RGB":
        return img.quantize(palette=pal, dither=Image.Dither.FLOYDSTEINBERG)
    return pal


class Writer:
    """Writes generated files under assets/ and keeps the manifest of what it wrote.

    A file already in assets/ that is not in the manifest was made by hand: it is
    left alone, so regenerating never destroys an artist's work.
    """

    def __init__(self):
        self.known = set()
        if os.path.exists(MANIFEST):
            with open(MANIFEST, encoding="utf-8") as f:
                self.known = {ln.strip() for ln in f if ln.strip() and not ln.startswith("#")}
        self.written = []
        self.skipped = []
        self.only = None  # optional filter of name prefixes for quick iterations

    def wanted(self, name):
        return self.only is None or any(name.startswith(p) for p in self.only)

    def _remember(self, rel):
        # recorded at once, so a run that stops half-way still knows its own files
        self.written.append(rel)
        if rel not in self.known:
            self.known.add(rel)
            with open(MANIFEST, "a", encoding="utf-8") as f:
                f.write(rel + "\n")

    def _target(self, rel):
        path = os.path.join(ASSETS, rel)
        if os.path.exists(path) and rel not in self.known:
            self.skipped.append(rel)
            return None
        os.makedirs(os.path.dirname(path), exist_ok=True)
        return path

    def png(self, name, img, palette=False, colors=256, dither=True):
        """Save picture `name` (asset name without extension)."""
        rel = name + ".png"
        path = self._target(rel)
        if path is None:
            return
        if palette:
            img = quantize(img if img.mode in ("RGB", "RGBA") else img.convert("RGBA"), colors, dither)
        buf = io.BytesIO()
        img.save(buf, "PNG", optimize=True)
        data = buf.getvalue()
        if not (os.path.exists(path) and open(path, "rb").read() == data):
            with open(path, "wb") as f:
                f.write(data)
        self._remember(rel)

    def file(self, rel, data):
        path = self._target(rel)
        if path is None:
            return
        if not (os.path.exists(path) and open(path, "rb").read() == data):
            with open(path, "wb") as f:
                f.write(data)
        self._remember(rel)

    def close(self):
        names = sorted(self.known | set(self.written))
        with open(MANIFEST, "w", encoding="utf-8") as f:
            f.write("# Files under assets/ written by tools/make_art.py and tools/make_music.py.\n")
            f.write("# Only these are overwritten on a new run; any other file there is hand-made.\n")
            for n in names:
                f.write(n + "\n")
        for s in self.skipped:
            print("kept hand-made file assets/" + s, file=sys.stderr)


class Mask:
    """A grey mask in the same coordinates as a Canvas; shapes are stamped through it
    so that a union of primitives gets one even outline (see Canvas.stamp)."""

    def __init__(self, canvas):
        self.ss = canvas.ss
        self.w, self.h = canvas.w, canvas.h
        self.im = Image.new("L", canvas.im.size, 0)
        self.d = ImageDraw.Draw(self.im)

    def _p(self, pts):
        return [(x * self.ss, y * self.ss) for x, y in pts]

    def poly(self, pts, v=255):
        self.d.polygon(self._p(pts), fill=v)
        return self

    def ellipse(self, box, v=255):
        x0, y0, x1, y1 = box
        self.d.ellipse([min(x0, x1) * self.ss, min(y0, y1) * self.ss, max(x0, x1) * self.ss,
                        max(y0, y1) * self.ss], fill=v)
        return self

    def circle(self, cx, cy, r, v=255):
        return self.ellipse((cx - r, cy - r, cx + r, cy + r), v)

    def rect(self, box, v=255):
        x0, y0, x1, y1 = box
        self.d.rectangle([x0 * self.ss, y0 * self.ss, x1 * self.ss, y1 * self.ss], fill=v)
        return self

    def rrect(self, box, r, v=255):
        x0, y0, x1, y1 = box
        self.d.rounded_rectangle([x0 * self.ss, y0 * self.ss, x1 * self.ss, y1 * self.ss],
                                 radius=r * self.ss, fill=v)
        return self

    def line(self, pts, width, v=255):
        self.d.line(self._p(pts), fill=v, width=max(1, int(width * self.ss)), joint="curve")
        r = width * self.ss / 2
        for (x, y) in (pts[0], pts[-1]):
            X, Y = x * self.ss, y * self.ss
            self.d.ellipse([X - r, Y - r, X + r, Y + r], fill=v)
        return self

    def intersect(self, other):
        from PIL import ImageChops
        m = Mask.__new__(Mask)
        m.ss, m.w, m.h = self.ss, self.w, self.h
        m.im = ImageChops.multiply(self.im, other.im)
        m.d = ImageDraw.Draw(m.im)
        return m

    def subtract(self, other):
        from PIL import ImageChops
        self.im = ImageChops.subtract(self.im, other.im)
        self.d = ImageDraw.Draw(self.im)
        return self


def _dilate(mask_im, r):
    """Grow a mask by about r pixels (blur and threshold: fast for large radii)."""
    if r <= 0:
        return mask_im
    b = mask_im.filter(ImageFilter.BoxBlur(r)).filter(ImageFilter.BoxBlur(r * 0.3 + 0.5))
    return b.point(lambda v: 255 if v > 30 else int(v * 255 / 30))


def _stamp(self, mask, fill, outline=OUTLINE, width=3, shades=()):
    """Paint `fill` through mask with an outline of `width` around it; each shade is
    (Mask, colour) painted only inside the mask. Works on the mask's bounding box only."""
    bbox = mask.im.getbbox()
    if not bbox:
        return
    pad = int(width * self.ss * 2) + 4
    box = (max(0, bbox[0] - pad), max(0, bbox[1] - pad),
           min(self.im.size[0], bbox[2] + pad), min(self.im.size[1], bbox[3] + pad))
    m = mask.im.crop(box)
    size = m.size
    region = self.im.crop(box)
    def over(colour, alpha):
        col = rgba(colour)
        if col[3] < 255:
            alpha = alpha.point(lambda v: v * col[3] // 255)
        layer = Image.new("RGBA", size, col[:3] + (0,))
        layer.putalpha(alpha)
        region.alpha_composite(layer)

    if outline and width:
        over(outline, _dilate(m, width * self.ss))
    over(fill, m)
    from PIL import ImageChops
    for sm, colour in shades:
        over(colour, ImageChops.multiply(m, sm.im.crop(box)))
    self.im.paste(region, box[:2])


def _blending(name):
    raw = getattr(Canvas, name)

    def method(self, *args, **kwargs):
        if not self._translucent(name, args, kwargs):
            raw(self, *args, **kwargs)
    method.__wrapped__ = raw
    method.__name__ = name
    setattr(Canvas, name, method)


for _name in ("rect", "rrect", "ellipse", "poly", "line", "arc", "pieslice", "chord", "text"):
    _blending(_name)

Canvas.stamp = _stamp
Canvas.mask = lambda self: Mask(self)
