"""The six jewellery families, drawn in a local frame.

Units: one unit is a hundredth of her face width at the dress-up station, so
the pieces keep their proportions whatever size the figure is drawn at.
Frame: y down, the origin at the point the piece hangs from (neck base, ear
lobe, bindi centre, hair parting, nostril, waist).  Every function returns
(svg fragment, (x0, y0, x1, y1) bounding box).
"""
import json
import math
import os

from . import materials as m
from . import svg
from .colour import c, shade, tint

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
        d = (f"M{svg.fmt(x)},{svg.fmt(y)} C{svg.fmt(x + w * 0.25)},{svg.fmt(y + h * 0.35)} "
             f"{svg.fmt(x + w * 0.5)},{svg.fmt(y + h * 0.55)} {svg.fmt(x + w * 0.5)},{svg.fmt(y + h * 0.72)} "
             f"A{svg.fmt(w * 0.5)},{svg.fmt(h * 0.28)} 0 0 1 {svg.fmt(x - w * 0.5)},{svg.fmt(y + h * 0.72)} "
             f"C{svg.fmt(x - w * 0.5)},{svg.fmt(y + h * 0.55)} {svg.fmt(x - w * 0.25)},{svg.fmt(y + h * 0.35)} "
             f"{svg.fmt(x)},{svg.fmt(y)} Z")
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
        for x, y in _resample(pts, step):
            if kind == "pearl":
                self.pearl(x, y, r)
            else:
                self.gold_bead(x, y, r)

    def line(self, pts, width, colour=None):
        self.parts.append(svg.path(svg.poly_d(pts, closed=False), fill="none",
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


def _resample(pts, step):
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


def _curve(w, depth, y0=0.0, n=24):
    """A necklace strand: from (-w, y0) through (0, y0 + depth) to (w, y0)."""
    pts = []
    for i in range(n + 1):
        t = i / n
        x = -w + 2 * w * t
        y = y0 + depth * (1 - (2 * t - 1) ** 2) ** 0.85
        pts.append((x, y))
    return pts


def _flower(p, x, y, r, petal, centre, n=6):
    for i in range(n):
        a = 2 * math.pi * i / n
        p.stone(x + r * 0.62 * math.cos(a), y + r * 0.62 * math.sin(a), r * 0.38, petal, bezel=False)
    p.stone(x, y, r * 0.4, centre)


# ---------------------------------------------------------------- necklaces
# Origin: the middle of the base of her neck; the strands rest on the
# collarbones at x = +-(21..30).

def necklace(d, n):
    item = TABLE["necklace"][n - 1]
    p = Piece(d)
    st = item["style"]
    stone = item.get("stone", "ruby")
    drop = item.get("drop", stone)
    if st == "choker":
        band = _curve(22, 6, -6)
        p.line(band, 4.2, c("gold_dark"))
        p.line(band, 3.0, c("gold"))
        for x, y in _resample(band, 5.4)[1:-1]:
            p.stone(x, y, 1.4, stone, bezel=False)
            p.drop(x, y + 2.2, 2.2, 5, stone)
    elif st == "haar":
        p.chain(_curve(25, 40, -6), 0.95)
        p.chain(_curve(27, 52, -6), 0.95)
        p.drop(0, 44, 9, 13, drop)
        p.pearl(0, 58, 1.8)
    elif st == "pearl_choker":
        for i, dep in enumerate((5, 8, 11)):
            p.chain(_curve(21 + i, dep, -6 + i * 1.2), 1.05, kind="pearl")
        p.stone(0, 6.5, 3.0, stone)
        p.drop(0, 9.5, 3.4, 7, stone)
    elif st == "collar":
        outer = _curve(26, 20, -6)
        inner = _curve(21, 7, -6)
        dpath = svg.poly_d(outer + inner[::-1])
        p.shape(dpath, outer + inner, m.gold(d), m.gold_edge())
        for k, dep in ((0, 11), (1, 16)):
            for x, y in _resample(_curve(23.5 + k, dep, -6), 4.2)[1:-1]:
                p.stone(x, y, 1.3, stone, bezel=False)
        for x, y in _resample(outer, 5.5)[1:-1]:
            p.drop(x, y, 2.6, 5.5, drop)
    elif st == "layered":
        band = _curve(21, 6, -6)
        p.chain(band, 1.2)
        p.chain(_curve(26, 42, -6), 0.8)
        p.stone(0, 44, 4.6, stone)
        for i in range(8):
            a = 2 * math.pi * i / 8
            p.gold_bead(4.6 * 1.55 * math.cos(a), 44 + 4.6 * 1.55 * math.sin(a), 0.9)
        p.pearl(0, 52, 1.6)
    elif st == "coins":
        strand = _curve(25, 34, -6)
        p.line(strand, 1.0, c("gold_dark"))
        for x, y in _resample(strand, 4.6)[2:-2]:
            p.raw(svg.circle(x, y + 2.8, 2.4, fill=m.gold(d), stroke=m.gold_edge(),
                             stroke_width=LW * 0.6)
                  + svg.circle(x, y + 2.8, 1.1, fill="none", stroke=c("gold_dark"),
                               stroke_width=0.5), [(x - 2.4, y), (x + 2.4, y + 5.2)])
        p.stone(0, 36, 2.4, stone)
    elif st == "lotus":
        p.chain(_curve(24, 32, -6), 0.85)
        # lotus pendant: five petals
        cx, cy = 0, 38
        for i, a in enumerate((-70, -35, 0, 35, 70)):
            rad = math.radians(a - 90)
            px, py = cx + 5 * math.cos(rad), cy + 5 * math.sin(rad) + 4
            p.raw(svg.ellipse(px, py, 2.2, 4.6, fill=m.gold(d), stroke=m.gold_edge(),
                              stroke_width=LW * 0.6,
                              transform=f"rotate({a} {svg.fmt(px)} {svg.fmt(py)})"),
                  [(px - 4, py - 4), (px + 4, py + 4)])
        p.stone(cx, cy + 4, 2.3, stone)
        p.drop(cx, cy + 8, 4, 8, drop)
    elif st == "pearl_long":
        p.chain(_curve(26, 54, -6), 1.0, kind="pearl")
        p.chain(_curve(22, 8, -6), 1.0, kind="pearl")
        p.raw(svg.path(svg.smooth_d([(0, 50), (5, 56), (0, 64), (-5, 56)]), fill=m.gold(d),
                       stroke=m.gold_edge(), stroke_width=LW), [(-5, 50), (5, 64)])
        p.stone(0, 57, 2.3, stone, bezel=False)
        for x in (-3.5, 0, 3.5):
            p.pearl(x, 66 + (1.5 if x == 0 else 0), 1.3)
    elif st == "bells_choker":
        band = _curve(22, 6, -6)
        p.line(band, 3.8, c("gold_dark"))
        for x, y in _resample(band, 4.4)[1:-1]:
            p.stone(x, y, 1.5, stone, bezel=False)
        for x, y in _resample(band, 8.8)[1:-1]:
            _bell(p, d, x, y + 2, 3.6)
    elif st == "half_moon":
        p.chain(_curve(24, 30, -6), 0.8)
        cx, cy = 0, 36
        moon = (f"M{-9},{cy} A9,9 0 0 0 9,{cy} L6,{cy} A6,6 0 0 1 -6,{cy} Z")
        p.shape(moon, [(-9, cy), (9, cy + 9)], m.gold(d), m.gold_edge())
        for i in range(7):
            a = math.pi * (i + 0.5) / 7
            p.stone(7.5 * math.cos(a), cy + 7.5 * math.sin(a), 1.0, stone, bezel=False)
        p.stone(0, cy - 1.5, 2.2, drop)
        for i in range(9):
            a = math.pi * (i + 0.5) / 9
            p.pearl(10.5 * math.cos(a), cy + 10.5 * math.sin(a), 1.05)
    else:
        raise ValueError(f"unknown necklace style {st}")
    return p.result()


def _bell(p, d, x, y, w):
    """A little gold bell (jhumka dome) hanging from (x, y)."""
    h = w * 0.9
    dome = (f"M{svg.fmt(x - w / 2)},{svg.fmt(y + h)} Q{svg.fmt(x - w / 2)},{svg.fmt(y)} "
            f"{svg.fmt(x)},{svg.fmt(y)} Q{svg.fmt(x + w / 2)},{svg.fmt(y)} {svg.fmt(x + w / 2)},"
            f"{svg.fmt(y + h)} Z")
    p.shape(dome, [(x - w / 2, y), (x + w / 2, y + h)], m.gold(d), m.gold_edge(), LW * 0.6)
    p.pearl(x, y + h + w * 0.18, w * 0.17)


# ---------------------------------------------------------------- earrings
# One ear: origin at the lobe, drawn for the ear on the viewer's left; the pair
# is placed by the caller (the other one mirrored).

def earring(d, n):
    item = TABLE["earring"][n - 1]
    p = Piece(d)
    st = item["style"]
    stone = item.get("stone", "ruby")
    drop = item.get("drop", stone)
    if st == "jhumka":
        p.stone(0, 0, 1.8, stone)
        p.chain([(0, 2.4), (0, 5.5)], 0.7)
        w, h, y = 9.0, 8.0, 6.0
        dome = f"M{-w / 2},{y + h} Q{-w / 2},{y} 0,{y} Q{w / 2},{y} {w / 2},{y + h} Z"
        p.shape(dome, [(-w / 2, y), (w / 2, y + h)], m.gold(d), m.gold_edge())
        p.raw(svg.path(f"M{-w / 2 + 1},{y + h - 2.4} L{w / 2 - 1},{y + h - 2.4}", stroke=c("gold_dark"),
                       stroke_width=0.6))
        for i in range(5):
            x = -w / 2 + 0.6 + i * (w - 1.2) / 4
            p.pearl(x, y + h + 1.3, 1.05)
        p.stone(0, y + 3.2, 1.2, stone, bezel=False)
    elif st == "chandbali":
        p.stone(0, 0, 1.6, stone)
        cy = 8.0
        moon = f"M-8,{cy} A8,8 0 0 0 8,{cy} L5,{cy} A5,5 0 0 1 -5,{cy} Z"
        p.shape(moon, [(-8, cy), (8, cy + 8)], m.gold(d), m.gold_edge())
        p.line([(0, 1.5), (0, cy)], 0.8)
        for i in range(6):
            a = math.pi * (i + 0.5) / 6
            p.stone(6.5 * math.cos(a), cy + 6.5 * math.sin(a), 0.85, stone, bezel=False)
        for i in range(9):
            a = math.pi * (i + 0.5) / 9
            p.pearl(9.2 * math.cos(a), cy + 9.2 * math.sin(a), 0.85)
    elif st == "pearl_drop":
        p.stone(0, 0, 1.9, stone)
        p.line([(0, 2), (0, 4.5)], 0.7)
        p.drop(0, 4.5, 5.2, 9.5, "pearl")
    elif st == "chains":
        p.stone(0, 0, 1.9, stone)
        for dx, ln in ((-2.5, 11), (0, 14), (2.5, 11)):
            p.chain([(0, 2), (dx, 2 + ln)], 0.65)
            p.drop(dx, 2.6 + ln, 2.0, 3.6, stone, cap=False)
    elif st == "kundan_drop":
        _flower(p, 0, 1.5, 4.0, stone, drop)
        p.drop(0, 5.5, 5.0, 9.0, drop)
        p.pearl(0, 15.2, 1.2)
    elif st == "hoop":
        p.raw(svg.circle(0, 7.5, 7, fill="none", stroke=c("gold_dark"), stroke_width=1.6)
              + svg.circle(0, 7.5, 7, fill="none", stroke=c("gold_light"), stroke_width=0.8),
              [(-8, 0), (8, 15.3)])
        for i in range(5):
            a = math.pi * (0.2 + 0.6 * i / 4)
            p.stone(7 * math.cos(a), 7.5 + 7 * math.sin(a), 1.1, stone, bezel=False)
    elif st == "chandelier":
        p.stone(0, 0, 1.7, stone)
        tri = "M0,2.5 L6.5,11 L-6.5,11 Z"
        p.shape(tri, [(-6.5, 2.5), (6.5, 11)], m.gold(d), m.gold_edge())
        p.stone(0, 7.6, 1.6, stone, bezel=False)
        for x in (-5, -2.5, 0, 2.5, 5):
            p.drop(x, 11, 1.8, 3.8 + (2 if x == 0 else 0), stone, cap=False)
    elif st == "pearl_flower":
        for i in range(6):
            a = 2 * math.pi * i / 6
            p.pearl(2.6 * math.cos(a), 1.2 + 2.6 * math.sin(a), 1.25)
        p.stone(0, 1.2, 1.3, stone, bezel=False)
        p.chain([(0, 4.5), (0, 7)], 0.6)
        _bell(p, d, 0, 7, 6.4)
    else:
        raise ValueError(f"unknown earring style {st}")
    return p.result()


# ---------------------------------------------------------------- bindis
# Origin: the bindi's centre between her brows.

def bindi(d, n):
    item = TABLE["bindi"][n - 1]
    p = Piece(d)
    st = item["style"]
    col = c(item["colour"]) if item["colour"] != "white" else "#FFFFFF"
    edge = shade(col, 0.35) if item["colour"] != "white" else "#B8B0C8"
    glint = svg.circle(-0.7, -0.8, 0.55, fill="#FFFFFF", opacity=0.7)
    if st == "dot":
        p.shape(svg.smooth_d(svg_circle_pts(0, 0, 2.8)), [(-2.8, -2.8), (2.8, 2.8)], col, edge, 0.5)
        p.raw(glint)
    elif st == "tear":
        p.shape("M0,-3.8 C1.4,-1.5 2.5,0 2.5,1.4 A2.5,2.5 0 0 1 -2.5,1.4 C-2.5,0 -1.4,-1.5 0,-3.8 Z",
                [(-2.5, -3.8), (2.5, 3.9)], col, edge, 0.5)
        p.raw(glint)
    elif st == "dot_ring":
        p.shape(svg.smooth_d(svg_circle_pts(0, 0, 2.2)), [(-2.2, -2.2), (2.2, 2.2)], col, edge, 0.5)
        for i in range(8):
            a = 2 * math.pi * i / 8
            p.gold_bead(3.6 * math.cos(a), 3.6 * math.sin(a), 0.6)
    elif st == "flower":
        for i in range(5):
            a = 2 * math.pi * i / 5 - math.pi / 2
            p.shape(svg.smooth_d(svg_circle_pts(2.3 * math.cos(a), 2.3 * math.sin(a), 1.3)),
                    [(2.3 * math.cos(a) - 1.3, 2.3 * math.sin(a) - 1.3),
                     (2.3 * math.cos(a) + 1.3, 2.3 * math.sin(a) + 1.3)], col, edge, 0.4)
        p.gold_bead(0, 0, 1.1)
    elif st == "crescent":
        p.shape("M-3.6,-1.8 A3.8,3.8 0 0 0 3.6,-1.8 A3.2,2.8 0 0 1 -3.6,-1.8 Z",
                [(-3.6, -1.8), (3.6, 2.0)], m.gold(d), m.gold_edge(), 0.4)
        p.shape(svg.smooth_d(svg_circle_pts(0, -2.6, 1.5)), [(-1.5, -4.1), (1.5, -1.1)], col, edge, 0.4)
    elif st == "cluster":
        p.stone(0, 0, 1.5, "white", bezel=False)
        for i in range(6):
            a = 2 * math.pi * i / 6
            p.stone(2.7 * math.cos(a), 2.7 * math.sin(a), 0.85, "white", bezel=False)
        p.gold_bead(0, -4.4, 0.7)
    elif st == "diamond":
        p.shape("M0,-4 L2.6,0 L0,4 L-2.6,0 Z", [(-2.6, -4), (2.6, 4)], m.gold(d), m.gold_edge(), 0.4)
        p.shape("M0,-2.8 L1.7,0 L0,2.8 L-1.7,0 Z", [], col, edge, 0.3)
    elif st == "flame":
        p.shape("M0,-5 C1.6,-2.5 2.2,-0.5 2.2,1.2 A2.2,2.2 0 0 1 -2.2,1.2 C-2.2,-0.5 -1.6,-2.5 0,-5 Z",
                [(-2.2, -5), (2.2, 3.4)], col, edge, 0.5)
        p.gold_bead(0, 5.0, 0.8)
        p.raw(glint)
    elif st == "three_dots":
        for y, r in ((-3.3, 0.9), (0, 1.7), (3.3, 0.9)):
            if r < 1:
                p.gold_bead(0, y, r)
            else:
                p.shape(svg.smooth_d(svg_circle_pts(0, y, r)), [(-r, y - r), (r, y + r)], col, edge, 0.4)
    elif st == "arch":
        p.shape("M-3.4,1.6 Q-3.4,-3.4 0,-3.6 Q3.4,-3.4 3.4,1.6", [(-3.6, -3.8), (3.6, 1.8)], "none",
                c("gold_dark"), 1.2)
        p.raw(svg.path("M-3.4,1.6 Q-3.4,-3.4 0,-3.6 Q3.4,-3.4 3.4,1.6", fill="none",
                       stroke=c("gold_light"), stroke_width=0.5))
        p.shape(svg.smooth_d(svg_circle_pts(0, 0.6, 1.6)), [(-1.6, -1), (1.6, 2.2)], col, edge, 0.4)
    else:
        raise ValueError(f"unknown bindi style {st}")
    return p.result()


def svg_circle_pts(cx, cy, r, n=8):
    return [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n))
            for i in range(n)]


