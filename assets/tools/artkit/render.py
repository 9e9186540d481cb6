"""SVG to PNG/JPEG, the same bytes for the same SVG.

librsvg (rsvg-convert) draws; ImageMagick only unpacks its PNG into raw RGBA; the rest is
done here: alpha bleed (fully transparent pixels take the colour of their nearest
visible neighbour, so that scaled sprites get no dark fringes) and a PNG writer that
emits nothing but IHDR/IDAT/IEND, so no time stamps or tool versions end up in files.
"""
import os
import re
import shutil
import struct
import subprocess
import zlib

from . import style

RSVG = shutil.which("rsvg-convert") or "/usr/bin/rsvg-convert"
# Debian's own ImageMagick binary, called by its full name on purpose.
MAGICK = "/usr/bin/convert" if os.path.exists("/usr/bin/convert") else (shutil.which("convert") or "convert")

BLEED_RINGS = 3


class RenderError(RuntimeError):
    pass


def _run(cmd, data):
    try:
        p = subprocess.run(cmd, input=data, stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False)
    except FileNotFoundError as e:
        raise RenderError("%s not found (install it with scripts/setup.sh)" % cmd[0]) from e
    if p.returncode != 0:
        raise RenderError("%s failed: %s" % (os.path.basename(cmd[0]), p.stderr.decode(errors="replace").strip()))
    return p.stdout


def rasterise(svg_text, width, height):
    """Raw straight-alpha RGBA bytes (width*height*4) of the SVG drawn at that size."""
    width, height = int(width), int(height)
    if width <= 0 or height <= 0:
        raise RenderError("image size must be positive, got %dx%d" % (width, height))
    png = _run([RSVG, "--width", str(width), "--height", str(height), "--format", "png"],
               svg_text.encode("utf-8"))
    raw = _run([MAGICK, "png:-", "-depth", "8", "rgba:-"], png)
    if len(raw) != width * height * 4:
        raise RenderError("unexpected raster size %d for %dx%d" % (len(raw), width, height))
    return bytearray(raw)


_NZ = bytes([0] + [1] * 255)


def _or_bytes(*parts):
    n = len(parts[0])
    acc = 0
    for p in parts:
        acc |= int.from_bytes(p, "big")
    return acc.to_bytes(n, "big")


def alpha_bleed(rgba, width, height, rings=BLEED_RINGS):
    """Give fully transparent pixels the colour of nearby visible ones (in place)."""
    n = width * height
    alpha = bytes(rgba[3::4])
    filled = alpha.translate(_NZ)
    if filled.count(1) in (0, n):
        return rgba
    not_first = bytes(([0] + [1] * (width - 1)) * height)
    not_last = bytes(([1] * (width - 1) + [0]) * height)
    zero_w = bytes(width)
    for _ in range(rings):
        fl = int.from_bytes(filled, "big")
        right = int.from_bytes(filled[1:] + b"\0", "big") & int.from_bytes(not_last, "big")
        left = int.from_bytes(b"\0" + filled[:-1], "big") & int.from_bytes(not_first, "big")
        down = int.from_bytes(filled[width:] + zero_w, "big")
        up = int.from_bytes(zero_w + filled[:-width], "big")
        ones = int.from_bytes(b"\1" * n, "big")
        cand = ((right | left | down | up) & (fl ^ ones)).to_bytes(n, "big")
        if 1 not in cand:
            break
        new = bytearray(filled)
        for m in re.finditer(b"\x01", cand):
            i = m.start()
            x = i % width
            rs = gs = bs = k = 0
            for j, ok in ((i - 1, x > 0), (i + 1, x < width - 1), (i - width, i >= width), (i + width, i + width < n)):
                if ok and filled[j]:
                    o = j * 4
                    rs += rgba[o]
                    gs += rgba[o + 1]
                    bs += rgba[o + 2]
                    k += 1
            o = i * 4
            rgba[o] = rs // k
            rgba[o + 1] = gs // k
            rgba[o + 2] = bs // k
            new[i] = 1
        filled = bytes(new)
    # Pixels far from any edge are never sampled next to a visible one: one flat colour
    # (the mean of the bled ring) keeps the file small.
    rest = [m.start() for m in re.finditer(b"\x00", filled)]
    if rest:
        r = bytes(rgba[0::4])
        g = bytes(rgba[1::4])
        b = bytes(rgba[2::4])
        vis = [m.start() for m in re.finditer(b"\x01", filled)]
        step = max(1, len(vis) // 4096)
        sample = vis[::step]
        mr = sum(r[i] for i in sample) // len(sample)
        mg = sum(g[i] for i in sample) // len(sample)
        mb = sum(b[i] for i in sample) // len(sample)
        for i in rest:
            o = i * 4
            rgba[o] = mr
            rgba[o + 1] = mg
            rgba[o + 2] = mb
    return rgba


def _swar_sub(x, y, nbytes):
    """Per-byte (x - y) mod 256 of two byte strings held as integers, without borrows."""
    full = (1 << (8 * nbytes)) - 1
    high = int.from_bytes(b"\x80" * nbytes, "big")
    return ((((x | high) - (y & (full ^ high))) ^ ((x ^ (y ^ full)) & high)) & full)


def _filtered(rgba, width, height, kind):
    stride = width * 4
    out = bytearray()
    prev = bytes(stride)
    for row in range(height):
        line = bytes(rgba[row * stride:(row + 1) * stride])
        if kind == 0:
            out.append(0)
            out += line
        elif kind == 1:  # Sub
            x = int.from_bytes(line, "big")
            y = int.from_bytes(b"\0\0\0\0" + line[:-4], "big")
            out.append(1)
            out += _swar_sub(x, y, stride).to_bytes(stride, "big")
        else:  # Up
            x = int.from_bytes(line, "big")
            y = int.from_bytes(prev, "big")
            out.append(2)
            out += _swar_sub(x, y, stride).to_bytes(stride, "big")
        prev = line
    return bytes(out)


def _chunk(tag, data):
    return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)


def encode_png(rgba, width, height):
    """An 8-bit RGBA PNG; the smaller of two filterings, compressed at zlib level 9."""
    best = None
    for kind in (1, 2):
        z = zlib.compress(_filtered(rgba, width, height, kind), 9)
        if best is None or len(z) < len(best):
            best = z
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", ihdr) + _chunk(b"IDAT", best) + _chunk(b"IEND", b"")


def _write(out_path, data):
    tmp = out_path + ".tmp"
    with open(tmp, "wb") as fh:
        fh.write(data)
    os.replace(tmp, out_path)


def svg_to_png(svg_text, out_path, width, height, bleed=True):
    """Render svg_text at width x height pixels into an 8-bit RGBA PNG at out_path."""
    rgba = rasterise(svg_text, width, height)
    if bleed:
        alpha_bleed(rgba, int(width), int(height))
    _write(out_path, encode_png(rgba, int(width), int(height)))
    return out_path


def svg_to_jpeg(svg_text, out_path, width, height, quality=None):
    """Render svg_text into a real JPEG (baseline, no metadata) at out_path."""
    quality = style.JPEG_QUALITY if quality is None else quality
    png = _run([RSVG, "--width", str(int(width)), "--height", str(int(height)), "--format", "png"],
               svg_text.encode("utf-8"))
    jpg = _run([MAGICK, "png:-", "-background", "white", "-alpha", "remove", "-strip",
                "-sampling-factor", "2x2", "-quality", str(int(quality)), "jpg:-"], png)
    _write(out_path, jpg)
    return out_path
