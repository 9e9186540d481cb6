"""The twenty dresses (ten sarees, ten salwar suits) on her figure, as worn images and as
thumbnails; their colours and patterns come from assets/stations/dresses.json."""
import json
import os

from artkit import cut
from artkit.style import c, darken, resolve, tint
from artkit.svg import STATION as svg

from . import thumbs
from .body import (CHIN, HEM_ON_SCREEN, HEM_Y, HIP_Y, KNOT_DY, L_ARM, LATKAN, NECK_X, PLACE, R_ARM, SCALE,
                   SIZE, WAIST_Y, arms, feet, figure_matrix, limb, neck, shin, to_figure)
from .fabric import border, cord, fabric_fill, garment

_DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "stations",
                     "dresses.json")
with open(_DATA, encoding="utf-8") as _f:
    TABLE = json.load(_f)


# ---------------------------------------------------------------- saree

def saree(d, n):
    item = TABLE["saree"][n - 1]
    x = NECK_X
    wx = x - 6          # centre at the waist
    blouse = dict(item, base=item["blouse"], pattern="dots" if item["pattern"] != "dots" else "brocade")
    parts = []
    # pleated skirt, flaring to the floor
    skirt = [(wx - 40, WAIST_Y + 6), (wx - 58, HIP_Y), (wx - 74, shin(360)), (wx - 96, HEM_Y + 4),
             (wx + 96, HEM_Y + 4), (wx + 74, shin(360)), (wx + 58, HIP_Y), (wx + 40, WAIST_Y + 6)]
    folds = [f"M{svg.num(wx + k)},{WAIST_Y - 30} L{svg.num(wx + k * 2.1)},{HEM_Y + 10}"
             for k in (-14, -5, 4, 13, 22)]
    skirt_d = svg.smooth(skirt, tension=0.6)
    parts.append(garment(d, skirt_d, item, folds=folds))
    # the pleats fan out from the waist: alternate soft shade and light
    pleats = []
    for i in range(7):
        t0, t1 = i / 7, (i + 0.5) / 7
        top0, top1 = wx - 16 + 38 * t0, wx - 16 + 38 * t1
        bot0, bot1 = wx - 40 + 120 * t0, wx - 40 + 120 * t1
        pleats.append(svg.path(f"M{svg.num(top0)},{WAIST_Y} L{svg.num(top1)},{WAIST_Y} "
                               f"L{svg.num(bot1)},{HEM_Y} L{svg.num(bot0)},{HEM_Y} Z",
                               fill="#000000" if i % 2 else "#FFFFFF", opacity=0.09))
    parts.append(svg.group("".join(pleats), clip_path=d.clip(svg.path(skirt_d))))
    hem = [(wx - 96, HEM_Y + 12), (wx, HEM_Y + 6), (wx + 96, HEM_Y + 12)]
    parts.append(border(hem, item, 18))
    parts.append(border([(x, y + 22) for x, y in hem], item, 4))
    parts.append(border([(wx - 10, WAIST_Y - 20), (wx + 16, HEM_Y + 14)], item, 6))
    # blouse with short sleeves
    top = [(x - 62, 866), (x - 44, 874), (x - 14, 872), (x, 858), (x + 14, 872), (x + 44, 874),
           (x + 62, 866), (x + 74, 828), (x + 52, 824), (x + 44, 740), (wx + 42, WAIST_Y),
           (wx - 42, WAIST_Y), (x - 44, 740), (x - 56, 824), (x - 78, 828)]
    parts.append(garment(d, svg.smooth(top, tension=0.6), blouse, size=7))
    over = []
    for pts, w in ((L_ARM[:2], [16.5, 15.5]), (R_ARM[:2], [16.5, 15.5])):
        over.append(garment(d, limb(d, pts, w), blouse, size=7))
    over.append(border([(L_ARM[1][0] - 15, L_ARM[1][1] + 2), (L_ARM[1][0] + 15, L_ARM[1][1] - 2)], item, 3.5))
    over.append(border([(R_ARM[1][0] - 15, R_ARM[1][1] - 2), (R_ARM[1][0] + 15, R_ARM[1][1] + 2)], item, 3.5))
    # the pallu: from her right hip across the chest to her left shoulder, falling behind it
    pallu = [(wx - 46, WAIST_Y - 6), (wx - 40, WAIST_Y + 40), (x + 10, 800), (x + 52, 858),
             (x + 70, 866), (x + 92, 820), (x + 100, 700), (x + 104, 560), (x + 78, 560),
             (x + 70, 700), (x + 58, 790), (x + 22, 760), (wx + 10, 722)]
    parts.append(garment(d, svg.smooth(pallu, tension=0.6), item, size=15, bright=0.06,
                         folds=[f"M{svg.num(wx - 20)},{WAIST_Y + 20} Q{svg.num(x + 10)},780 {svg.num(x + 56)},850",
                                f"M{svg.num(x + 84)},820 L{svg.num(x + 92)},580"]))
    parts.append(border([(wx - 44, WAIST_Y + 36), (x + 10, 798), (x + 50, 856), (x + 68, 866)], item, 6))
    parts.append(border([(wx + 8, 722), (x + 20, 758), (x + 56, 788), (x + 70, 700), (x + 78, 564)], item, 6))
    parts.append(border([(x + 78, 566), (x + 104, 566)], item, 16))
    for i in range(6):
        fx = x + 80 + i * 4.5
        parts.append(svg.path(f"M{svg.num(fx)},556 l0,-10", stroke=resolve(item["border"]),
                              stroke_width=1.6, stroke_linecap="round"))
    return parts, over, (wx - 44, WAIST_Y + 10)


