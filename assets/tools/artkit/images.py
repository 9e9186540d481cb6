"""How every image of the game is declared and drawn: one row per file, the same for the front
screens, the frame, the spa and the stations, run by the one driver (tools/build_images.py).

A row names the file, the module-level function that draws it (with its arguments), and how
the drawing is finished into bytes:

- SCREEN: the function returns (svg, width, height); drawn at that size times the density,
  finished with the kit's own bleed and PNG writer (the front screens, frame and spa).
- STATION: the function returns an SVG document that carries its size; drawn at the density
  as zoom, finished with ImageMagick's dilation and optipng, optionally with fewer colours
  (the make-up and dress-up stations).

The two finishes are the ways these images were always written; their bytes depend on them.
cost orders the work (largest first, so the pool does not end on one long straggler).
"""
from typing import Callable, NamedTuple

from . import render

SCREEN = "screen"
STATION = "station"
FINISHES = (SCREEN, STATION)

_STATION_PNG = dict(bleed=render.DILATE_BLEED, packer=render.OPTIPNG_PACKER)


class Image(NamedTuple):
    name: str
    draw: Callable
    args: tuple = ()
    finish: str = SCREEN
    cost: int = 1
    colours: int = 0  # at most this many colours (alpha untouched) where it does not show


def image(name, draw, *args, finish=SCREEN, cost=1, colours=0):
    if finish not in FINISHES:
        raise ValueError("%s: unknown finish %r" % (name, finish))
    return Image(name, draw, tuple(args), finish, cost, colours)


def write(row, path, density=1.0):
    """Draws the row's image into `path`."""
    drawn = row.draw(*row.args)
    jpeg = row.name.endswith(".jpg")
    if row.finish == SCREEN:
        svg, w, h = drawn
        pw, ph = int(round(w * density)), int(round(h * density))
        if jpeg:
            render.svg_to_jpeg(svg, path, pw, ph)
        else:
            render.svg_to_png(svg, path, pw, ph)
    elif jpeg:
        render.svg_to_jpeg(drawn, path, zoom=density)
    else:
        render.svg_to_png(drawn, path, zoom=density, colours=row.colours, **_STATION_PNG)
    return path
