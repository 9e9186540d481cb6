#!/usr/bin/python3
"""Turns the few words the images show into SVG path data, once, so the build needs no font.

Run with Debian's python3 (it has python3-cairo) after changing WORDS:
    /usr/bin/python3 assets/images/make_glyphs.py > assets/images/glyphs.json
Font: Comfortaa Bold (fonts-comfortaa, SIL Open Font License).
"""
import json
import sys

import cairo

FONT = "Comfortaa"
SIZE = 100.0
WORDS = ["Marigold", "Bride", "PLAY", "MORE", "GAMES", "Spa", "Makeover", "GROWN-UPS", "HOLD 3 SECONDS"]


def word_path(text):
    surf = cairo.RecordingSurface(cairo.CONTENT_ALPHA, None)
    ctx = cairo.Context(surf)
    ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(SIZE)
    ext = ctx.text_extents(text)
    ctx.move_to(-ext.x_bearing, -ext.y_bearing)
    ctx.text_path(text)
    parts = []
    for kind, pts in ctx.copy_path():
        if kind == cairo.PATH_MOVE_TO:
            parts.append("M%.1f %.1f" % pts)
        elif kind == cairo.PATH_LINE_TO:
            parts.append("L%.1f %.1f" % pts)
        elif kind == cairo.PATH_CURVE_TO:
            parts.append("C%.1f %.1f %.1f %.1f %.1f %.1f" % pts)
        elif kind == cairo.PATH_CLOSE_PATH:
            parts.append("Z")
    return {"d": " ".join(parts), "width": round(ext.width, 1), "height": round(ext.height, 1),
            "baseline": round(-ext.y_bearing, 1)}


def main():
    out = {"font": FONT + " Bold", "size": SIZE, "words": {w: word_path(w) for w in WORDS}}
    json.dump(out, sys.stdout, indent=1, sort_keys=True)
    sys.stdout.write("\n")


if __name__ == "__main__":
    main()
