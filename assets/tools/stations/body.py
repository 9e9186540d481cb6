"""Her whole figure at the dress-up station, in each of the twenty dresses.

The head comes from the character drawing (the station's face layer draws
over the neck top); the figure below it is drawn upright in design units
(640 x 1136, y up), so the tassel places of the station (one per dress) can
be met exactly: every dress carries a cord from its waist to the point where
the station hangs the tassel.
"""
import json
import math
import os

from artkit import character as ch
from artkit import cut

from artkit.svg import STATION as svg
from . import thumbs
from .colour import c, resolve, shade, tint

_DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "stations",
                     "dresses.json")
with open(_DATA, encoding="utf-8") as _f:
    TABLE = json.load(_f)

PLACE = (323.0, 466.0)
SCALE = 1.25
# 330 x 970 design px: from below the screen's bottom edge to above her chin.
SIZE = (264, 776)

# Tassel places per dress (design points), as the station moves the tassel.
LATKAN = {
    "saree": [(256, 611), (238, 613), (250, 631), (244, 613), (246, 601), (238, 613), (262, 595),
              (252, 627), (226, 556), (268, 637)],
    "salwar": [(284, 643), (256, 631), (254, 611), (286, 625), (246, 595), (270, 619),
               (272, 637), (248, 557), (268, 615), (274, 619)],
}
KNOT_DY = 26.0  # same as the tassel image's knot offset

_chin = ch.point("chin", "dressup")
_neck = ch.point("neck_base", "dressup")
NECK_X = _chin[0]
NECK_BASE = (_neck[0], _neck[1] - 2)
NECK_HALF = 14.5

SHOULDER_Y = 866.0
L_SHOULDER = (NECK_X - 64, SHOULDER_Y - 2)
R_SHOULDER = (NECK_X + 64, SHOULDER_Y - 2)
WAIST_Y = 706.0
HIP_Y = 632.0
# The legs are sketched down to y 34, but the category icons at the foot of the screen cover
# everything under about y 125: the shins are shortened so the hem and feet end above them.
SKETCH_FLOOR_Y = 34.0
KNEE_Y = 420.0
HEM_Y = 138.0


def shin(y):
    """A sketched height below the knee -> its height on the shortened legs."""
    if y >= KNEE_Y:
        return y
    return HEM_Y + (y - SKETCH_FLOOR_Y) * (KNEE_Y - HEM_Y) / (KNEE_Y - SKETCH_FLOOR_Y)


def _skin(d):
    return d.lin([(0, c("skin_highlight")), (0.5, c("skin")), (1, c("skin_shadow"))], 0, 1, 1, 0)


def _edge():
    return shade(c("skin"), 0.3)


def limb(d, pts, widths):
    """A rounded limb along pts with the given half-widths (design units)."""
    left, right = [], []
    for i, (x, y) in enumerate(pts):
        j0, j1 = max(0, i - 1), min(len(pts) - 1, i + 1)
        dx, dy = pts[j1][0] - pts[j0][0], pts[j1][1] - pts[j0][1]
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln, dx / ln
        w = widths[i]
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return svg.smooth(left + right[::-1], tension=1.0)


# Arms: the viewer's-left hand rests on her waist, the other arm hangs.
L_ARM = [(NECK_X - 60, 858), (NECK_X - 78, 800), (NECK_X - 92, 752), (NECK_X - 66, 722),
         (NECK_X - 40, 704)]
L_ARM_W = [15, 14, 12, 10.5, 9.5]
R_ARM = [(NECK_X + 60, 858), (NECK_X + 74, 800), (NECK_X + 82, 740), (NECK_X + 84, 680),
         (NECK_X + 84, 632)]
R_ARM_W = [15, 14, 11.5, 10.5, 9.5]


