"""The make-up station: her base, the seven families of worn make-up and their
thumbnails.

Every worn layer is drawn in the character drawing's figure units and cut by
artkit.cut at the place and scale where the station draws it, so it lands on
her face at every window size.  The station's layers (figure points, scales):

    body and lips   (285,478) and (286,478), scale 1
    eye layers      (395,662), scale 2 -- shadow, liner, iris, lashes share one canvas
    brows           (397,705), scale 1.8
    blush           (375,536), scale 1.8
"""
import json
import math
import os

from artkit import character as ch
from artkit import cut
from artkit.svg import Ids

from . import eyes as E
from . import svg, thumbs
from .colour import c, mix, resolve, shade, tint

_DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "stations",
                     "makeup.json")
with open(_DATA, encoding="utf-8") as _f:
    TABLE = json.load(_f)

POSE = "makeup"
BODY = ((285.0, 478.0), 1.0)
LIPS = ((286.0, 478.0), 1.0)
EYES = ((395.0, 662.0), 2.0)
BROWS = ((397.0, 705.0), 1.8)
BLUSH = ((375.0, 536.0), 1.8)

# Extents (figure units) each layer's canvas must hold.
EYE_BOX = (-222.0, -92.0, 222.0, 52.0)
BROW_BOX = (-182.0, -132.0, 182.0, -58.0)
BLUSH_BOX = (-196.0, 36.0, 222.0, 168.0)
LIPS_BOX = (-66.0, 150.0, 66.0, 212.0)
# The body canvas reaches from the hair on the right to window y ~30 below her
# shoulders (the bottom panel covers the rest); about 620 px across.
BODY_SIZE = (616, 1016)

# The blush pair's shift towards the viewer's right, figure units (about 11 px on screen).
BLUSH_SHIFT = 20

# The lashes, liner and iris are drawn at half resolution (scale 2): line
# widths below about 5.5 figure units would fall under 1.5 image pixels.
MIN_LINE = 5.5


def _size(box, layer):
    (place, scale) = layer
    return cut.fit(cut.box_points(box), place, scale, pose=POSE)


def _layer(fragment, defs, box, layer):
    place, scale = layer
    return cut.layer(fragment, place, scale, _size(box, layer), pose=POSE, defs=defs)


def _rng(seed):
    """A small deterministic generator (no global random state)."""
    state = [seed * 2654435761 % 4294967296 or 1]

    def nxt():
        state[0] = (1103515245 * state[0] + 12345) % 2147483648
        return state[0] / 2147483648
    return nxt


# ---------------------------------------------------------------- irises

def iris_fragment(d, n):
    item = TABLE["eyeball"][n - 1]
    col = resolve(item["colour"])
    pattern = item["pattern"]
    cx, cy = ch.POINTS["iris_r"]
    r = ch.IRIS_R
    parts = []
    if pattern == "two_tone":
        inner = resolve(item["centre"])
        paint = d.rad([(0, inner), (0.42, inner), (0.7, col), (1, shade(col, 0.45))])
    else:
        paint = d.rad([(0, tint(col, 0.4)), (0.6, col), (1, shade(col, 0.5))])
    parts.append(svg.circle(cx, cy, r, fill=paint))
    if pattern in ("rays", "sparkle", "two_tone"):
        for i in range(16):
            a = 2 * math.pi * i / 16
            parts.append(svg.path(
                f"M{svg.fmt(cx + r * 0.5 * math.cos(a))},{svg.fmt(cy + r * 0.5 * math.sin(a))} "
                f"L{svg.fmt(cx + r * 0.9 * math.cos(a))},{svg.fmt(cy + r * 0.9 * math.sin(a))}",
                stroke=tint(col, 0.45), stroke_width=2.2, opacity=0.55, stroke_linecap="round"))
    ring_w = 6.0 if pattern == "ring" else 3.5
    parts.append(svg.circle(cx, cy, r - ring_w / 2, fill="none", stroke=shade(col, 0.6),
                            stroke_width=ring_w))
    parts.append(svg.circle(cx, cy, r * 0.42, fill=c("pupil")))
    parts.append(svg.circle(cx - 8, cy - 9, 6.5, fill="#FFFFFF", opacity=0.95))
    parts.append(svg.circle(cx + 8, cy + 8, 3.2, fill="#FFFFFF", opacity=0.7))
    if pattern == "sparkle":
        parts.append(svg.path(svg.star4(cx + 10, cy - 10, 7), fill="#FFFFFF", opacity=0.9))
    # the upper lid casts a soft shadow over the top of the iris
    parts.append(svg.path(f"M{CXL(-70)},-50 h140 v22 h-140 Z", fill=c("skin_shadow"), opacity=0.35))
    clip = d.clip(svg.path(E.opening_path()))
    return E.mirror(svg.group("".join(parts), clip_path=clip))