# ---------------------------------------------------------------- tikas
# Origin: the hair parting at the top of the forehead; the pendant hangs
# `reach` units lower, on the forehead above the bindi.

def tika(d, n, reach=12.0):
    item = TABLE["tika"][n - 1]
    p = Piece(d)
    st = item["style"]
    stone = item.get("stone", "ruby")
    drop = item.get("drop", stone)
    p.chain([(0, -6), (0, reach - 3)], 0.7)
    y = reach
    if st == "round":
        _flower(p, 0, y, 4.2, stone, "ruby")
        p.drop(0, y + 4.5, 3.0, 5.5, drop)
    elif st == "tear":
        p.gold_bead(0, y - 2.4, 1.1)
        p.drop(0, y - 1.6, 6.0, 9.5, stone)
    elif st == "moon":
        moon = f"M-5.5,{y - 1} A5.5,5.5 0 0 0 5.5,{y - 1} L3.5,{y - 1} A3.5,3.5 0 0 1 -3.5,{y - 1} Z"
        p.shape(moon, [(-5.5, y - 1), (5.5, y + 4.5)], m.gold(d), m.gold_edge())
        for i in range(7):
            a = math.pi * (i + 0.5) / 7
            p.pearl(6.5 * math.cos(a), y - 1 + 6.5 * math.sin(a), 0.75)
        p.stone(0, y - 2.3, 1.4, stone)
    elif st == "flower":
        for i in range(6):
            a = 2 * math.pi * i / 6
            p.raw(svg.ellipse(2.6 * math.cos(a), y + 2.6 * math.sin(a), 1.9, 1.2, fill=m.gold(d),
                              stroke=m.gold_edge(), stroke_width=0.5,
                              transform=f"rotate({svg.fmt(math.degrees(a))} {svg.fmt(2.6 * math.cos(a))} "
                                        f"{svg.fmt(y + 2.6 * math.sin(a))})"),
                  [(-4.6, y - 4.6), (4.6, y + 4.6)])
        p.stone(0, y, 1.6, stone, bezel=False)
        p.pearl(0, y + 5.8, 1.0)
    elif st == "triangle":
        tri = f"M0,{y - 3} L4.8,{y + 4.5} L-4.8,{y + 4.5} Z"
        p.shape(tri, [(-4.8, y - 3), (4.8, y + 4.5)], m.gold(d), m.gold_edge())
        p.stone(0, y + 1.6, 1.7, stone, bezel=False)
        for x in (-3.5, 0, 3.5):
            p.pearl(x, y + 5.6, 0.8)
    elif st == "round_fringe":
        p.stone(0, y, 3.4, stone)
        for i in range(7):
            a = math.pi * (0.15 + 0.7 * i / 6)
            p.chain([(5.2 * math.cos(a), y + 5.2 * math.sin(a)),
                     (6.6 * math.cos(a), y + 6.6 * math.sin(a))], 0.5)
            p.pearl(7.4 * math.cos(a), y + 7.4 * math.sin(a), 0.75)
    elif st == "leaf":
        leaf = f"M0,{y - 4} C3.6,{y - 1} 3.6,{y + 4} 0,{y + 7} C-3.6,{y + 4} -3.6,{y - 1} 0,{y - 4} Z"
        p.shape(leaf, [(-3.6, y - 4), (3.6, y + 7)], m.gem(d, stone), m.gem_edge(stone))
        p.raw(svg.path(f"M0,{y - 3} L0,{y + 6}", stroke=c("gold_light"), stroke_width=0.6))
        p.gold_bead(0, y - 4.2, 1.0)
    elif st == "pearl":
        p.pearl(0, y, 2.0)
        p.drop(0, y + 2.2, 3.2, 5.4, "pearl")
    elif st == "two_tier":
        p.stone(0, y - 2, 2.0, stone)
        p.chain([(0, y + 0.8), (0, y + 2.6)], 0.5)
        _flower(p, 0, y + 5.6, 3.0, "white", stone)
    else:
        raise ValueError(f"unknown tika style {st}")
    return p.result()


