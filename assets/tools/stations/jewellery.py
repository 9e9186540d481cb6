"""The six jewellery families, drawn in a local frame: necklaces, earrings and tassels here,
the pieces worn on her face (bindis, tikas, nose rings) in face_jewellery.

Units: one unit is a hundredth of her face width at the dress-up station, so
the pieces keep their proportions whatever size the figure is drawn at.
Frame: y down, the origin at the point the piece hangs from (neck base, ear
lobe, bindi centre, hair parting, nostril, waist).  Every function returns
(svg fragment, (x0, y0, x1, y1) bounding box).
"""
import math

from artkit.style import c, darken, tint
from artkit.svg import STATION as svg

from . import materials as m
from .face_jewellery import bindi, nosering, tika  # noqa: F401  (so every family is reached from here)
from .jewel_kit import LW, TABLE, Piece, bell, curve, flower, resample, tassel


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
        band = curve(22, 6, -6)
        p.line(band, 4.2, c("gold_dark"))
        p.line(band, 3.0, c("gold"))
        for x, y in resample(band, 5.4)[1:-1]:
            p.stone(x, y, 1.4, stone, bezel=False)
            p.drop(x, y + 2.2, 2.2, 5, stone)
    elif st == "haar":
        p.chain(curve(25, 40, -6), 0.95)
        p.chain(curve(27, 52, -6), 0.95)
        p.drop(0, 44, 9, 13, drop)
        p.pearl(0, 58, 1.8)
    elif st == "pearl_choker":
        for i, dep in enumerate((5, 8, 11)):
            p.chain(curve(21 + i, dep, -6 + i * 1.2), 1.05, kind="pearl")
        p.stone(0, 6.5, 3.0, stone)
        p.drop(0, 9.5, 3.4, 7, stone)
    elif st == "collar":
        outer = curve(26, 20, -6)
        inner = curve(21, 7, -6)
        dpath = svg.poly(outer + inner[::-1])
        p.shape(dpath, outer + inner, m.gold(d), m.gold_edge())
        for k, dep in ((0, 11), (1, 16)):
            for x, y in resample(curve(23.5 + k, dep, -6), 4.2)[1:-1]:
                p.stone(x, y, 1.3, stone, bezel=False)
        for x, y in resample(outer, 5.5)[1:-1]:
            p.drop(x, y, 2.6, 5.5, drop)
    elif st == "layered":
        band = curve(21, 6, -6)
        p.chain(band, 1.2)
        p.chain(curve(26, 42, -6), 0.8)
        p.stone(0, 44, 4.6, stone)
        for i in range(8):
            a = 2 * math.pi * i / 8
            p.gold_bead(4.6 * 1.55 * math.cos(a), 44 + 4.6 * 1.55 * math.sin(a), 0.9)
        p.pearl(0, 52, 1.6)
    elif st == "coins":
        strand = curve(25, 34, -6)
        p.line(strand, 1.0, c("gold_dark"))
        for x, y in resample(strand, 4.6)[2:-2]:
            p.raw(svg.circle(x, y + 2.8, 2.4, fill=m.gold(d), stroke=m.gold_edge(),
                             stroke_width=LW * 0.6)
                  + svg.circle(x, y + 2.8, 1.1, fill="none", stroke=c("gold_dark"),
                               stroke_width=0.5), [(x - 2.4, y), (x + 2.4, y + 5.2)])
        p.stone(0, 36, 2.4, stone)
    elif st == "lotus":
        p.chain(curve(24, 32, -6), 0.85)
        # lotus pendant: five petals
        cx, cy = 0, 38
        for i, a in enumerate((-70, -35, 0, 35, 70)):
            rad = math.radians(a - 90)
            px, py = cx + 5 * math.cos(rad), cy + 5 * math.sin(rad) + 4
            p.raw(svg.ellipse(px, py, 2.2, 4.6, fill=m.gold(d), stroke=m.gold_edge(),
                              stroke_width=LW * 0.6,
                              transform=f"rotate({a} {svg.num(px)} {svg.num(py)})"),
                  [(px - 4, py - 4), (px + 4, py + 4)])
        p.stone(cx, cy + 4, 2.3, stone)
        p.drop(cx, cy + 8, 4, 8, drop)
    elif st == "pearl_long":
        p.chain(curve(26, 54, -6), 1.0, kind="pearl")
        p.chain(curve(22, 8, -6), 1.0, kind="pearl")
        p.raw(svg.path(svg.smooth([(0, 50), (5, 56), (0, 64), (-5, 56)]), fill=m.gold(d),
                       stroke=m.gold_edge(), stroke_width=LW), [(-5, 50), (5, 64)])
        p.stone(0, 57, 2.3, stone, bezel=False)
        for x in (-3.5, 0, 3.5):
            p.pearl(x, 66 + (1.5 if x == 0 else 0), 1.3)
    elif st == "bells_choker":
        band = curve(22, 6, -6)
        p.line(band, 3.8, c("gold_dark"))
        for x, y in resample(band, 4.4)[1:-1]:
            p.stone(x, y, 1.5, stone, bezel=False)
        for x, y in resample(band, 8.8)[1:-1]:
            bell(p, d, x, y + 2, 3.6)
    elif st == "half_moon":
        p.chain(curve(24, 30, -6), 0.8)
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
        flower(p, 0, 1.5, 4.0, stone, drop)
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
        bell(p, d, 0, 7, 6.4)
    else:
        raise ValueError(f"unknown earring style {st}")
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
            p.line([(0, 0), (dx, 14)], 0.9, darken(c(s), 0.2))
            tassel(p, d, dx, 14, ln - 14, s, cap="bead")
    elif st == "single":
        p.line([(0, 0), (0, 12)], 1.1, darken(c(silk), 0.25))
        p.chain([(0, 6), (0, 14)], 1.2)
        tassel(p, d, 0, 15, 36, silk, cap="dome")
    elif st == "pearls":
        p.chain([(0, 0), (0, 16)], 1.1, kind="pearl")
        tassel(p, d, 0, 17, 34, silk, cap="dome")
        for x in (-4, 0, 4):
            p.pearl(x, 53, 1.3)
    elif st == "bell":
        p.chain([(0, 0), (0, 10)], 0.9)
        bell(p, d, 0, 10, 10)
        tassel(p, d, 0, 20, 28, silk, cap=None, width=8)
    elif st == "pompom":
        p.line([(0, 0), (0, 18)], 1.0, darken(c(silk), 0.25))
        p.chain([(0, 4), (0, 18)], 1.1)
        col = c(silk)
        for i in range(14):
            a = 2 * math.pi * i / 14
            p.raw(svg.circle(5.5 * math.cos(a), 27 + 5.5 * math.sin(a), 3.4, fill=tint(col, 0.15 * (i % 3)),
                             stroke=darken(col, 0.3), stroke_width=0.4))
        p.raw(svg.circle(0, 27, 5.2, fill=col))
        p.box.add(0, 27, 9)
        tassel(p, d, 0, 35, 18, silk, cap=None, width=5)
    elif st == "mirrors":
        p.line([(0, 0), (0, 14)], 1.0, darken(c(silk), 0.25))
        for y in (6, 12):
            p.raw(svg.circle(0, y, 2.4, fill="#E9EEF4", stroke=c("gold_dark"), stroke_width=0.8),
                  [(-2.4, y - 2.4), (2.4, y + 2.4)])
        tassel(p, d, 0, 16, 34, silk, cap="dome")
    elif st == "beads":
        for i, gname in enumerate(("gold", "violet", "gold", "pink", "gold")):
            y = 3 + i * 3.2
            if gname == "gold":
                p.gold_bead(0, y, 1.3)
            else:
                p.stone(0, y, 1.4, gname, bezel=False)
        tassel(p, d, 0, 19, 32, silk, cap="dome")
    elif st == "coins":
        p.line([(0, 0), (0, 14)], 1.0, darken(c(silk), 0.25))
        tassel(p, d, 0, 14, 34, silk, cap="dome")
        for x, y in ((-5, 26), (5, 26), (-3, 36), (3, 36), (0, 46)):
            p.raw(svg.circle(x, y, 2.0, fill=m.gold(d), stroke=m.gold_edge(), stroke_width=0.5))
    else:
        raise ValueError(f"unknown tassel style {st}")
    return p.result()
