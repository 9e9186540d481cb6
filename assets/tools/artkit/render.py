"""SVG to PNG/JPEG, the same bytes for the same SVG.

librsvg (rsvg-convert) draws; then the PNG is finished by the options of svg_to_png:

- bleed: fully transparent pixels take the colour of visible neighbours, so that scaled
  sprites get no dark fringes. AVERAGE_BLEED (done here, ring by ring, each pixel the mean
  of its visible 4-neighbours; pixels farther out one flat colour) or DILATE_BLEED
  (ImageMagick's dilation by a square, then the image's own alpha put back); bleed_px is
  the number of rings or the square's size.
- colours: fewer distinct colours (alpha kept exactly as drawn), for images where it does
  not show; they pack far smaller.
- packer: ZLIB_PACKER (png.encode_png: the better of two row filters at zlib level 9) or
  OPTIPNG_PACKER (ImageMagick writes the PNG, optipng packs it losslessly).

Either way no chunk but IHDR/IDAT/IEND remains, so no time stamps or tool versions end up
in files. A JPEG is baseline with no metadata.
"""
import os

from . import style
from .bleed import alpha_bleed
from .png import encode_png, png_size, write_atomic
from .programs import MAGICK, OPTIPNG, RSVG, RenderError, run

__all__ = ["RenderError", "draw", "svg_to_png", "svg_to_jpeg", "alpha_bleed",
           "AVERAGE_BLEED", "DILATE_BLEED", "ZLIB_PACKER", "OPTIPNG_PACKER"]

AVERAGE_BLEED = "average"
DILATE_BLEED = "dilate"
ZLIB_PACKER = "zlib"
OPTIPNG_PACKER = "optipng"
BLEED_RINGS = 3

# ImageMagick would otherwise write the file's creation and change times into it.
_NO_CLOCK = ["-define", "png:exclude-chunks=date,time", "+set", "date:create", "+set", "date:modify"]


def draw(svg_text, width=None, height=None, zoom=1.0):
    """librsvg's PNG of the SVG at width x height pixels, or at its own size times zoom."""
    cmd = [RSVG, "--format", "png"]
    if width is not None:
        width, height = int(width), int(height)
        if width <= 0 or height <= 0:
            raise RenderError("image size must be positive, got %dx%d" % (width, height))
        cmd += ["--width", str(width), "--height", str(height)]
    elif zoom != 1.0:
        cmd += ["--zoom", "%g" % zoom]
    return run(cmd, svg_text.encode("utf-8"))


def _dilate_ops(px):
    # The dilation gives fully transparent pixels a neighbour's colour; every pixel with any
    # alpha keeps its own colour (a soft edge over-composited on the dilation would take the
    # brightest colour of its square, which shows as light blocks in soft shapes). Then the
    # image's own alpha is put back.
    return ["(", "-clone", "0", "-channel", "RGBA", "-morphology", "Dilate", "Square:%d" % px, "+channel", ")",
            "(", "-clone", "0", "-alpha", "extract", "-threshold", "0", ")",
            "(", "-clone", "1", "-clone", "0", "-clone", "2", "-compose", "Copy", "-composite", ")",
            "(", "-clone", "3", "-clone", "0", "-compose", "CopyOpacity", "-composite", ")",
            "-delete", "0-3"]


def _quantise_ops(colours):
    return ["(", "+clone", "-alpha", "off", "-dither", "None", "-colors", str(colours), ")",
            "+swap", "-compose", "CopyOpacity", "-composite"]


def _magick_ops(bleed, bleed_px, colours):
    ops = []
    if bleed == DILATE_BLEED:
        ops += _dilate_ops(bleed_px)
    if colours:
        ops += _quantise_ops(colours)
    return ops


def svg_to_png(svg_text, out_path, width=None, height=None, zoom=1.0, bleed=AVERAGE_BLEED,
               bleed_px=BLEED_RINGS, colours=0, packer=ZLIB_PACKER):
    """Render svg_text into an 8-bit RGBA PNG at out_path (see the module's notes for the options)."""
    if bleed not in (None, AVERAGE_BLEED, DILATE_BLEED) or packer not in (ZLIB_PACKER, OPTIPNG_PACKER):
        raise ValueError("unknown bleed %r or packer %r" % (bleed, packer))
    drawn = draw(svg_text, width, height, zoom)
    ops = _magick_ops(bleed, bleed_px, colours)
    if packer == ZLIB_PACKER or bleed == AVERAGE_BLEED:
        w, h = png_size(drawn)
        rgba = bytearray(run([MAGICK, "png:-"] + ops + ["-depth", "8", "rgba:-"], drawn))
        if len(rgba) != w * h * 4:
            raise RenderError("unexpected raster size %d for %dx%d" % (len(rgba), w, h))
        if bleed == AVERAGE_BLEED:
            alpha_bleed(rgba, w, h, bleed_px)
        write_atomic(out_path, encode_png(rgba, w, h))
        if packer == OPTIPNG_PACKER:
            run([OPTIPNG, "-quiet", "-o2", "-nc", "-nb", "-strip", "all", out_path])
        return out_path
    tmp = out_path + ".tmp"
    try:
        run([MAGICK, "png:-"] + ops + ["-strip"] + _NO_CLOCK
            + ["-define", "png:color-type=6", "-define", "png:bit-depth=8", "PNG32:" + tmp], drawn)
        run([OPTIPNG, "-quiet", "-o2", "-nc", "-nb", "-strip", "all", tmp])
        os.replace(tmp, out_path)
    finally:
        if os.path.exists(tmp):
            os.unlink(tmp)
    return out_path


def svg_to_jpeg(svg_text, out_path, width=None, height=None, zoom=1.0, quality=None):
    """Render svg_text into a real JPEG (baseline 4:2:0, no metadata) at out_path."""
    quality = style.JPEG_QUALITY if quality is None else quality
    drawn = draw(svg_text, width, height, zoom)
    jpg = run([MAGICK, "png:-", "-background", "white", "-alpha", "remove", "-strip",
               "-sampling-factor", "2x2", "-quality", str(int(quality)), "jpg:-"], drawn)
    write_atomic(out_path, jpg)
    return out_path
