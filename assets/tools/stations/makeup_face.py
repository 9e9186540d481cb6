"""The brow, blush and lipstick families, in the character drawing's figure units."""
import math

from artkit import character as ch
from artkit.style import darken, mix, resolve, tint
from artkit.svg import STATION as svg

from . import eyes as E
from .makeup_table import TABLE, rng

# ---------------------------------------------------------------- brows

_BROW_SHAPES = {
    # (peak position 0..1, peak lift, tail drop, inner thickness, outer thickness, roundness)
    "natural": (0.62, 12, 0, 11, 3.5, 0.5),
    "soft_arch": (0.58, 17, 2, 10, 3.5, 0.7),
    "high_arch": (0.6, 26, 4, 9, 3.0, 0.3),
    "straight": (0.7, 5, -2, 11, 4.5, 0.5),
    "bold": (0.62, 14, 0, 16, 6, 0.5),
    "thin": (0.6, 16, 2, 6, 2.5, 0.5),
    "rounded": (0.5, 18, 8, 11, 4, 1.0),
    "feathered": (0.62, 14, 0, 13, 4.5, 0.5),
    "winged": (0.55, 14, -10, 11, 3.0, 0.4),
}


def brow_fragment(d, n):
    item = TABLE["eyebrow"][n - 1]
    col = resolve(item["colour"])
    peak_t, lift, drop, t_in, t_out, _round = _BROW_SHAPES[item["shape"]]
    k = item["thickness"]
    ix, iy = ch.POINTS["brow_inner_r"]
    ox, oy = ch.POINTS["brow_outer_r"]
    oy += drop
    N = 24
    spine = []
    for i in range(N + 1):
        t = i / N
        x = ix + (ox - ix) * t
        base = iy + (oy - iy) * t
        if t < peak_t:
            u = t / peak_t
            bump = math.sin(u * math.pi / 2) ** (1.0 + (1 - _round))
        else:
            u = (t - peak_t) / (1 - peak_t)
            bump = math.cos(u * math.pi / 2) ** (0.8 + _round * 0.6)
        spine.append((x, base - lift * bump))
    def thick(t):
        return (t_in + (t_out - t_in) * t ** 1.2) * k
    up = [(x, y - thick(i / N) * 0.55) for i, (x, y) in enumerate(spine)]
    dn = [(x, y + thick(i / N) * 0.45) for i, (x, y) in enumerate(spine)]
    paint = d.lin([(0, tint(col, 0.18)), (0.5, col), (1, darken(col, 0.1))], ix, 0, ox, 0,
                  units="userSpaceOnUse")
    parts = []
    shape_d = svg.smooth(up + dn[::-1], tension=0.8)
    if item["shape"] == "feathered":
        parts.append(svg.path(shape_d, fill=paint, opacity=0.75))
        rnd = rng(n * 13)
        for i in range(1, N):
            x, y = spine[i]
            th = thick(i / N)
            for s in (-0.3, 0.15):
                # hairs lie along the brow, rising a little at its inner end
                a = math.radians(-12 - 40 * max(0.0, 0.25 - i / N) * 4)
                l = th * (0.9 + 0.3 * rnd())
                parts.append(svg.path(
                    f"M{svg.num(x - 1)},{svg.num(y + th * s)} l{svg.num(math.cos(a) * l)},"
                    f"{svg.num(math.sin(a) * l)}", stroke=col, stroke_width=2.2,
                    stroke_linecap="round", opacity=0.7))
    else:
        parts.append(svg.path(shape_d, fill=paint, stroke=darken(col, 0.1), stroke_width=1.2,
                              stroke_linejoin="round"))
        # a soft lighter inner end keeps it from looking painted on
        x, y = spine[1]
        parts.append(svg.ellipse(x - 2, y, thick(0) * 0.5, thick(0) * 0.5, fill=tint(col, 0.3),
                                 opacity=0.35))
    return E.mirror("".join(parts))


# ---------------------------------------------------------------- blush

# Each shape as (centre dx, dy from the cheek point, half width, half height, turn in degrees,
# figure units; negative turns lift the outer end towards the temple).
_BLUSH_SHAPES = {
    "apple": (-4, 8, 46, 34, 0),        # round on the apple of the cheek
    "round": (-10, 20, 56, 42, 0),      # wider and lower, a soft glow
    "swept": (8, 0, 62, 28, -20),       # swept up towards the temple
    "lifted": (18, -12, 58, 22, -28),   # high on the cheekbone, a narrow lift
}


