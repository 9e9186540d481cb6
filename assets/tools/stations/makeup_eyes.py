"""The eye make-up families, in the character drawing's figure units: irises, lashes, eye
shadow and eyeliner, each drawn for the viewer's right eye and mirrored."""
import math

from artkit import character as ch
from artkit.style import c, darken, mix, resolve, tint
from artkit.svg import STATION as svg

from . import eyes as E
from .makeup_table import MIN_LINE, TABLE, rng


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
        paint = d.rad([(0, inner), (0.42, inner), (0.7, col), (1, darken(col, 0.45))])
    else:
        paint = d.rad([(0, tint(col, 0.4)), (0.6, col), (1, darken(col, 0.5))])
    parts.append(svg.circle(cx, cy, r, fill=paint))
    if pattern in ("rays", "sparkle", "two_tone"):
        for i in range(16):
            a = 2 * math.pi * i / 16
            parts.append(svg.path(
                f"M{svg.num(cx + r * 0.5 * math.cos(a))},{svg.num(cy + r * 0.5 * math.sin(a))} "
                f"L{svg.num(cx + r * 0.9 * math.cos(a))},{svg.num(cy + r * 0.9 * math.sin(a))}",
                stroke=tint(col, 0.45), stroke_width=2.2, opacity=0.55, stroke_linecap="round"))
    ring_w = 6.0 if pattern == "ring" else 3.5
    parts.append(svg.circle(cx, cy, r - ring_w / 2, fill="none", stroke=darken(col, 0.6),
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
    return svg.num(E.CX + dx)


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
        f"M{svg.num(x0 + nx * hw)},{svg.num(y0 + ny * hw)} "
        f"Q{svg.num(mx + nx * hw * 0.6)},{svg.num(my + ny * hw * 0.6)} {svg.num(x1)},{svg.num(y1)} "
        f"Q{svg.num(mx - nx * hw * 0.6)},{svg.num(my - ny * hw * 0.6)} "
        f"{svg.num(x0 - nx * hw)},{svg.num(y0 - ny * hw)} Z", fill=colour)


def lash_fragment(d, n):
    item = TABLE["eyelash"][n - 1]
    col = resolve(item["colour"])
    L = item["length"]
    V = item["volume"]
    count = item["count"]
    shape = item["shape"]
    lid = E.upper_lid(40)
    # the lash line itself thickens with the volume, as mascara does
    parts = [svg.path(svg.poly(lid, close=False), fill="none", stroke=col,
                      stroke_width=MIN_LINE * (0.7 + 0.6 * V), stroke_linecap="round")]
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
        elif shape in ("curl", "long"):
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
        curl = 1.0 if shape in ("curl", "long", "doll", "drama") else 0.5
        parts.append(_lash(x0, y0, ang, ln, width, col, curl))
        if shape in ("volume", "drama"):
            parts.append(_lash(x0 + 3, y0, ang + 0.15, ln * 0.8, width * 0.8, col, curl))
            parts.append(_lash(x0 - 3, y0, ang - 0.12, ln * 0.7, width * 0.7, col, curl))
    if item.get("lower"):
        low = E.lower_lid(20)
        for k in range(6):
            i = 1 + k * 2
            x0, y0 = low[i]
            parts.append(_lash(x0, y0 + 1, math.radians(100 - 11 * (5 - k)), 6 + 6 * L,
                               MIN_LINE * 0.8, col, 0.2))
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
    d_region = svg.smooth(region, tension=0.7)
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
        parts.append(svg.path(svg.smooth(lid + lidfill[::-1], tension=0.8), fill=sec,
                              opacity=0.95, filter=d.blur(2.0)))
    if shape == "smoky":
        deep = E.offset(lid, lambda t: 14 * t + 4)
        parts.append(svg.path(svg.smooth(lid + [(x_out + 20, -22)] + deep[::-1], tension=0.8),
                              fill=darken(col, 0.35), opacity=0.8, filter=d.blur(3.0)))
    if item.get("shimmer"):
        rnd = rng(n * 7 + 3)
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
    return svg.smooth(pts + upper[::-1], tension=0.6)


def _wing_tip(length):
    """Where a wing of `length` figure units ends: out past the outer corner and lifted
    towards the brow's tail, as a flick drawn with the eye's own upward sweep."""
    return (E.CX + E.W + length * 0.9, -8.0 - length * 0.8)


def _wing(lid, thickness, tip):
    """The flick: from the outer corner's lower edge out to the tip, back along a gentle
    curve to the band's upper edge a quarter of the way in, so it grows out of the band."""
    upper = E.offset(lid, thickness)
    cx, cy = lid[-1]
    ux, uy = upper[-6]
    tx, ty = tip
    return (f"M{svg.num(lid[-4][0])},{svg.num(lid[-4][1])} L{svg.num(cx)},{svg.num(cy)} "
            f"Q{svg.num((cx + tx) / 2 + 2)},{svg.num((cy + ty) / 2 + 3)} {svg.num(tx)},{svg.num(ty)} "
            f"Q{svg.num((ux + tx) / 2)},{svg.num(min(uy, ty) + 2)} {svg.num(ux)},{svg.num(uy)} Z")


def liner_fragment(d, n):
    """One liner: a band on the upper lash line in one of three weights (thicker towards the
    outer corner, so it shows above the lashes), a wing of none, short, medium or long
    length, and maybe a line under the eye, a smudged halo, a gold shine or a second colour."""
    item = TABLE["eyeliner"][n - 1]
    col = resolve(item["colour"])
    weight = item["weight"]
    wing = _wing_tip(item["wing"]) if item.get("wing") else None
    lid = E.upper_lid(30)

    def thickness(t):
        return MIN_LINE * weight * (0.7 + 0.9 * t)
    band = _liner_band(lid, thickness)
    parts = []
    if item.get("smudge"):
        parts.append(svg.path(_liner_band(lid, lambda t: thickness(t) * 1.9 + 3), fill=col,
                              opacity=0.55, filter=d.blur(3.0)))
    parts.append(svg.path(band, fill=col))
    if wing:
        parts.append(svg.path(_wing(lid, thickness, wing), fill=col, stroke=col,
                              stroke_width=1.0, stroke_linejoin="round"))
    if item.get("lower"):
        low = E.lower_lid(20)
        reach = int(round(20 * item["lower"]))
        parts.append(svg.path(svg.poly(low[:reach + 1], close=False), fill="none", stroke=col,
                              stroke_width=MIN_LINE * (0.8 + 0.25 * weight),
                              stroke_linecap="round"))
    if item.get("second"):
        sec = resolve(item["second"])
        above = E.offset(lid, lambda t: thickness(t) + MIN_LINE * 0.9)
        tip = _wing_tip(item["wing"] + 6)
        parts.append(svg.path(svg.poly(above[8:] + [tip], close=False), fill="none", stroke=sec,
                              stroke_width=MIN_LINE * 1.1, stroke_linecap="round",
                              stroke_linejoin="round"))
    if item.get("shine"):
        glint = E.offset(lid, lambda t: thickness(t) * 0.5)
        parts.append(svg.path(svg.poly(glint[6:27], close=False), fill="none",
                              stroke=tint(col, 0.65), stroke_width=2.2, opacity=0.9,
                              stroke_linecap="round"))
        tx, ty = wing or lid[-1]
        parts.append(svg.path(svg.star4(tx - 2, ty - 4, 8), fill="#FFFFFF"))
    return E.mirror(svg.group("".join(parts), clip_path=_not_opening(d)))
