"""Palette and line weights, read once from assets/style/style.json."""
import json
import os

_HERE = os.path.dirname(os.path.abspath(__file__))
STYLE_PATH = os.path.normpath(os.path.join(_HERE, "..", "..", "style", "style.json"))

with open(STYLE_PATH, encoding="utf-8") as _f:
    DATA = json.load(_f)

PALETTE = DATA["palette"]
OUTLINE = DATA["line"]["outline"]
BUTTON_OUTLINE = DATA["line"]["button_outline"]
OUTLINE_DARKEN = DATA["line"]["outline_darken"]
SHADOW_DARKEN = DATA["shading"]["shadow_darken"]
HIGHLIGHT_LIGHTEN = DATA["shading"]["highlight_lighten"]
JPEG_QUALITY = DATA["jpeg_quality"]
MARGIN = DATA["sprite_margin"]


def c(name):
    """A palette colour by role name, or a literal '#rrggbb' passed through."""
    if name.startswith("#"):
        return name
    return PALETTE[name]


def _rgb(hexcol):
    h = c(hexcol).lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def shade(col, f=None):
    """Darker shade: each channel times f (default: the style's shadow factor)."""
    f = SHADOW_DARKEN if f is None else f
    return _hex(v * f for v in _rgb(col))


def tint(col, f=None):
    """Lighter tint: mix f of white in (default: the style's highlight factor)."""
    f = HIGHLIGHT_LIGHTEN if f is None else f
    return _hex(v + (255 - v) * f for v in _rgb(col))


def outline(col):
    """The outline colour of a shape: a darker shade of its own fill, never black."""
    return shade(col, OUTLINE_DARKEN)


def mix(a, b, t):
    """t = 0 gives a, 1 gives b."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex(x + (y - x) * t for x, y in zip(ra, rb))


def darken(col, t):
    """Mix t of black in (shade() instead multiplies each channel by its factor)."""
    return mix(col, "#000000", t)


def resolve(item):
    """A colour given as a palette name, 'name:+0.3' (tint) / 'name:-0.3' (darken),
    'a|b|0.4' (a mixed with 40% of b) or hex."""
    if item.startswith("#"):
        return item.upper()
    if "|" in item:
        a, b, t = item.split("|")
        return mix(resolve(a), resolve(b), float(t))
    if ":" in item:
        name, amt = item.split(":")
        v = float(amt)
        return tint(c(name), v) if v >= 0 else darken(c(name), -v)
    return c(item)