# ---------------------------------------------------------------- salwar suit

def salwar(d, n):
    item = TABLE["salwar"][n - 1]
    x = NECK_X
    wx = x - 6
    trousers = dict(item, base=item["trousers"], pattern=item.get("trouser_pattern", "dots"))
    dupatta = dict(item, base=item["dupatta"], pattern="bandhani" if item["pattern"] != "bandhani" else "dots")
    parts = []
    # fitted trousers, gathered at the ankles
    for dx in (-16, 16):
        leg = [(wx + dx - 20, shin(360)), (wx + dx - 11, shin(120)), (wx + dx - 9, shin(52)),
               (wx + dx + 9, shin(52)), (wx + dx + 11, shin(120)), (wx + dx + 20, shin(360))]
        parts.append(garment(d, svg.smooth(leg, tension=0.6), trousers, size=6,
                             folds=[f"M{svg.num(wx + dx - 9)},{svg.num(shin(y))} q9,4 18,0" for y in (70, 84, 98, 112)]))
    # the long tunic
    kurta = [(x - 62, 866), (x - 40, 876), (x - 14, 872), (x, 852), (x + 14, 872), (x + 40, 876),
             (x + 62, 866), (x + 56, 800), (x + 46, 740), (wx + 44, WAIST_Y), (wx + 64, 560),
             (wx + 84, shin(300)), (wx - 84, shin(300)), (wx - 64, 560), (wx - 44, WAIST_Y), (x - 46, 740),
             (x - 56, 800)]
    folds = [f"M{svg.num(wx + k)},{WAIST_Y - 10} L{svg.num(wx + k * 1.8)},{svg.num(shin(310))}" for k in (-24, 0, 24)]
    parts.append(garment(d, svg.smooth(kurta, tension=0.6), item, folds=folds))
    parts.append(border([(wx - 84, shin(304)), (wx, shin(298)), (wx + 84, shin(304))], item, 10))
    parts.append(border([(x - 14, 870), (x, 834), (x + 14, 870)], item, 4))
    parts.append(border([(wx - 44, WAIST_Y + 2), (wx + 44, WAIST_Y + 2)], item, 3))
    # sleeves to the elbow and beyond, over the arms
    over = []
    for pts, w in ((L_ARM[:3], [16.5, 15.5, 13.5]), (R_ARM[:4], [16.5, 15.5, 13, 12])):
        over.append(garment(d, limb(d, pts, w), item, size=7))
    over.append(border([(L_ARM[2][0] - 12, L_ARM[2][1] + 5), (L_ARM[2][0] + 12, L_ARM[2][1] - 7)], item, 3.5))
    over.append(border([(R_ARM[3][0] - 12, R_ARM[3][1]), (R_ARM[3][0] + 12, R_ARM[3][1])], item, 3.5))
    # the scarf over her left shoulder, falling in front
    scarf = [(x + 40, 878), (x + 68, 868), (x + 96, 800), (x + 108, 600), (x + 112, 420),
             (x + 86, 420), (x + 84, 600), (x + 72, 780), (x + 52, 850)]
    over.append(garment(d, svg.smooth(scarf, tension=0.6), dupatta, size=12,
                        folds=[f"M{svg.num(x + 80)},820 L{svg.num(x + 98)},440"]))
    over.append(border([(x + 86, 424), (x + 112, 424)], item, 8))
    return parts, over, (wx - 42, WAIST_Y + 2)