# ---------------------------------------------------------------- nose rings
# Origin: the piercing on the side of her nostril (the viewer's right).  The
# chain, where there is one, runs to `ear` (a point in the same frame).

def nosering(d, n, ear=(28.0, -12.0)):
    item = TABLE["nosering"][n - 1]
    p = Piece(d)
    st = item["style"]
    stone = item.get("stone", "ruby")
    ring_r = {"nath": 6.5, "beads": 5.5, "hoop": 3.6, "peacock": 6.0, "pearl_ring": 5.5,
              "drop_ring": 4.2, "moon_ring": 5.5, "bell_hoop": 3.8}.get(st, 0)
    # The ring pierces the nostril wing (a little right of and above the nostril) and hangs
    # outside it, so it reads as a nose ring rather than a ring over the upper lip.
    wing_x, wing_y = 2.5, -1.5
    cx, cy = wing_x + ring_r * 0.85, wing_y + ring_r * 0.7
    if item.get("chain"):
        ex, ey = ear
        mid = ((cx + ring_r * 0.9 + ex) / 2, max(cy + ring_r, ey) + 7)
        pts = [(cx + ring_r * 0.8, cy + ring_r * 0.4)]
        for i in range(1, 13):
            t = i / 12
            x = (1 - t) ** 2 * pts[0][0] + 2 * (1 - t) * t * mid[0] + t * t * ex
            y = (1 - t) ** 2 * pts[0][1] + 2 * (1 - t) * t * mid[1] + t * t * ey
            pts.append((x, y))
        p.chain(pts, 0.55, kind="pearl" if st == "pearl_ring" else "gold")
    if ring_r:
        p.raw(svg.circle(cx, cy, ring_r, fill="none", stroke=c("gold_dark"), stroke_width=1.3)
              + svg.circle(cx, cy, ring_r, fill="none", stroke=c("gold_light"), stroke_width=0.55),
              [(cx - ring_r - 0.7, cy - ring_r - 0.7), (cx + ring_r + 0.7, cy + ring_r + 0.7)])
    bottom = (cx, cy + ring_r)
    if st == "nath":
        for i in range(5):
            a = math.pi * (0.25 + 0.5 * i / 4)
            p.pearl(cx + ring_r * math.cos(a), cy + ring_r * math.sin(a), 0.8)
        p.stone(bottom[0] + 2.5, bottom[1] - 0.6, 1.4, stone)
    elif st == "stud":
        # 7-8 px across on screen, so it reads as a jewel, with its glint
        p.stone(wing_x, wing_y, 3.2, stone)
    elif st == "beads":
        for i in range(3):
            a = math.pi * (0.38 + 0.12 * i)
            p.stone(cx + ring_r * math.cos(a), cy + ring_r * math.sin(a), 0.95, stone, bezel=False)
    elif st == "hoop":
        p.gold_bead(*bottom, 0.8)
    elif st == "peacock":
        px, py = bottom[0] + 2.2, bottom[1] - 0.3
        p.raw(svg.ellipse(px, py + 1.4, 2.4, 3.2, fill=m.gem(d, "teal"), stroke=m.gold_edge(),
                          stroke_width=0.6), [(px - 2.4, py - 1.8), (px + 2.4, py + 4.6)])
        p.stone(px, py + 1.0, 1.0, "emerald", bezel=False)
        p.gold_bead(px, py - 1.6, 0.7)
    elif st == "flower_stud":
        _flower(p, wing_x, wing_y, 4.2, stone, "white")
    elif st == "pearl_ring":
        for i in range(8):
            a = math.pi * (0.05 + 0.9 * i / 7)
            p.pearl(cx + ring_r * math.cos(a), cy + ring_r * math.sin(a), 0.75)
    elif st == "drop_ring":
        p.drop(bottom[0], bottom[1], 2.6, 4.2, stone)
    elif st == "moon_ring":
        for i in range(6):
            a = math.pi * (0.2 + 0.6 * i / 5)
            p.stone(cx + ring_r * math.cos(a), cy + ring_r * math.sin(a), 0.75, stone, bezel=False)
        p.stone(bottom[0], bottom[1] + 0.4, 1.1, "ruby", bezel=False)
    elif st == "bell_hoop":
        _bell(p, d, bottom[0], bottom[1] - 0.4, 5.0)
    else:
        raise ValueError(f"unknown nose ring style {st}")
    return p.result()


