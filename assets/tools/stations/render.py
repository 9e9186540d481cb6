"""SVG text -> finished PNG or JPEG file.

PNG: rendered by rsvg-convert, then the colour of the nearest opaque pixel is
spread into the fully transparent ones (so scaled sprites get no dark
fringes), metadata that would make the bytes depend on the clock is left
out, and optipng packs the result losslessly.
JPEG: rendered the same way and written by ImageMagick at quality 88.
"""
import os
import shutil
import subprocess
import tempfile

# Debian's ImageMagick by its full path.
MAGICK = "/usr/bin/convert" if os.path.exists("/usr/bin/convert") else (shutil.which("convert") or "convert")


class RenderError(RuntimeError):
    pass


def _run(cmd, data=None):
    try:
        res = subprocess.run(cmd, input=data, capture_output=True, check=False)
    except FileNotFoundError as exc:
        raise RenderError(f"tool not found: {cmd[0]} (run scripts/setup.sh)") from exc
    if res.returncode != 0:
        msg = res.stderr.decode("utf-8", "replace").strip()
        raise RenderError(f"{os.path.basename(cmd[0])} failed: {msg[:400]}")
    return res.stdout


def _rsvg(svg_text, out_path, zoom=1.0):
    cmd = ["rsvg-convert", "-f", "png", "-o", out_path]
    if zoom != 1.0:
        cmd[1:1] = ["-z", f"{zoom:g}"]
    _run(cmd, svg_text.encode("utf-8"))


_NO_CLOCK = ["-define", "png:exclude-chunks=date,time", "+set", "date:create",
             "+set", "date:modify"]


def png(svg_text, out_path, bleed=3, optimise=True, zoom=1.0, colours=0):
    tmp_dir = os.path.dirname(os.path.abspath(out_path))
    fd, raw = tempfile.mkstemp(suffix=".png", dir=tmp_dir)
    os.close(fd)
    try:
        _rsvg(svg_text, raw, zoom)
        cmd = [MAGICK, raw]
        if bleed:
            # Over-composite the image on its own dilation, then put its own alpha back:
            # opaque pixels keep their colour, transparent ones take a neighbour's.
            cmd += ["(", "-clone", "0", "-channel", "RGBA", "-morphology", "Dilate",
                    f"Square:{bleed}", "+channel", ")",
                    "(", "-clone", "1", "-clone", "0", "-compose", "Over", "-composite", ")",
                    "(", "-clone", "2", "-clone", "0", "-compose", "CopyOpacity", "-composite", ")",
                    "-delete", "0-2"]
        if colours:
            # Fewer distinct colours pack far smaller; alpha is kept exactly as drawn.
            cmd += ["(", "+clone", "-alpha", "off", "-dither", "None", "-colors", str(colours), ")",
                    "+swap", "-compose", "CopyOpacity", "-composite"]
        cmd += ["-strip"] + _NO_CLOCK + ["-define", "png:color-type=6",
                                         "-define", "png:bit-depth=8", "PNG32:" + out_path]
        _run(cmd)
        if optimise:
            _run(["optipng", "-quiet", "-o2", "-nc", "-nb", "-strip", "all", out_path])
    finally:
        if os.path.exists(raw):
            os.unlink(raw)


def jpeg(svg_text, out_path, quality=88, zoom=1.0):
    tmp_dir = os.path.dirname(os.path.abspath(out_path))
    fd, raw = tempfile.mkstemp(suffix=".png", dir=tmp_dir)
    os.close(fd)
    try:
        _rsvg(svg_text, raw, zoom)
        _run([MAGICK, raw, "-background", "white", "-alpha", "remove", "-strip"] + _NO_CLOCK
             + ["-sampling-factor", "4:2:0", "-interlace", "none", "-quality", str(quality),
                "JPEG:" + out_path])
    finally:
        if os.path.exists(raw):
            os.unlink(raw)