# ---------------------------------------------------------------- images

def figure(d, kind, n):
    builder = saree if kind == "saree" else salwar
    under, over, waist_pt = builder(d, n)
    lx, ly = LATKAN[kind][n - 1]
    knot = (lx, ly + KNOT_DY)
    item = TABLE[kind][n - 1]
    out = [svg.group("".join([neck(d), feet(d)] + under + [arms(d)] + over), transform=figure_matrix())]
    out.append(cord(knot, to_figure(waist_pt), resolve(item["border"])))
    return "".join(out)


def dress_image(kind, n):
    d = svg.defs("b")
    frag = figure(d, kind, n)
    return cut.layer(frag, PLACE, SCALE, SIZE, pose=cut.DESIGN, defs=d.text())


def _swatch(d, item, x, y, w, h, border_at_bottom=True):
    """A folded length of the dress's cloth: its pattern and its border."""
    grad, pat = fabric_fill(d, item, 11)
    base = resolve(item["base"])
    out = []
    for k, (dx, dy) in enumerate(((8, -7), (0, 0))):
        out.append(svg.rect(x + dx, y + dy, w, h, rx=5, fill=grad if k else darken(base, 0.2)))
        if k:
            out.append(svg.rect(x + dx, y + dy, w, h, rx=5, fill=pat))
        out.append(svg.rect(x + dx, y + dy, w, h, rx=5, fill="none", stroke=darken(base, 0.4),
                            stroke_width=1.4))
    by = y + h - 13 if border_at_bottom else y + 2
    out.append(svg.rect(x, by, w, 11, fill=resolve(item["border"])))
    out.append(svg.rect(x, by + 4, w, 3, fill=tint(resolve(item["accent"]), 0.45)))
    out.append(svg.rect(x, y, w, h, rx=5, fill="none", stroke=darken(base, 0.4), stroke_width=1.4))
    return "".join(out)


def dress_thumb(kind, n):
    """The whole dress small on the left, a fold of its cloth on the right."""
    d = svg.defs("b")
    item = TABLE[kind][n - 1]
    w, h = thumbs.DRESSUP_TILE
    frag = figure(d, kind, n)
    # design units (y up) -> tile pixels: her figure from the feet to the chin, 76 px tall
    top, bottom = CHIN[1] + 12, HEM_ON_SCREEN - 4
    k = 76.0 / (top - bottom)
    fig = svg.group(frag, transform=f"matrix({svg.num(k)} 0 0 {svg.num(-k)} "
                                    f"{svg.num(44 - NECK_X * k)} {svg.num(7 + top * k)})")
    cloth = item if kind == "saree" else dict(item, base=item["dupatta"])
    content = fig + _swatch(d, item, 78, 26, 52, 44) + _swatch(d, cloth, 94, 14, 36, 30)
    inset = 4
    return thumbs.tile_image(thumbs.DRESSUP_TILE, content, (inset, inset, w - inset, h - inset),
                             d, fill=1.0, ground=c("dressup_gold"))