def arms(d):
    out = []
    for pts, w in ((L_ARM, L_ARM_W), (R_ARM, R_ARM_W)):
        out.append(svg.path(limb(d, pts, w), fill=_skin(d), stroke=_edge(), stroke_width=1.2))
    # hands
    hx, hy = L_ARM[-1]
    # hands a doll's size: a palm and a thumb, not a dot at the end of a stick
    out.append(svg.ellipse(hx + 6, hy - 1, 12.5, 8.5, fill=c("skin"), stroke=_edge(),
                           stroke_width=1.1, transform=f"rotate(20 {svg.num(hx + 6)} {svg.num(hy - 1)})"))
    out.append(svg.ellipse(hx + 2, hy + 6, 4, 6, fill=c("skin"), stroke=_edge(), stroke_width=1,
                           transform=f"rotate(-30 {svg.num(hx + 2)} {svg.num(hy + 6)})"))
    rx, ry = R_ARM[-1]
    out.append(svg.ellipse(rx, ry - 10, 9, 13.5, fill=c("skin"), stroke=_edge(), stroke_width=1.1))
    out.append(svg.ellipse(rx - 7, ry - 4, 3.5, 7, fill=c("skin"), stroke=_edge(), stroke_width=1,
                           transform=f"rotate(12 {svg.num(rx - 7)} {svg.num(ry - 4)})"))
    # gold bangles at the wrists
    for (x, y), ang in ((L_ARM[-2], 60), (R_ARM[-2], 0)):
        for k in range(3):
            out.append(svg.ellipse(x + (k * 2.5 if ang else 0), y - (0 if ang else k * 3), 11.5, 3,
                                   fill="none", stroke=c("gold") if k != 1 else c("bridal_red"),
                                   stroke_width=1.6,
                                   transform=f"rotate({ang} {svg.num(x)} {svg.num(y)})"))
    return "".join(out)


def neck(d):
    x = NECK_X
    # the top lies under her chin (the face layer draws over it)
    pts = [(x - NECK_HALF, 912), (x - NECK_HALF - 1, 892), (x - 40, 874), (x - 64, 866),
           (x - 60, 846), (x + 60, 846), (x + 64, 866), (x + 40, 874), (x + NECK_HALF + 1, 892),
           (x + NECK_HALF, 912), (x, 914)]
    out = svg.path(svg.smooth(pts, tension=0.8), fill=_skin(d), stroke=_edge(), stroke_width=1.2)
    out += svg.path(f"M{svg.num(x - NECK_HALF)},905 Q{svg.num(x)},895 {svg.num(x + NECK_HALF)},905 "
                    f"L{svg.num(x + NECK_HALF)},912 L{svg.num(x - NECK_HALF)},912 Z",
                    fill=c("skin_shadow"), opacity=0.55)
    return out


def feet(d):
    out = []
    for dx in (-16, 16):
        x = PLACE[0] + 8 + dx
        out.append(svg.ellipse(x, shin(44), 10, 5, fill=c("skin"), stroke=_edge(), stroke_width=1))
        out.append(svg.path(f"M{svg.num(x - 8)},{svg.num(shin(44))} Q{svg.num(x)},{svg.num(shin(50))} {svg.num(x + 8)},{svg.num(shin(44))}",
                            fill="none", stroke=c("gold"), stroke_width=1.6))
    return "".join(out)


# ---------------------------------------------------------------- fabric