# ---------------------------------------------------------------- tassels
# Origin: the knot at her waistband; the tassel hangs about 55 units.

def latkan(d, n):
    item = TABLE["latkan"][n - 1]
    p = Piece(d)
    st = item["style"]
    silk = item.get("silk", "bridal_red")
    if st in ("triple", "triple_mixed"):
        silks = [silk, silk, silk] if st == "triple" else ["bridal_red", "emerald", "marigold"]
        for dx, ln, s in ((-5, 40, silks[0]), (0, 48, silks[1]), (5, 40, silks[2])):
            p.line([(0, 0), (dx, 14)], 0.9, shade(c(s), 0.2))
            _tassel(p, d, dx, 14, ln - 14, s, cap="bead")
    elif st == "single":
        p.line([(0, 0), (0, 12)], 1.1, shade(c(silk), 0.25))
        p.chain([(0, 6), (0, 14)], 1.2)
        _tassel(p, d, 0, 15, 36, silk, cap="dome")
    elif st == "pearls":
        p.chain([(0, 0), (0, 16)], 1.1, kind="pearl")
        _tassel(p, d, 0, 17, 34, silk, cap="dome")
        for x in (-4, 0, 4):
            p.pearl(x, 53, 1.3)
    elif st == "bell":
        p.chain([(0, 0), (0, 10)], 0.9)
        _bell(p, d, 0, 10, 10)
        _tassel(p, d, 0, 20, 28, silk, cap=None, width=8)
    elif st == "pompom":
        p.line([(0, 0), (0, 18)], 1.0, shade(c(silk), 0.25))
        p.chain([(0, 4), (0, 18)], 1.1)
        col = c(silk)
        for i in range(14):
            a = 2 * math.pi * i / 14
            p.raw(svg.circle(5.5 * math.cos(a), 27 + 5.5 * math.sin(a), 3.4, fill=tint(col, 0.15 * (i % 3)),
                             stroke=shade(col, 0.3), stroke_width=0.4))
        p.raw(svg.circle(0, 27, 5.2, fill=col))
        p.box.add(0, 27, 9)
        _tassel(p, d, 0, 35, 18, silk, cap=None, width=5)
    elif st == "mirrors":
        p.line([(0, 0), (0, 14)], 1.0, shade(c(silk), 0.25))
        for y in (6, 12):
            p.raw(svg.circle(0, y, 2.4, fill="#E9EEF4", stroke=c("gold_dark"), stroke_width=0.8),
                  [(-2.4, y - 2.4), (2.4, y + 2.4)])
        _tassel(p, d, 0, 16, 34, silk, cap="dome")
    elif st == "beads":
        for i, gname in enumerate(("gold", "violet", "gold", "pink", "gold")):
            y = 3 + i * 3.2
            if gname == "gold":
                p.gold_bead(0, y, 1.3)
            else:
                p.stone(0, y, 1.4, gname, bezel=False)
        _tassel(p, d, 0, 19, 32, silk, cap="dome")
    elif st == "coins":
        p.line([(0, 0), (0, 14)], 1.0, shade(c(silk), 0.25))
        _tassel(p, d, 0, 14, 34, silk, cap="dome")
        for x, y in ((-5, 26), (5, 26), (-3, 36), (3, 36), (0, 46)):
            p.raw(svg.circle(x, y, 2.0, fill=m.gold(d), stroke=m.gold_edge(), stroke_width=0.5))
    else:
        raise ValueError(f"unknown tassel style {st}")
    return p.result()


