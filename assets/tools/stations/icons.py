"""Category buttons: the make-up things on the bottom panel and the round
dress-up category icons.

Make-up buttons stand 150-250 px apart on the bottom panel, so each stays
under ~140 px across; the dress-up icons are drawn at 0.9 and neighbour
each other 160 px apart with the arrows 115 px from the outer ones, so they
stay at most ~150 px (135 on screen).
"""
import math

from artkit import character as ch
from artkit.style import c, darken, resolve, tint
from artkit.svg import Ids, STATION as svg

from . import body as B
from . import dresses
from . import jewellery as J
from . import makeup as MK
from .makeup_table import TABLE as MAKEUP_TABLE
from . import materials as m

# ---------------------------------------------------------------- helpers


def _doc(w, h, body, d, pad=0):
    """pad: extra transparent room around a drawing whose shadow would reach the edge."""
    if pad:
        body = svg.group(body, transform=f"translate({pad} {pad})")
    return svg.document(w + 2 * pad, h + 2 * pad, body, d.text())


def _round_tile(d, size, ground, content, bbox, fill=0.72):
    w = h = size
    r = size / 2 - 6
    cx, cy = w / 2, h / 2 - 1.5
    face = d.rad([(0, "#FFFFFF"), (0.7, tint(ground, 0.55)), (1, tint(ground, 0.25))],
                 cx=0.4, cy=0.35, r=0.75)
    rim = d.lin([(0, c("gold_light")), (0.5, c("gold")), (1, c("gold_dark"))], 0, 0, 1, 1)
    x0, y0, x1, y1 = bbox
    k = min(2 * r * fill / (x1 - x0), 2 * r * fill / (y1 - y0))
    tx, ty = cx - (x0 + x1) / 2 * k, cy - (y0 + y1) / 2 * k
    clip = d.clip(svg.circle(cx, cy, r - 2))
    body = [svg.group(svg.circle(cx, cy, r, fill=face), filter=d.shadow(2.0, 2.0, 0.35)),
            svg.group(svg.group(content, transform=f"matrix({svg.num(k)} 0 0 {svg.num(k)} "
                                                   f"{svg.num(tx)} {svg.num(ty)})"), clip_path=clip),
            svg.circle(cx, cy, r, fill="none", stroke=rim, stroke_width=4.5),
            svg.ellipse(cx - r * 0.25, cy - r * 0.62, r * 0.4, r * 0.14, fill="#FFFFFF", opacity=0.5)]
    return _doc(w, h, "".join(body), d)


# ---------------------------------------------------------------- make-up buttons

def panel_eyeball():
    """Iris colours: one of her eyes on a round tile."""
    d = svg.defs("i")
    eye = (svg.path(ch.eye_opening("r"), fill=c("eye_white"), stroke=darken(c("skin_shadow"), 0.2),
                    stroke_width=2) + MK.iris_fragment(d, 5) + MK.lash_fragment(d, 3))
    # the fragments draw both eyes; keep the viewer's right one
    eye = svg.group(eye, clip_path=d.clip(svg.rect(20, -120, 300, 240)))
    return _round_tile(d, 112, c("makeup_lilac"), eye, (40, -60, 176, 40), fill=0.8)


def panel_pen():
    """Lashes: a mascara wand leaning on its tube."""
    d = svg.defs("i")
    w, h = 124, 132
    tube = d.lin([(0, tint(c("rani_pink"), 0.3)), (0.5, c("rani_pink")), (1, darken(c("rani_pink"), 0.3))],
                 0, 0, 1, 0)
    parts = [svg.group(
        svg.rect(-13, -50, 26, 100, rx=8, fill=tube, stroke=darken(c("rani_pink"), 0.4), stroke_width=2)
        + svg.rect(-13, -58, 26, 18, rx=5, fill=m.gold(d), stroke=c("gold_dark"), stroke_width=2)
        + svg.rect(-9, -30, 5, 60, rx=2, fill="#FFFFFF", opacity=0.35),
        transform="translate(44 76) rotate(-12)")]
    wand = svg.rect(-4, -52, 8, 60, rx=3, fill=m.gold(d), stroke=c("gold_dark"), stroke_width=1.5)
    brush = svg.rect(-7, 8, 14, 34, rx=6, fill=c("pupil"))
    for i in range(9):
        y = 10 + i * 3.6
        brush += svg.path(f"M-11,{y} L11,{y + 1}", stroke=c("pupil"), stroke_width=2.2,
                          stroke_linecap="round")
    parts.append(svg.group(wand + brush, transform="translate(86 60) rotate(28)"))
    parts.append(svg.path(svg.star4(100, 22, 8), fill=c("gold_light")))
    return _doc(w, h, svg.group("".join(parts), filter=d.shadow()), d, pad=6)


