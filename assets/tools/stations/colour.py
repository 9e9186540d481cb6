"""The game's palette as the station art uses it, plus tint and shade helpers.

The colours come from the shared style sheet (assets/style/style.json, read
through artkit), by the role names used there.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from artkit import style as _style  # noqa: E402

def palette():
    """Role name -> '#RRGGBB', straight from the style sheet."""
    return _style.PALETTE


def c(name):
    return palette()[name]


def rgb(hexstr):
    h = hexstr.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(v)))) for v in (r, g, b))


def mix(a, b, t):
    """t = 0 gives a, 1 gives b."""
    ra, rb = rgb(a), rgb(b)
    return hexc(*(x + (y - x) * t for x, y in zip(ra, rb)))


def tint(col, t):
    return mix(col, "#FFFFFF", t)


def shade(col, t):
    return mix(col, "#000000", t)


def outline(col):
    """The outline of a shape: a darker shade of its own fill, never black."""
    return shade(col, 0.35)


def resolve(item):
    """A colour given as a palette name, 'name:+0.3' (tint) / 'name:-0.3' (shade),
    'a|b|0.4' (a mixed with 40% of b) or hex."""
    if item.startswith("#"):
        return item.upper()
    if "|" in item:
        a, b, t = item.split("|")
        return mix(resolve(a), resolve(b), float(t))
    if ":" in item:
        name, amt = item.split(":")
        v = float(amt)
        return tint(c(name), v) if v >= 0 else shade(c(name), -v)
    return c(item)