def _tassel(p, d, x, y, length, silk, cap="dome", width=7.0):
    col = c(silk)
    if cap == "dome":
        _bell(p, d, x, y - 1, width * 0.95)
        y += width * 0.8
        length -= width * 0.8
    elif cap == "bead":
        p.gold_bead(x, y, width * 0.32)
        y += width * 0.3
    w = width
    body = (f"M{svg.fmt(x - w * 0.35)},{svg.fmt(y)} L{svg.fmt(x + w * 0.35)},{svg.fmt(y)} "
            f"L{svg.fmt(x + w * 0.55)},{svg.fmt(y + length)} Q{svg.fmt(x)},{svg.fmt(y + length + 2)} "
            f"{svg.fmt(x - w * 0.55)},{svg.fmt(y + length)} Z")
    p.shape(body, [(x - w * 0.55, y), (x + w * 0.55, y + length + 1.5)],
            d.lin([(0, tint(col, 0.3)), (0.5, col), (1, shade(col, 0.3))], 0, 0, 1, 0),
            shade(col, 0.35), 0.5)
    for i in range(5):
        fx = x - w * 0.3 + i * w * 0.15
        p.raw(svg.path(f"M{svg.fmt(fx)},{svg.fmt(y + 2)} L{svg.fmt(fx + (fx - x) * 0.25)},"
                       f"{svg.fmt(y + length - 0.5)}", stroke=shade(col, 0.3), stroke_width=0.35,
                       opacity=0.7))
    p.raw(svg.rect(x - w * 0.4, y + 0.4, w * 0.8, 1.4, fill=c("gold"), stroke=c("gold_dark"),
                   stroke_width=0.3))