def panel_lipstick():
    """Lipstick: a bullet in a gold case, standing (its shadow is a separate image)."""
    d = svg.defs("i")
    w, h = 66, 156
    red = c("bridal_red")
    bullet = d.lin([(0, tint(red, 0.25)), (0.45, red), (1, darken(red, 0.35))], 0, 0, 1, 0)
    case = d.lin([(0, c("gold_light")), (0.45, c("gold")), (1, c("gold_dark"))], 0, 0, 1, 0)
    body = [svg.path("M18,62 L18,34 Q18,12 44,6 L48,6 L48,62 Z", fill=bullet,
                     stroke=darken(red, 0.4), stroke_width=2),
            svg.rect(22, 18, 6, 40, rx=3, fill="#FFFFFF", opacity=0.35),
            svg.rect(14, 60, 38, 22, rx=3, fill=case, stroke=c("gold_dark"), stroke_width=2),
            svg.rect(10, 80, 46, 70, rx=6, fill=d.lin([(0, tint(c("maroon"), 0.2)), (0.5, c("maroon")),
                                                         (1, darken(c("maroon"), 0.3))], 0, 0, 1, 0),
                     stroke=darken(c("maroon"), 0.4), stroke_width=2),
            svg.rect(10, 104, 46, 8, fill=case),
            svg.path(svg.star4(33, 130, 8), fill=c("gold_light"))]
    return _doc(w, h, "".join(body), d)


def lipstick_shadow():
    d = svg.defs("i")
    w, h = 96, 30
    paint = d.rad([(0, "#4A2030", 0.4), (1, "#4A2030", 0)])
    return _doc(w, h, svg.ellipse(48, 15, 44, 12, fill=paint), d)


