"""Her figure at the dress-up station, under every dress: neck, arms and hands, feet.

The head comes from the character drawing (the station's face layer draws
over the neck top); the figure below it is drawn upright in design units
(640 x 1136, y up), so the tassel places of the station (one per dress) can
be met exactly: every dress carries a cord from its waist to the point where
the station hangs the tassel. The dresses themselves are in dresses.py, their
cloth in fabric.py.
"""
import math

from artkit import character as ch
from artkit import content
from artkit.style import c, darken
from artkit.svg import STATION as svg

PLACE, SCALE = content.layer("dressup", "dress")[:2]
# 330 x 970 design px: from below the screen's bottom edge to above her chin.
SIZE = (264, 776)

# Tassel places per dress (design points), as the station moves the tassel.
LATKAN = {kind: content.tassels(kind) for kind in ("saree", "salwar")}
KNOT_DY = 26.0  # same as the tassel image's knot offset

CHIN = ch.point("chin", "dressup")
_neck = ch.point("neck_base", "dressup")
NECK_X = CHIN[0]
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
    return darken(c("skin"), 0.3)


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


# The figure is sketched narrow and then widened about the neck line. Vertically the sketch
# is fitted between the hem (which stays clear of the category icons) and her shoulders, which
# sit a short doll's neck under the chin of the head the face layer draws.
WIDEN = 1.3
HEM_ON_SCREEN = 140.5
SHOULDERS_UNDER_CHIN = 40.0
LIFT = (CHIN[1] - SHOULDERS_UNDER_CHIN - HEM_ON_SCREEN) / (SHOULDER_Y - HEM_Y)


def to_figure(pt):
    return (NECK_X + (pt[0] - NECK_X) * WIDEN, HEM_ON_SCREEN + (pt[1] - HEM_Y) * LIFT)


def figure_matrix():
    return (f"matrix({WIDEN} 0 0 {svg.num(LIFT)} {svg.num(NECK_X * (1 - WIDEN))} "
            f"{svg.num(HEM_ON_SCREEN - HEM_Y * LIFT)})")