def CXL(dx):
    return svg.fmt(E.CX + dx)


# ---------------------------------------------------------------- lashes

def _lash(x0, y0, ang, ln, width, colour, curl):
    """One tapered lash from (x0, y0) at angle `ang` (radians, screen y down)."""
    x1 = x0 + math.cos(ang) * ln
    y1 = y0 + math.sin(ang) * ln
    # curl bends the tip outward (towards +x, the outer corner)
    mx = x0 + math.cos(ang) * ln * 0.55 - curl * ln * 0.18
    my = y0 + math.sin(ang) * ln * 0.55 + curl * ln * 0.1
    nx, ny = -math.sin(ang), math.cos(ang)
    hw = width / 2
    return svg.path(
        f"M{svg.fmt(x0 + nx * hw)},{svg.fmt(y0 + ny * hw)} "
        f"Q{svg.fmt(mx + nx * hw * 0.6)},{svg.fmt(my + ny * hw * 0.6)} {svg.fmt(x1)},{svg.fmt(y1)} "
        f"Q{svg.fmt(mx - nx * hw * 0.6)},{svg.fmt(my - ny * hw * 0.6)} "
        f"{svg.fmt(x0 - nx * hw)},{svg.fmt(y0 - ny * hw)} Z", fill=colour)


def lash_fragment(d, n):
    item = TABLE["eyelash"][n - 1]
    col = resolve(item["colour"])
    L = item["length"]
    V = item["volume"]
    count = item["count"]
    shape = item["shape"]
    lid = E.upper_lid(40)
    parts = [svg.path(svg.poly_d(lid, closed=False), fill="none", stroke=col,
                      stroke_width=MIN_LINE * (0.9 + 0.35 * V), stroke_linecap="round")]
    for k in range(count):
        t = 0.22 + 0.78 * (k + 0.5) / count
        if shape == "wispy":
            t = 0.12 + 0.88 * (k + 0.5) / count
        i = int(t * 40)
        x0, y0 = lid[i]
        nx, ny = E.normal_up(lid, i)
        base_ang = math.atan2(ny, nx)
        # lashes fan outwards towards the outer corner
        ang = base_ang + (t - 0.3) * 0.9
        ln = 14.0 * L
        if shape == "cat":
            ln *= 0.6 + 0.7 * t ** 2
        elif shape == "doll":
            ln *= 0.75 + 0.45 * math.sin(math.pi * t)
        elif shape == "drama":
            ln *= 0.8 + 0.4 * t
        elif shape == "curl":
            ln *= 0.85 + 0.3 * t
        else:
            ln *= 0.7 + 0.45 * t
        width = MIN_LINE * 0.9 * V
        if shape == "clusters":
            for dd in (-0.12, 0.0, 0.12):
                parts.append(_lash(x0, y0, ang + dd, ln * (1 - abs(dd)), width * 0.85, col, 0.6))
            continue
        if shape == "wispy" and k % 2:
            ln *= 0.7
        curl = 1.0 if shape in ("curl", "doll", "drama") else 0.5
        parts.append(_lash(x0, y0, ang, ln, width, col, curl))
        if shape in ("volume", "drama"):
            parts.append(_lash(x0 + 3, y0, ang + 0.15, ln * 0.8, width * 0.8, col, curl))
    if item.get("lower"):
        low = E.lower_lid(20)
        for k in range(5):
            i = 1 + k * 2
            x0, y0 = low[i]
            parts.append(_lash(x0, y0 + 1, math.radians(95 - 12 * (4 - k)), 7 * L, MIN_LINE * 0.7,
                               col, 0.2))
    return E.mirror("".join(parts))


