"""What every jewellery piece is built from: the items' table, a piece that collects parts and
its bounding box, and the small shapes several families share (flowers, bells, tassels).

Units: one unit is a hundredth of her face width at the dress-up station, so the pieces keep
their proportions whatever size the figure is drawn at. Frame: y down, the origin at the
point the piece hangs from.
"""
import json
import math
import os

from artkit.style import c, darken, tint
from artkit.svg import STATION as svg

from . import materials as m

_DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "stations",
                     "jewellery.json")
with open(_DATA, encoding="utf-8") as _f:
    TABLE = json.load(_f)

LW = 0.9  # edge width of small metal parts


class Box:
    def __init__(self):
        self.x0 = self.y0 = math.inf
        self.x1 = self.y1 = -math.inf

    def add(self, x, y, r=0.0):
        self.x0 = min(self.x0, x - r)
        self.y0 = min(self.y0, y - r)
        self.x1 = max(self.x1, x + r)
        self.y1 = max(self.y1, y + r)

    def t(self):
        return (self.x0, self.y0, self.x1, self.y1)


class Piece:
    """Accumulates shapes and their extent."""

    def __init__(self, d):
        self.d = d
        self.parts = []
        self.box = Box()

    def gold_bead(self, x, y, r):
        self.parts.append(svg.circle(x, y, r, fill=m.gold(self.d), stroke=m.gold_edge(),
                                     stroke_width=LW * 0.7))
        self.box.add(x, y, r)

    def stone(self, x, y, r, name, bezel=True):
        if bezel:
            self.parts.append(svg.circle(x, y, r * 1.3, fill=m.gold(self.d), stroke=m.gold_edge(),
                                         stroke_width=LW * 0.6))
        if name == "pearl":
            self.pearl(x, y, r)
            return
        self.parts.append(svg.circle(x, y, r, fill=m.gem(self.d, name), stroke=m.gem_edge(name),
                                     stroke_width=LW * 0.5))
        self.parts.append(svg.circle(x - r * 0.35, y - r * 0.35, r * 0.3, fill="#FFFFFF",
                                     opacity=0.8))
        self.box.add(x, y, r * (1.3 if bezel else 1))

    def pearl(self, x, y, r):
        self.parts.append(svg.circle(x, y, r, fill=m.pearl(self.d), stroke=m.pearl_edge(),
                                     stroke_width=LW * 0.5))
        self.box.add(x, y, r)

    def drop(self, x, y, w, h, name, cap=True):
        """A teardrop hanging from (x, y), h long."""
        d = (f"M{svg.num(x)},{svg.num(y)} C{svg.num(x + w * 0.25)},{svg.num(y + h * 0.35)} "
             f"{svg.num(x + w * 0.5)},{svg.num(y + h * 0.55)} {svg.num(x + w * 0.5)},{svg.num(y + h * 0.72)} "
             f"A{svg.num(w * 0.5)},{svg.num(h * 0.28)} 0 0 1 {svg.num(x - w * 0.5)},{svg.num(y + h * 0.72)} "
             f"C{svg.num(x - w * 0.5)},{svg.num(y + h * 0.55)} {svg.num(x - w * 0.25)},{svg.num(y + h * 0.35)} "
             f"{svg.num(x)},{svg.num(y)} Z")
        fill = m.pearl(self.d) if name == "pearl" else m.gem(self.d, name)
        edge = m.pearl_edge() if name == "pearl" else m.gem_edge(name)
        self.parts.append(svg.path(d, fill=fill, stroke=edge, stroke_width=LW * 0.5))
        self.parts.append(svg.ellipse(x - w * 0.15, y + h * 0.62, w * 0.1, h * 0.12, fill="#FFFFFF",
                                      opacity=0.75))
        if cap:
            self.gold_bead(x, y, max(w * 0.22, 0.9))
        self.box.add(x - w / 2, y)
        self.box.add(x + w / 2, y + h)

    def chain(self, pts, r=0.8, step=None, kind="gold"):
        """Beads along a polyline."""
        step = step or r * 2.1
        for x, y in resample(pts, step):
            if kind == "pearl":
                self.pearl(x, y, r)
            else:
                self.gold_bead(x, y, r)

    def line(self, pts, width, colour=None):
        self.parts.append(svg.path(svg.poly(pts, close=False), fill="none",
                                   stroke=colour or c("gold"), stroke_width=width,
                                   stroke_linecap="round", stroke_linejoin="round"))
        for x, y in pts:
            self.box.add(x, y, width / 2)

    def shape(self, d_path, pts_for_box, fill, edge, width=LW):
        self.parts.append(svg.path(d_path, fill=fill, stroke=edge, stroke_width=width,
                                   stroke_linejoin="round"))
        for x, y in pts_for_box:
            self.box.add(x, y, width / 2)

    def raw(self, text, box_pts=()):
        self.parts.append(text)
        for x, y in box_pts:
            self.box.add(x, y)

    def result(self):
        return "".join(self.parts), self.box.t()


