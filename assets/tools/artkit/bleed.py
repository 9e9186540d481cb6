"""Alpha bleed: fully transparent pixels take the colour of their nearest visible neighbours,
so that a sprite drawn scaled (sampled smoothly) gets no dark fringe at its edges."""
import re

_NZ = bytes([0] + [1] * 255)


def alpha_bleed(rgba, width, height, rings=3):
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
