"""Interface pieces in the game's look: round buttons, arrow buttons, panels, words as paths.

round_button(size, colour, pictogram) -> (svg, w, h): a coloured disc with a gold rim, a soft
drop shadow and a white pictogram. Pictograms are drawn in a 100 x 100 box centred on 50,50.
"""
import json
import os

from . import style
from .svg import Ids, document, path, circle, ellipse, rect, group, linear, radial, drop_shadow, star4, f

_GLYPHS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "images", "glyphs.json"))
_glyph_cache = None


def word(text):
    """(path data, width, baseline) of a word in the title face at size 100; see images/make_glyphs.py."""
    global _glyph_cache
    if _glyph_cache is None:
        with open(_GLYPHS, encoding="utf-8") as fh:
            _glyph_cache = json.load(fh)["words"]
    if text not in _glyph_cache:
        raise KeyError("word %r has no outline yet: add it to images/make_glyphs.py and rerun it" % text)
    g = _glyph_cache[text]
    return g["d"], g["width"], g["baseline"]


def disc(ids, cx, cy, r, colour, rim=True):
    """A glossy coloured disc with a gold rim (no shadow)."""
    gid = ids("disc")
    rid = ids("rim")
    hid = ids("hl")
    col = style.c(colour)
    defs = (radial(gid, [(0, style.tint(col, 0.25)), (0.7, col), (1, style.shade(col, 0.8))], cx=0.4, cy=0.35, r=0.7)
            + linear(rid, [(0, style.c("gold_light")), (0.5, style.c("gold")), (1, style.c("gold_dark"))], 0, 0, 1, 1)
            + linear(hid, [(0, "#FFFFFF", 0.55), (1, "#FFFFFF", 0)], 0, 0, 0, 1))
    out = "<defs>%s</defs>" % defs
    if rim:
        out += circle(cx, cy, r, fill="url(#%s)" % rid, stroke=style.c("gold_dark"), stroke_width=1.5)
        r2 = r * 0.86
    else:
        r2 = r
    out += circle(cx, cy, r2, fill="url(#%s)" % gid, stroke=style.outline(col), stroke_width=1.2)
    out += ellipse(cx - r2 * 0.08, cy - r2 * 0.45, r2 * 0.62, r2 * 0.38, fill="url(#%s)" % hid)
    return out


def round_button(size, colour, pictogram, flip=False):
    """A square canvas of `size` px with a round button; pictogram is SVG in a 100 x 100 box."""
    ids = Ids("b")
    sid = ids("sh")
    m = style.MARGIN
    r = size / 2 - m - 2.5          # room for the shadow below
    cx, cy = size / 2, size / 2 - 1.5
    body = disc(ids, cx, cy, r, colour)
    k = (r * 0.86 * 2 * 0.62) / 100.0
    pic = group(pictogram, transform="translate(%s %s) scale(%s) translate(-50 -50)%s"
                % (f(cx), f(cy), f(k), " scale(-1 1) translate(-100 0)" if flip else ""))
    svg = document(size, size, group(body + pic, filter="url(#%s)" % sid), drop_shadow(sid, 0, 1.8, 1.6, 0.38))
    return svg, size, size


WHITE = dict(fill="#FFFFFF", stroke="#FFFFFF", stroke_linejoin="round")


def pict_music(off=False):
    out = (path("M38 24 L78 16 L78 64", fill="none", stroke="#FFFFFF", stroke_width=9, stroke_linejoin="round", stroke_linecap="round")
           + path("M38 24 L38 72", fill="none", stroke="#FFFFFF", stroke_width=9, stroke_linecap="round")
           + ellipse(28, 74, 14, 11, fill="#FFFFFF") + ellipse(68, 66, 14, 11, fill="#FFFFFF"))
    if off:
        out += path("M14 14 L86 86", stroke="#7A1030", stroke_width=15, stroke_linecap="round")
        out += path("M14 14 L86 86", stroke="#FFFFFF", stroke_width=8, stroke_linecap="round")
    return out


def pict_gear(hole="#6B3FA0"):
    teeth = "".join(rect(42, 6, 16, 22, 4, fill="#FFFFFF", transform="rotate(%d 50 50)" % (i * 45)) for i in range(8))
    return teeth + circle(50, 50, 31, fill="#FFFFFF") + circle(50, 50, 13, fill=style.c(hole))


def pict_heart():
    return path("M50 86 C18 64 6 46 10 30 C14 14 36 8 50 26 C64 8 86 14 90 30 C94 46 82 64 50 86 Z", **WHITE, stroke_width=3)


def pict_arrow(direction="right"):
    d = "M20 50 L62 50 M48 26 L76 50 L48 74"
    a = path(d, fill="none", stroke="#FFFFFF", stroke_width=14, stroke_linecap="round", stroke_linejoin="round")
    if direction == "left":
        return group(a, transform="translate(100 0) scale(-1 1)")
    return a


def pict_next_room(knob="#F4A300"):
    """An open doorway with an arrow stepping out of it: on to the next room (mirrored: back)."""
    door = path("M14 86 L14 42 A20 20 0 0 1 54 42 L54 86 Z", **WHITE, stroke_width=4)
    door += circle(46, 62, 4, fill=knob)
    arrow = path("M60 54 L80 54", fill="none", stroke="#FFFFFF", stroke_width=11, stroke_linecap="round")
    arrow += path("M72 38 L90 54 L72 70 Z", **WHITE, stroke_width=6)
    return door + arrow


def pict_play():
    return path("M36 20 L80 50 L36 80 Z", **WHITE, stroke_width=10)