# ---------------------------------------------------------------- eye shadow

def _not_opening(d):
    """A clip that keeps everything except the eye openings."""
    return d.clip(svg.path("M-400,-300 H400 V300 H-400 Z " + E.opening_path(),
                           clip_rule="evenodd"))


def shadow_fragment(d, n):
    item = TABLE["eyeshadow"][n - 1]
    col = resolve(item["colour"])
    sec = resolve(item["second"])
    shape = item["shape"]
    lid = E.upper_lid(24)
    height = {"lid": 34, "ombre": 38, "halo": 42, "cut_crease": 40, "wing": 36,
              "smoky": 46}[shape]
    top = E.offset(lid, lambda t: height * (0.55 + 0.6 * math.sin(math.pi * min(1, t * 1.05))))
    parts = []
    x_in, x_out = E.CX - E.W, E.CX + E.W
    if shape in ("wing", "smoky"):
        tip = (x_out + 34, -40)
        region = lid + [tip] + top[::-1]
    else:
        region = lid + [(x_out + 10, -12)] + top[::-1]
    d_region = svg.smooth_d(region, tension=0.35)
    blur = d.blur(4.5)
    if shape == "ombre" or shape == "wing" or shape == "smoky":
        paint = d.lin([(0, sec), (0.45, mix(sec, col, 0.5)), (1, col)], x_in - 10, 0, x_out + 30, 0,
                      units="userSpaceOnUse")
    elif shape == "halo":
        paint = d.lin([(0, col), (0.38, sec), (0.62, sec), (1, col)], x_in, 0, x_out + 10, 0,
                      units="userSpaceOnUse")
    elif shape == "cut_crease":
        paint = col
    else:
        paint = d.lin([(0, tint(col, 0.25)), (1, col)], 0, -60, 0, 0, units="userSpaceOnUse")
    parts.append(svg.path(d_region, fill=paint, opacity=0.85, filter=blur))
    if shape == "cut_crease":
        lidfill = E.offset(lid, lambda t: 18 * math.sin(math.pi * t) + 3)
        parts.append(svg.path(svg.smooth_d(lid + lidfill[::-1], tension=0.4), fill=sec,
                              opacity=0.95, filter=d.blur(2.0)))
    if shape == "smoky":
        deep = E.offset(lid, lambda t: 14 * t + 4)
        parts.append(svg.path(svg.smooth_d(lid + [(x_out + 20, -22)] + deep[::-1], tension=0.4),
                              fill=shade(col, 0.35), opacity=0.8, filter=d.blur(3.0)))
    if item.get("shimmer"):
        rnd = _rng(n * 7 + 3)
        for _ in range(26):
            t = rnd()
            i = int(t * 24)
            lx, ly = lid[i]
            tx, ty = top[i]
            k = 0.15 + 0.7 * rnd()
            x, y = lx + (tx - lx) * k, ly + (ty - ly) * k
            parts.append(svg.circle(x, y, 1.2 + 1.6 * rnd(), fill="#FFFFFF",
                                    opacity=0.5 + 0.4 * rnd()))
        hx, hy = top[12]
        parts.append(svg.path(svg.star4(hx - 2, hy + 10, 6), fill="#FFFFFF", opacity=0.85))
    feathered = svg.group("".join(parts), mask=_fade_upwards(d))
    return E.mirror(svg.group(feathered, clip_path=_not_opening(d)))