def _motif(pattern, col, accent, size):
    """One tile of a fabric pattern (y down inside the tile)."""
    s = size
    if pattern == "dots":
        return svg.circle(s / 2, s / 2, s * 0.12, fill=accent) + svg.circle(0, 0, s * 0.08, fill=accent)
    if pattern == "paisley":
        return (svg.path(f"M{s*0.5},{s*0.15} C{s*0.85},{s*0.2} {s*0.8},{s*0.75} {s*0.45},{s*0.85} "
                         f"C{s*0.25},{s*0.9} {s*0.2},{s*0.6} {s*0.4},{s*0.5} C{s*0.5},{s*0.42} "
                         f"{s*0.42},{s*0.3} {s*0.5},{s*0.15} Z", fill=accent, opacity=0.85)
                + svg.circle(s * 0.52, s * 0.62, s * 0.08, fill=col))
    if pattern == "temple":
        return svg.path(f"M{s*0.3},{s*0.7} L{s*0.5},{s*0.35} L{s*0.7},{s*0.7} Z", fill=accent,
                        opacity=0.7)
    if pattern == "vine":
        return (svg.path(f"M0,{s*0.5} C{s*0.25},{s*0.2} {s*0.5},{s*0.8} {s},{s*0.5}", fill="none",
                         stroke=accent, stroke_width=s * 0.06)
                + svg.ellipse(s * 0.3, s * 0.32, s * 0.1, s * 0.05, fill=accent)
                + svg.circle(s * 0.72, s * 0.68, s * 0.1, fill=accent)
                + svg.circle(s * 0.72, s * 0.68, s * 0.04, fill=tint(accent, 0.6)))
    if pattern == "bandhani":
        out = ""
        for x, y in ((0.25, 0.25), (0.75, 0.25), (0.5, 0.5), (0.25, 0.75), (0.75, 0.75)):
            out += svg.circle(s * x, s * y, s * 0.07, fill="#FFFFFF", opacity=0.8)
            out += svg.circle(s * x, s * y, s * 0.03, fill=accent)
        return out
    if pattern == "zigzag":
        return svg.path(f"M0,{s*0.6} L{s*0.25},{s*0.35} L{s*0.5},{s*0.6} L{s*0.75},{s*0.35} "
                        f"L{s},{s*0.6}", fill="none", stroke=accent, stroke_width=s * 0.09)
    if pattern == "brocade":
        return (svg.path(f"M{s*0.5},{s*0.1} L{s*0.9},{s*0.5} L{s*0.5},{s*0.9} L{s*0.1},{s*0.5} Z",
                         fill="none", stroke=accent, stroke_width=s * 0.05)
                + svg.circle(s * 0.5, s * 0.5, s * 0.13, fill=accent)
                + svg.circle(0, 0, s * 0.08, fill=accent))
    if pattern == "checks":
        return (svg.rect(0, s * 0.45, s, s * 0.1, fill=accent, opacity=0.6)
                + svg.rect(s * 0.45, 0, s * 0.1, s, fill=accent, opacity=0.6))
    if pattern == "chevron":
        return svg.path(f"M0,{s*0.3} L{s*0.5},{s*0.7} L{s},{s*0.3}", fill="none", stroke=accent,
                        stroke_width=s * 0.12, opacity=0.85)
    if pattern == "ombre":
        return svg.circle(s * 0.5, s * 0.5, s * 0.06, fill="#FFFFFF", opacity=0.7)
    raise ValueError(f"unknown pattern {pattern}")


def fabric_fill(d, item, size=13.0, bright=0.0):
    """Paints for one garment: (base gradient, pattern)."""
    base = resolve(item["base"])
    if bright:
        base = tint(base, bright)
    accent = resolve(item["accent"])
    if item["pattern"] == "ombre":
        second = resolve(item.get("second", item["accent"]))
        grad = d.lin([(0, tint(base, 0.15)), (0.55, base), (1, second)], 0, 0, 0, 1)
    else:
        grad = d.lin([(0, tint(base, 0.22)), (0.6, base), (1, shade(base, 0.18))], 0, 0, 1, 1)
    pat = d.pattern(size, size, _motif(item["pattern"], base, accent, size),
                    transform="scale(1 -1)")
    return grad, pat


def garment(d, path_d, item, size=13.0, folds=(), bright=0.0):
    grad, pat = fabric_fill(d, item, size, bright)
    base = resolve(item["base"])
    out = [svg.path(path_d, fill=grad), svg.path(path_d, fill=pat)]
    for f in folds:
        out.append(svg.path(f, fill="none", stroke=shade(base, 0.3), stroke_width=1.4,
                            opacity=0.45, stroke_linecap="round"))
    out.append(svg.path(path_d, fill="none", stroke=shade(base, 0.4), stroke_width=1.3,
                        stroke_linejoin="round"))
    return "".join(out)


def border(pts, item, width=6.0):
    col = resolve(item["border"])
    acc = resolve(item["accent"])
    d_ = svg.smooth(pts, close=False, tension=0.8)
    return (svg.path(d_, fill="none", stroke=shade(col, 0.3), stroke_width=width + 1.4,
                     stroke_linecap="round")
            + svg.path(d_, fill="none", stroke=col, stroke_width=width, stroke_linecap="round")
            + svg.path(d_, fill="none", stroke=tint(acc, 0.5) if acc != col else tint(col, 0.6),
                       stroke_width=width * 0.32, stroke_dasharray=f"{width * 0.35:.2f} {width * 0.5:.2f}",
                       stroke_linecap="round"))


