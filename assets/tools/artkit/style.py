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
    ra, rb = _rgb(a), _rgb(b)
    return _hex(x + (y - x) * t for x, y in zip(ra, rb))