def _fade_upwards(d):
    """A mask that fades the shadow out towards the brow, so it has no hard upper edge."""
    ramp = d.lin([(0, "#000000"), (0.55, "#FFFFFF"), (1, "#FFFFFF")], 0, -100, 0, -30,
                 units="userSpaceOnUse")
    mid = d.ids("k")
    d.add(f'<mask id="{mid}" maskUnits="userSpaceOnUse" x="-400" y="-300" width="800" height="600">'
          f'{svg.rect(-400, -300, 800, 600, fill=ramp)}</mask>')
    return f"url(#{mid})"


# ---------------------------------------------------------------- eyeliner

def _liner_band(lid, thick_fn, wing=None):
    upper = E.offset(lid, thick_fn)
    pts = list(lid)
    if wing:
        pts = pts + [wing]
    return svg.smooth_d(pts + upper[::-1], tension=0.3)


def liner_fragment(d, n):
    item = TABLE["eyeliner"][n - 1]
    col = resolve(item["colour"])
    style_ = item["style"]
    lid = E.upper_lid(30)
    x_out = E.CX + E.W
    parts = []
    if style_ == "thin":
        parts.append(svg.path(_liner_band(lid, lambda t: MIN_LINE * (0.8 + 0.5 * t)), fill=col))
    elif style_ in ("wing", "double"):
        parts.append(svg.path(_liner_band(lid, lambda t: MIN_LINE * (0.9 + 1.3 * t),
                                          wing=(x_out + 26, -30)), fill=col))
        if style_ == "double":
            sec = resolve(item["second"])
            band = E.offset(lid, lambda t: MIN_LINE * (1.0 + 1.3 * t) + 5)
            parts.append(svg.path(svg.poly_d(band[10:] + [(x_out + 30, -40)], closed=False),
                                  fill="none", stroke=sec, stroke_width=MIN_LINE * 0.8,
                                  stroke_linecap="round"))
    elif style_ == "bold":
        parts.append(svg.path(_liner_band(lid, lambda t: MIN_LINE * (1.7 + 1.2 * t),
                                          wing=(x_out + 16, -18)), fill=col))
    elif style_ == "smudge":
        parts.append(svg.path(_liner_band(lid, lambda t: MIN_LINE * (1.6 + 1.4 * t),
                                          wing=(x_out + 12, -14)), fill=col, opacity=0.8,
                              filter=d.blur(3.0)))
        low = E.lower_lid(20)[:14]
        parts.append(svg.path(svg.poly_d(low, closed=False), fill="none", stroke=col,
                              stroke_width=MIN_LINE * 1.3, opacity=0.6, stroke_linecap="round",
                              filter=d.blur(2.5)))
        parts.append(svg.path(_liner_band(lid, lambda t: MIN_LINE * 0.8), fill=col))
    elif style_ == "kohl":
        parts.append(svg.path(_liner_band(lid, lambda t: MIN_LINE * (1.0 + 0.4 * t)), fill=col))
        low = E.lower_lid(20)
        parts.append(svg.path(svg.poly_d([(x_out + 8, -6)] + low, closed=False), fill="none",
                              stroke=col, stroke_width=MIN_LINE * 1.1, stroke_linecap="round"))
    if item.get("shine"):
        band = E.offset(lid, lambda t: MIN_LINE * 0.6)
        parts.append(svg.path(svg.poly_d(band[6:26], closed=False), fill="none",
                              stroke=tint(col, 0.6), stroke_width=2.0, opacity=0.9,
                              stroke_linecap="round"))
        parts.append(svg.path(svg.star4(x_out + 22, -30, 7), fill="#FFFFFF"))
    return E.mirror(svg.group("".join(parts), clip_path=_not_opening(d)))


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
    paint = d.lin([(0, tint(col, 0.18)), (0.5, col), (1, shade(col, 0.1))], ix, 0, ox, 0,
                  units="userSpaceOnUse")
    parts = []
    shape_d = svg.smooth_d(up + dn[::-1], tension=0.4)
    if item["shape"] == "feathered":
        parts.append(svg.path(shape_d, fill=paint, opacity=0.75))
        rnd = _rng(n * 13)
        for i in range(1, N):
            x, y = spine[i]
            th = thick(i / N)
            for s in (-0.3, 0.15):
                # hairs lie along the brow, rising a little at its inner end
                a = math.radians(-12 - 40 * max(0.0, 0.25 - i / N) * 4)
                l = th * (0.9 + 0.3 * rnd())
                parts.append(svg.path(
                    f"M{svg.fmt(x - 1)},{svg.fmt(y + th * s)} l{svg.fmt(math.cos(a) * l)},"
                    f"{svg.fmt(math.sin(a) * l)}", stroke=col, stroke_width=2.2,
                    stroke_linecap="round", opacity=0.7))
    else:
        parts.append(svg.path(shape_d, fill=paint, stroke=shade(col, 0.1), stroke_width=1.2,
                              stroke_linejoin="round"))
        # a soft lighter inner end keeps it from looking painted on
        x, y = spine[1]
        parts.append(svg.ellipse(x - 2, y, thick(0) * 0.5, thick(0) * 0.5, fill=tint(col, 0.3),
                                 opacity=0.35))
    return E.mirror("".join(parts))