def panel_shadow_box():
    """Eye shadows: an open palette of six colours with a little brush."""
    d = svg.defs("i")
    w, h = 150, 110
    lid = d.lin([(0, tint(c("violet"), 0.3)), (1, darken(c("violet"), 0.2))], 0, 0, 1, 1)
    parts = [svg.rect(6, 14, 138, 86, rx=14, fill=lid, stroke=darken(c("violet"), 0.4), stroke_width=2.5),
             svg.rect(12, 20, 126, 74, rx=10, fill=c("ivory"))]
    cols = [MAKEUP_TABLE["eyeshadow"][i]["colour"] for i in (0, 2, 4, 3, 5, 7)]
    for i, col in enumerate(cols):
        x = 34 + (i % 3) * 41
        y = 40 + (i // 3) * 34
        cc = resolve(col)
        parts.append(svg.circle(x, y, 15, fill=m.gold(d), stroke=c("gold_dark"), stroke_width=1.5))
        parts.append(svg.circle(x, y, 12, fill=d.rad([(0, tint(cc, 0.4)), (1, cc)], cx=0.35, cy=0.3)))
        parts.append(svg.path(svg.star4(x - 4, y - 4, 4), fill="#FFFFFF", opacity=0.8))
    parts.append(svg.group(svg.rect(-3, -30, 6, 44, rx=3, fill=m.gold(d), stroke=c("gold_dark"), stroke_width=1)
                           + svg.ellipse(0, 20, 6, 9, fill=tint(c("rani_pink"), 0.3)),
                           transform="translate(132 80) rotate(35)"))
    return _doc(w, h, svg.group("".join(parts), filter=d.shadow()), d, pad=6)


def _pencil(d, length, colour, tip_colour):
    body = d.lin([(0, tint(colour, 0.3)), (0.5, colour), (1, darken(colour, 0.3))], 0, 0, 0, 1)
    return (svg.rect(0, -7, length, 14, rx=3, fill=body, stroke=darken(colour, 0.4), stroke_width=1.5)
            + svg.rect(length - 16, -7, 10, 14, fill=m.gold(d))
            + svg.path("M0,-7 L-22,-1 L-26,0 L-22,1 L0,7 Z", fill=c("cream"), stroke=darken(c("cream"), 0.3),
                       stroke_width=1.2)
            + svg.path("M-14,-3.5 L-26,0 L-14,3.5 Z", fill=tip_colour))


def panel_eyeliner():
    """Eyeliner: a liner pen over the wing it draws."""
    d = svg.defs("i")
    w, h = 150, 92
    parts = [svg.path("M18,70 C50,66 96,58 132,34 C104,62 60,76 18,74 Z", fill=c("pupil")),
             svg.group(_pencil(d, 104, c("royal_blue"), c("pupil")), transform="translate(34 44) rotate(-14)"),
             svg.path(svg.star4(132, 26, 7), fill=c("gold_light"))]
    return _doc(w, h, svg.group("".join(parts), filter=d.shadow()), d, pad=6)


def panel_eyebrow():
    """Brows: a brow pencil beside a brow stroke."""
    d = svg.defs("i")
    w, h = 150, 100
    brow = "M14,60 C40,30 90,22 136,40 C100,34 58,40 18,68 Z"
    parts = [svg.path(brow, fill=c("hair"), stroke=tint(c("hair"), 0.2), stroke_width=1.5),
             svg.group(_pencil(d, 100, c("iris"), c("hair")), transform="translate(40 80) rotate(-8)")]
    return _doc(w, h, svg.group("".join(parts), filter=d.shadow()), d, pad=6)


def panel_blush_box():
    """Blush: an open round compact with a soft brush."""
    d = svg.defs("i")
    w, h = 140, 120
    pink = tint(c("rani_pink"), 0.35)
    parts = [svg.circle(60, 64, 48, fill=m.gold(d), stroke=c("gold_dark"), stroke_width=2.5),
             svg.circle(60, 64, 40, fill=d.rad([(0, tint(pink, 0.5)), (0.7, pink), (1, darken(pink, 0.1))],
                                               cx=0.4, cy=0.35)),
             svg.ellipse(48, 52, 14, 7, fill="#FFFFFF", opacity=0.4)]
    for i in range(5):
        a = 2 * math.pi * i / 5
        parts.append(svg.path(svg.star4(60 + 24 * math.cos(a), 64 + 24 * math.sin(a), 4), fill="#FFFFFF",
                              opacity=0.7))
    brush = (svg.rect(-5, -4, 10, 64, rx=4, fill=d.lin([(0, tint(c("maroon"), 0.2)), (1, c("maroon"))], 0, 0, 1, 0))
             + svg.rect(-7, -16, 14, 14, fill=m.gold(d), stroke=c("gold_dark"), stroke_width=1)
             + svg.ellipse(0, -30, 13, 20, fill=tint(c("cream"), 0.2), stroke=darken(c("cream"), 0.2), stroke_width=1.5)
             + svg.ellipse(0, -38, 9, 10, fill=pink, opacity=0.8))
    parts.append(svg.group(brush, transform="translate(110 58) rotate(28)"))
    return _doc(w, h, svg.group("".join(parts), filter=d.shadow()), d, pad=10)


# A make-up family's button on the bottom panel (its file name is the catalogue's "icon").
MAKEUP = {
    "eyeball": panel_eyeball, "eyelash": panel_pen, "lipstick": panel_lipstick,
    "eyeshadow": panel_shadow_box, "eyeliner": panel_eyeliner, "eyebrow": panel_eyebrow,
    "blush": panel_blush_box,
}


def makeup_icon(family):
    return MAKEUP[family]()


# ---------------------------------------------------------------- dress-up icons

ICON_SIZE = 140


def _dress_pictogram(d, kind, n):
    frag = dresses.figure(d, kind, n)
    return svg.group(frag, transform="scale(1 -1)"), (B.NECK_X - 150, -960, B.NECK_X + 150, -20)


def dress_icon(family, shows=1):
    """The round icon of a dress-up family; a jewellery icon shows its item `shows`."""
    d = svg.defs("i")
    ground = c("dressup_gold")
    if family in ("saree", "salwar"):
        frag, box = _dress_pictogram(d, family, 1)
        return _round_tile(d, ICON_SIZE, ground, frag, box, fill=0.98)
    if family == "hair":
        from . import hair as H
        ids = Ids("h")
        # Neck and shoulders as on the hair thumbnails: the style's back hair is cut away where
        # the body goes, which would leave a hole under her chin. Framed with room above the
        # crown so the tile's gloss falls on the hair, not across her brows.
        head = ch.neck_shoulders(ids) + ch.head(ids, brow=True, blush=True) + ch.eyes_open(ids)
        return _round_tile(d, ICON_SIZE, ground, head + H.style_fragment(d, 2), (-400, -420, 400, 420),
                           fill=0.98)
    fam, n = family, shows
    local, box = getattr(J, fam)(d, n)
    if fam == "earring":
        wdt = box[2] - box[0]
        local = (svg.group(local, transform=f"translate({svg.num(-wdt * 0.7)} 0)")
                 + svg.group(local, transform=f"translate({svg.num(wdt * 0.7)} 0) scale(-1 1)"))
        box = (box[0] - wdt * 1.2, box[1], box[2] + wdt * 1.2, box[3])
    if fam == "nosering":
        local, box = J.nosering(d, n, ear=(16.0, -8.0))
    fill = 0.5 if fam == "bindi" else 0.74
    return _round_tile(d, ICON_SIZE, ground, local, box, fill=fill)


def spare_thumb():
    """Slot 11 of the dress-up strip is never shown; a plain tile keeps it harmless."""
    from . import thumbs
    d = svg.defs("i")
    star = svg.path(svg.star4(0, 0, 10), fill=c("gold"))
    return thumbs.tile_image(thumbs.DRESSUP_TILE, star, (-10, -10, 10, 10), d, fill=0.5)
