"""A PNG writer that emits nothing but IHDR/IDAT/IEND, so no time stamps or tool versions
end up in files, and an atomic file write."""
import os
import struct
import zlib

# PNG row filters by their number in the format
NONE, SUB, UP = 0, 1, 2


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
        out.append(kind)
        if kind == NONE:
            out += line
        elif kind == SUB:
            x = int.from_bytes(line, "big")
            y = int.from_bytes(b"\0\0\0\0" + line[:-4], "big")
            out += _swar_sub(x, y, stride).to_bytes(stride, "big")
        else:  # UP
            x = int.from_bytes(line, "big")
            y = int.from_bytes(prev, "big")
            out += _swar_sub(x, y, stride).to_bytes(stride, "big")
        prev = line
    return bytes(out)


def _chunk(tag, data):
    return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)


def encode_png(rgba, width, height, filters=(SUB, UP)):
    """An 8-bit RGBA PNG at zlib level 9, every row with the same filter: of `filters`, the one
    that packs smallest (the first of equals)."""
    best = None
    for kind in filters:
        z = zlib.compress(_filtered(rgba, width, height, kind), 9)
        if best is None or len(z) < len(best):
            best = z
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", ihdr) + _chunk(b"IDAT", best) + _chunk(b"IEND", b"")


def png_size(data):
    """(width, height) from a PNG's header."""
    return struct.unpack(">II", data[16:24])


def write_atomic(out_path, data):
    """Readers never see half a file: the bytes go to a neighbour first, then take its name."""
    tmp = out_path + ".tmp"
    with open(tmp, "wb") as fh:
        fh.write(data)
    os.replace(tmp, out_path)