# ---------------------------------------------------------------- blush

def blush_fragment(d, n):
    item = TABLE["blush"][n - 1]
    col = resolve(item["colour"])
    a = item["strength"]
    cx, cy = ch.POINTS["cheek_r"]
    paint = d.rad([(0, col, a), (0.55, col, a * 0.6), (1, col, 0)])
    parts = []
    if item["shape"] == "apple":
        parts.append(svg.ellipse(cx - 6, cy + 8, 50, 36, fill=paint))
    else:
        # swept up towards the temple, staying under the eye
        parts.append(svg.ellipse(cx + 6, cy + 2, 60, 30, fill=paint,
                                 transform=f"rotate(-18 {svg.fmt(cx + 6)} {svg.fmt(cy + 2)})"))
    if item.get("shimmer"):
        # a soft sheen on the cheekbone with a dust of round glints: at half resolution small
        # stars would come out as square specks
        hl = d.rad([(0, "#FFFFFF", 0.45), (1, "#FFFFFF", 0)])
        parts.append(svg.ellipse(cx + 14, cy - 14, 30, 13, fill=hl,
                                 transform=f"rotate(-20 {svg.fmt(cx + 14)} {svg.fmt(cy - 14)})"))
        glint = d.rad([(0, "#FFFFFF", 0.9), (0.5, "#FFFFFF", 0.5), (1, "#FFFFFF", 0)])
        for dx, dy, r in ((0, -12, 7), (26, -20, 5.5), (-16, 2, 5), (40, -30, 4.5)):
            parts.append(svg.circle(cx + dx, cy + dy, r, fill=glint))
    # her head is turned, so on screen the outline lies nearer the far cheek: both sit a little
    # towards the viewer's right to keep the same distance from it
    return svg.group(E.mirror("".join(parts)), transform=f"translate({BLUSH_SHIFT} 0)")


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
        paint = d.lin([(0, shade(col, 0.12)), (0.5, col), (1, tint(col, 0.1))], 0, 0, 0, 1)
    parts.append(svg.path(lp, fill=paint, stroke=shade(col, 0.3), stroke_width=2.0,
                          stroke_linejoin="round"))
    parts.append(svg.path(ch.mouth_path(), fill="none", stroke=shade(col, 0.5), stroke_width=2.6,
                          stroke_linecap="round"))
    if fin in ("gloss", "ombre"):
        parts.append(svg.ellipse(-14, 193, 15, 4.5, fill="#FFFFFF", opacity=0.6))
        parts.append(svg.ellipse(17, 192, 8, 3, fill="#FFFFFF", opacity=0.45))
        parts.append(svg.ellipse(-20, 167, 8, 2.2, fill="#FFFFFF", opacity=0.35))
    elif fin == "satin":
        parts.append(svg.ellipse(-10, 193, 18, 4, fill="#FFFFFF", opacity=0.25))
    elif fin == "shimmer":
        rnd = _rng(n * 31)
        clip = d.clip(svg.path(lp))
        dots = []
        for _ in range(40):
            x = -50 + 100 * rnd()
            y = 162 + 40 * rnd()
            dots.append(svg.circle(x, y, 0.9 + 1.1 * rnd(), fill="#FFFFFF", opacity=0.35 + 0.4 * rnd()))
        parts.append(svg.group("".join(dots), clip_path=clip))
        parts.append(svg.ellipse(-12, 193, 13, 3.5, fill="#FFFFFF", opacity=0.4))
    elif fin == "matte":
        parts.append(svg.path(lp, fill="none", stroke=shade(col, 0.25), stroke_width=3.2,
                              opacity=0.6))
    return "".join(parts)