def resample(pts, step):
    out = [pts[0]]
    acc = 0.0
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        seg = math.hypot(x1 - x0, y1 - y0)
        t = step - acc
        while t <= seg:
            out.append((x0 + (x1 - x0) * t / seg, y0 + (y1 - y0) * t / seg))
            t += step
        acc = seg - (t - step)
    return out


def curve(w, depth, y0=0.0, n=24):
    """A necklace strand: from (-w, y0) through (0, y0 + depth) to (w, y0)."""
    pts = []
    for i in range(n + 1):
        t = i / n
        x = -w + 2 * w * t
        y = y0 + depth * (1 - (2 * t - 1) ** 2) ** 0.85
        pts.append((x, y))
    return pts


def flower(p, x, y, r, petal, centre, n=6):
    for i in range(n):
        a = 2 * math.pi * i / n
        p.stone(x + r * 0.62 * math.cos(a), y + r * 0.62 * math.sin(a), r * 0.38, petal, bezel=False)
    p.stone(x, y, r * 0.4, centre)


def bell(p, d, x, y, w):
    """A little gold bell (jhumka dome) hanging from (x, y)."""
    h = w * 0.9
    dome = (f"M{svg.num(x - w / 2)},{svg.num(y + h)} Q{svg.num(x - w / 2)},{svg.num(y)} "
            f"{svg.num(x)},{svg.num(y)} Q{svg.num(x + w / 2)},{svg.num(y)} {svg.num(x + w / 2)},"
            f"{svg.num(y + h)} Z")
    p.shape(dome, [(x - w / 2, y), (x + w / 2, y + h)], m.gold(d), m.gold_edge(), LW * 0.6)
    p.pearl(x, y + h + w * 0.18, w * 0.17)


def svg_circle_pts(cx, cy, r, n=8):
    return [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n))
            for i in range(n)]


def tassel(p, d, x, y, length, silk, cap="dome", width=7.0):
    """A silk tassel under a gold cap. Its gold outline and ivory sheen keep it readable on a
    dress of its own colour (a red tassel on a red saree)."""
    col = c(silk)
    if cap == "dome":
        bell(p, d, x, y - 1, width * 0.95)
        y += width * 0.8
        length -= width * 0.8
    elif cap == "bead":
        p.gold_bead(x, y, width * 0.32)
        y += width * 0.3
    else:
        collar = (f"M{svg.num(x - width * 0.3)},{svg.num(y - 2.2)} L{svg.num(x + width * 0.3)},{svg.num(y - 2.2)} "
                  f"L{svg.num(x + width * 0.42)},{svg.num(y + 0.6)} L{svg.num(x - width * 0.42)},{svg.num(y + 0.6)} Z")
        p.shape(collar, [(x - width * 0.42, y - 2.2), (x + width * 0.42, y + 0.6)], m.gold(d), m.gold_edge(),
                LW * 0.5)
    w = width
    body = (f"M{svg.num(x - w * 0.35)},{svg.num(y)} L{svg.num(x + w * 0.35)},{svg.num(y)} "
            f"L{svg.num(x + w * 0.55)},{svg.num(y + length)} Q{svg.num(x)},{svg.num(y + length + 2)} "
            f"{svg.num(x - w * 0.55)},{svg.num(y + length)} Z")
    p.shape(body, [(x - w * 0.55, y), (x + w * 0.55, y + length + 1.5)],
            d.lin([(0, tint(col, 0.3)), (0.5, col), (1, darken(col, 0.3))], 0, 0, 1, 0),
            c("gold_light"), 0.9)
    for i in range(5):
        fx = x - w * 0.3 + i * w * 0.15
        p.raw(svg.path(f"M{svg.num(fx)},{svg.num(y + 2)} L{svg.num(fx + (fx - x) * 0.25)},"
                       f"{svg.num(y + length - 0.5)}", stroke=darken(col, 0.3), stroke_width=0.35,
                       opacity=0.7))
    # the light from the top left catches the silk's left side
    p.raw(svg.path(f"M{svg.num(x - w * 0.28)},{svg.num(y + 2.5)} L{svg.num(x - w * 0.4)},"
                   f"{svg.num(y + length * 0.8)}", stroke=c("ivory"), stroke_width=0.7, opacity=0.8,
                   stroke_linecap="round"))
    p.raw(svg.rect(x - w * 0.45, y + 0.2, w * 0.9, 2.2, fill=m.gold(d), stroke=c("gold_dark"),
                   stroke_width=0.3))