def cord(knot, start, colour):
    """The cord the tassel hangs from: from the waist to the tassel's knot."""
    mx = (knot[0] + start[0]) / 2 - 4
    my = min(knot[1], start[1]) - 6
    d_ = f"M{svg.num(start[0])},{svg.num(start[1])} Q{svg.num(mx)},{svg.num(my)} {svg.num(knot[0])},{svg.num(knot[1])}"
    return (svg.path(d_, fill="none", stroke=shade(colour, 0.35), stroke_width=2.6,
                     stroke_linecap="round")
            + svg.path(d_, fill="none", stroke=colour, stroke_width=1.4, stroke_linecap="round"))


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

# The figure is sketched narrow and then widened about the neck line. Vertically the sketch
# is fitted between the hem (which stays clear of the category icons) and her shoulders, which
# sit a short doll's neck under the chin of the head the face layer draws.
WIDEN = 1.3
HEM_ON_SCREEN = 140.5
SHOULDERS_UNDER_CHIN = 40.0
LIFT = (_chin[1] - SHOULDERS_UNDER_CHIN - HEM_ON_SCREEN) / (SHOULDER_Y - HEM_Y)


def to_figure(pt):
    return (NECK_X + (pt[0] - NECK_X) * WIDEN, HEM_ON_SCREEN + (pt[1] - HEM_Y) * LIFT)


def _figure_matrix():
    return (f"matrix({WIDEN} 0 0 {svg.num(LIFT)} {svg.num(NECK_X * (1 - WIDEN))} "
            f"{svg.num(HEM_ON_SCREEN - HEM_Y * LIFT)})")


def _figure(d, kind, n):
    builder = saree if kind == "saree" else salwar
    under, over, waist_pt = builder(d, n)
    lx, ly = LATKAN[kind][n - 1]
    knot = (lx, ly + KNOT_DY)
    item = TABLE[kind][n - 1]
    out = [svg.group("".join([neck(d), feet(d)] + under + [arms(d)] + over), transform=_figure_matrix())]
    out.append(cord(knot, to_figure(waist_pt), resolve(item["border"])))
    return "".join(out)


def dress_image(kind, n):
    d = svg.defs("b")
    frag = _figure(d, kind, n)
    return cut.layer(frag, PLACE, SCALE, SIZE, pose=cut.DESIGN, defs=d.text())


def _swatch(d, item, x, y, w, h, border_at_bottom=True):
    """A folded length of the dress's cloth: its pattern and its border."""
    grad, pat = fabric_fill(d, item, 11)
    base = resolve(item["base"])
    out = []
    for k, (dx, dy) in enumerate(((8, -7), (0, 0))):
        out.append(svg.rect(x + dx, y + dy, w, h, rx=5, fill=grad if k else shade(base, 0.2)))
        if k:
            out.append(svg.rect(x + dx, y + dy, w, h, rx=5, fill=pat))
        out.append(svg.rect(x + dx, y + dy, w, h, rx=5, fill="none", stroke=shade(base, 0.4),
                            stroke_width=1.4))
    by = y + h - 13 if border_at_bottom else y + 2
    out.append(svg.rect(x, by, w, 11, fill=resolve(item["border"])))
    out.append(svg.rect(x, by + 4, w, 3, fill=tint(resolve(item["accent"]), 0.45)))
    out.append(svg.rect(x, y, w, h, rx=5, fill="none", stroke=shade(base, 0.4), stroke_width=1.4))
    return "".join(out)


def dress_thumb(kind, n):
    """The whole dress small on the left, a fold of its cloth on the right."""
    d = svg.defs("b")
    item = TABLE[kind][n - 1]
    w, h = thumbs.DRESSUP_TILE
    frag = _figure(d, kind, n)
    # design units (y up) -> tile pixels: her figure from the feet to the chin, 76 px tall
    top, bottom = _chin[1] + 12, HEM_ON_SCREEN - 4
    k = 76.0 / (top - bottom)
    fig = svg.group(frag, transform=f"matrix({svg.num(k)} 0 0 {svg.num(-k)} "
                                    f"{svg.num(44 - NECK_X * k)} {svg.num(7 + top * k)})")
    cloth = item if kind == "saree" else dict(item, base=item["dupatta"])
    content = fig + _swatch(d, item, 78, 26, 52, 44) + _swatch(d, cloth, 94, 14, 36, 30)
    inset = 4
    return thumbs.tile_image(thumbs.DRESSUP_TILE, content, (inset, inset, w - inset, h - inset),
                             d, fill=1.0, ground=c("dressup_gold"))