# ---------------------------------------------------------------- her base

def _eye_whites():
    out = []
    for side in ("l", "r"):
        op = ch.eye_opening(side)
        out.append(svg.path(op, fill=c("eye_white"), stroke=shade(c("skin_shadow"), 0.2),
                            stroke_width=1.5))
        cx = ch.POINTS["eye_" + side][0]
        o = 1 if side == "r" else -1
        out.append(svg.path(
            f"M{svg.fmt(cx - o * 40)},-30 C{svg.fmt(cx - o * 10)},-50 {svg.fmt(cx + o * 32)},-48 "
            f"{svg.fmt(cx + o * 52)},-22", fill="none", stroke=c("skin_shadow"), stroke_width=2.2,
            stroke_linecap="round", opacity=0.75))
    return "".join(out)


def _robe(d):
    """A satin make-up robe over her shoulders, V-necked, with a gold border."""
    base = c("rani_pink")
    fill = d.lin([(0, tint(base, 0.55)), (0.6, tint(base, 0.3)), (1, tint(base, 0.1))], 0, 0, 1, 1)
    edge = shade(base, 0.25)
    # the outer edge runs outside her shoulders' outline (which reaches x 352 and bulges a
    # little beyond it), so no skin shows beside the robe
    left = [(-150, 466), (-272, 486), (-356, 540), (-384, 680), (-390, 900), (-392, 1500),
            (40, 1500), (14, 800), (-60, 660)]
    # a satin slip under the robe fills the V below her collarbones
    slip = d.lin([(0, c("ivory")), (1, mix(c("ivory"), c("blush"), 0.5))], 0, 0, 0, 1)
    parts = [svg.path("M-120,600 Q0,660 120,600 L150,1500 L-150,1500 Z", fill=slip,
                      stroke=mix(c("ivory"), c("gold_dark"), 0.3), stroke_width=2)]
    for sx in (1, -1):
        pts = [(sx * x, y) for x, y in left]
        parts.append(svg.path(svg.smooth_d(pts, tension=0.35), fill=fill, stroke=edge,
                              stroke_width=2.5, stroke_linejoin="round"))
    border = "M-150,470 C-110,560 -50,690 -8,800 M150,470 C110,560 50,690 8,800"
    parts.append(svg.path(border, fill="none", stroke=c("gold_dark"), stroke_width=16,
                          stroke_linecap="round"))
    parts.append(svg.path(border, fill="none", stroke=c("gold"), stroke_width=11,
                          stroke_linecap="round"))
    parts.append(svg.path(border, fill="none", stroke=c("gold_light"), stroke_width=3,
                          stroke_linecap="round", stroke_dasharray="2 9"))
    for x, y in ((-250, 700), (-300, 880), (240, 720), (296, 900)):
        parts.append(svg.path(f"M{x},{y} q12,90 -6,190", fill="none", stroke=tint(base, 0.7),
                              stroke_width=6, stroke_linecap="round", opacity=0.7))
    return "".join(parts)