def blush_fragment(d, n, boost=1.0):
    """A soft cloud of colour on each cheek, the left the mirror of the right. Its gradient
    fades to nothing well inside the canvas, so no edge of the shape or the canvas shows.
    boost lays it on that much stronger (for a face drawn small)."""
    item = TABLE["blush"][n - 1]
    col = resolve(item["colour"])
    a = item["strength"] * boost
    cx, cy = ch.POINTS["cheek_r"]
    dx, dy, rx, ry, turn = _BLUSH_SHAPES[item["shape"]]
    x, y = cx + dx, cy + dy
    paint = d.rad([(0, col, a), (0.3, col, a * 0.8), (0.6, col, a * 0.42), (0.85, col, a * 0.1), (1, col, 0)])
    parts = [svg.ellipse(x, y, rx, ry, fill=paint,
                         transform=f"rotate({turn} {svg.num(x)} {svg.num(y)})")]
    if item.get("shimmer"):
        # a soft sheen on the cheekbone with a dust of round glints: at this scale small
        # stars would come out as square specks
        hx, hy = cx + 14, cy - 14
        sheen = d.rad([(0, "#FFFFFF", 0.45), (1, "#FFFFFF", 0)])
        parts.append(svg.ellipse(hx, hy, 30, 12, fill=sheen,
                                 transform=f"rotate(-22 {svg.num(hx)} {svg.num(hy)})"))
        glint = d.rad([(0, "#FFFFFF", 0.95), (0.5, "#FFFFFF", 0.55), (1, "#FFFFFF", 0)])
        for gx, gy, r in ((0, -12, 7), (26, -22, 5.5), (-18, 2, 5), (42, -32, 4.5)):
            parts.append(svg.circle(cx + gx, cy + gy, r, fill=glint))
    return E.mirror("".join(parts))


# ---------------------------------------------------------------- lipstick

def lips_fragment(d, n):
    item = TABLE["lipstick"][n - 1]
    col = resolve(item["colour"])
    fin = item["finish"]
    lp = ch.lips_path()
    parts = []
    if fin == "ombre":
        inner = resolve(item["inner"])
        paint = d.rad([(0, inner), (0.45, mix(inner, col, 0.5)), (1, col)], cx=0.5, cy=0.62, r=0.6)
    else:
        paint = d.lin([(0, darken(col, 0.12)), (0.5, col), (1, tint(col, 0.1))], 0, 0, 0, 1)
    parts.append(svg.path(lp, fill=paint, stroke=darken(col, 0.3), stroke_width=2.0,
                          stroke_linejoin="round"))
    parts.append(svg.path(ch.mouth_path(), fill="none", stroke=darken(col, 0.5), stroke_width=2.6,
                          stroke_linecap="round"))
    if fin in ("gloss", "ombre"):
        parts.append(svg.ellipse(-14, 193, 15, 4.5, fill="#FFFFFF", opacity=0.6))
        parts.append(svg.ellipse(17, 192, 8, 3, fill="#FFFFFF", opacity=0.45))
        parts.append(svg.ellipse(-20, 167, 8, 2.2, fill="#FFFFFF", opacity=0.35))
    elif fin == "satin":
        parts.append(svg.ellipse(-10, 193, 18, 4, fill="#FFFFFF", opacity=0.25))
    elif fin == "shimmer":
        rnd = rng(n * 31)
        clip = d.clip(svg.path(lp))
        dots = []
        for _ in range(40):
            x = -50 + 100 * rnd()
            y = 162 + 40 * rnd()
            dots.append(svg.circle(x, y, 0.9 + 1.1 * rnd(), fill="#FFFFFF", opacity=0.35 + 0.4 * rnd()))
        parts.append(svg.group("".join(dots), clip_path=clip))
        parts.append(svg.ellipse(-12, 193, 13, 3.5, fill="#FFFFFF", opacity=0.4))
    elif fin == "matte":
        parts.append(svg.path(lp, fill="none", stroke=darken(col, 0.25), stroke_width=3.2,
                              opacity=0.6))
    return "".join(parts)