def base_face(ids, d, with_eyes=True):
    """Her face as the make-up station shows it before any make-up layer."""
    out = ch.head(ids, brow=False, blush=False, mouth=True)
    if with_eyes:
        out += _eye_whites()
    return out


def body_image():
    ids = Ids("h")
    d = svg.Defs("m")
    # the shoulders' outline swings out past x 352 where it turns into its lower edge: cut
    # there, so no bare skin shows beside the robe
    shoulders = svg.group(ch.neck_shoulders(ids), clip_path=d.clip(svg.rect(-356, -1000, 712, 3000)))
    frag = (ch.hair_back(ids, "open") + shoulders + _robe(d) + base_face(ids, d)
            + ch.hair_front(ids, "open"))
    place, scale = BODY
    return cut.layer(frag, place, scale, BODY_SIZE, pose=POSE, defs=d.text())


# ---------------------------------------------------------------- worn images

def worn(family, n):
    d = svg.Defs("m")
    if family == "eyeball":
        return _layer(iris_fragment(d, n), d.text(), EYE_BOX, EYES)
    if family == "eyelash":
        return _layer(lash_fragment(d, n), d.text(), EYE_BOX, EYES)
    if family == "eyeshadow":
        return _layer(shadow_fragment(d, n), d.text(), EYE_BOX, EYES)
    if family == "eyeliner":
        return _layer(liner_fragment(d, n), d.text(), EYE_BOX, EYES)
    if family == "eyebrow":
        return _layer(brow_fragment(d, n), d.text(), BROW_BOX, BROWS)
    if family == "blush":
        return _layer(blush_fragment(d, n), d.text(), BLUSH_BOX, BLUSH)
    if family == "lipstick":
        return _layer(lips_fragment(d, n), d.text(), LIPS_BOX, LIPS)
    raise ValueError(f"unknown make-up family {family}")


# ---------------------------------------------------------------- thumbnails

# Crops of her face (figure units) that each family's thumbnail shows, the
# tile's proportions (150 x 86 with a 3 px rim).
_EYE_CROP = (-202.0, -74.0, -14.0, 34.0)
_CROPS = {
    "eyeball": _EYE_CROP, "eyelash": _EYE_CROP, "eyeshadow": _EYE_CROP, "eyeliner": _EYE_CROP,
    "eyebrow": (-204.0, -128.0, -12.0, -20.0),
    "blush": (-206.0, 30.0, -38.0, 124.0),
    "lipstick": (-96.0, 134.0, 96.0, 240.0),
}


def thumb(family, n):
    ids = Ids("h")
    d = svg.Defs("m")
    face = base_face(ids, d)
    default_iris = iris_fragment(d, 1)
    default_lash = lash_fragment(d, 2)
    if family == "eyeball":
        item = iris_fragment(d, n) + default_lash
    elif family == "eyelash":
        item = default_iris + lash_fragment(d, n)
    elif family == "eyeshadow":
        item = shadow_fragment(d, n) + default_iris + default_lash
    elif family == "eyeliner":
        item = liner_fragment(d, n) + default_iris + lash_fragment(d, 1)
    elif family == "eyebrow":
        item = default_iris + default_lash + brow_fragment(d, n)
    elif family == "blush":
        # twice over: at slot size a light blush would not read at all
        item = default_iris + default_lash + blush_fragment(d, n) * 2
    elif family == "lipstick":
        item = lips_fragment(d, n)
    else:
        raise ValueError(f"unknown make-up family {family}")
    content = face + item
    return thumbs.tile_image(thumbs.MAKEUP_TILE, content, _CROPS[family], d, fill=1.0,
                             ground=c("skin"))
