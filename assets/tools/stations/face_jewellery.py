"""The jewellery worn on her face, in the local frame of the jewellery families: bindis (at
the bindi point), tikas (from the parting) and nose rings (from the nostril wing)."""
import math

from artkit.style import c, darken
from artkit.svg import STATION as svg

from . import materials as m
from .jewel_kit import TABLE, Piece, bell, flower, svg_circle_pts


# ---------------------------------------------------------------- bindis
# Origin: the bindi's centre between her brows.

def bindi(d, n):
    item = TABLE["bindi"][n - 1]
    p = Piece(d)
    st = item["style"]
    col = c(item["colour"]) if item["colour"] != "white" else "#FFFFFF"
    edge = darken(col, 0.35) if item["colour"] != "white" else "#B8B0C8"
    glint = svg.circle(-0.7, -0.8, 0.55, fill="#FFFFFF", opacity=0.7)
    if st == "dot":
        p.shape(svg.smooth(svg_circle_pts(0, 0, 2.8)), [(-2.8, -2.8), (2.8, 2.8)], col, edge, 0.5)
        p.raw(glint)
    elif st == "tear":
        p.shape("M0,-3.8 C1.4,-1.5 2.5,0 2.5,1.4 A2.5,2.5 0 0 1 -2.5,1.4 C-2.5,0 -1.4,-1.5 0,-3.8 Z",
                [(-2.5, -3.8), (2.5, 3.9)], col, edge, 0.5)
        p.raw(glint)
    elif st == "dot_ring":
        p.shape(svg.smooth(svg_circle_pts(0, 0, 2.2)), [(-2.2, -2.2), (2.2, 2.2)], col, edge, 0.5)
        for i in range(8):
            a = 2 * math.pi * i / 8
            p.gold_bead(3.6 * math.cos(a), 3.6 * math.sin(a), 0.6)
    elif st == "flower":
        for i in range(5):
            a = 2 * math.pi * i / 5 - math.pi / 2
            p.shape(svg.smooth(svg_circle_pts(2.3 * math.cos(a), 2.3 * math.sin(a), 1.3)),
                    [(2.3 * math.cos(a) - 1.3, 2.3 * math.sin(a) - 1.3),
                     (2.3 * math.cos(a) + 1.3, 2.3 * math.sin(a) + 1.3)], col, edge, 0.4)
        p.gold_bead(0, 0, 1.1)
    elif st == "crescent":
        p.shape("M-3.6,-1.8 A3.8,3.8 0 0 0 3.6,-1.8 A3.2,2.8 0 0 1 -3.6,-1.8 Z",
                [(-3.6, -1.8), (3.6, 2.0)], m.gold(d), m.gold_edge(), 0.4)
        p.shape(svg.smooth(svg_circle_pts(0, -2.6, 1.5)), [(-1.5, -4.1), (1.5, -1.1)], col, edge, 0.4)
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
                p.shape(svg.smooth(svg_circle_pts(0, y, r)), [(-r, y - r), (r, y + r)], col, edge, 0.4)
    elif st == "arch":
        p.shape("M-3.4,1.6 Q-3.4,-3.4 0,-3.6 Q3.4,-3.4 3.4,1.6", [(-3.6, -3.8), (3.6, 1.8)], "none",
                c("gold_dark"), 1.2)
        p.raw(svg.path("M-3.4,1.6 Q-3.4,-3.4 0,-3.6 Q3.4,-3.4 3.4,1.6", fill="none",
                       stroke=c("gold_light"), stroke_width=0.5))
        p.shape(svg.smooth(svg_circle_pts(0, 0.6, 1.6)), [(-1.6, -1), (1.6, 2.2)], col, edge, 0.4)
    else:
        raise ValueError(f"unknown bindi style {st}")
    return p.result()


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
        flower(p, 0, y, 4.2, stone, "ruby")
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
                              transform=f"rotate({svg.num(math.degrees(a))} {svg.num(2.6 * math.cos(a))} "
                                        f"{svg.num(y + 2.6 * math.sin(a))})"),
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
        flower(p, 0, y + 5.6, 3.0, "white", stone)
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
        p.stone(wing_x, wing_y, 2.5, stone)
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
        flower(p, wing_x, wing_y, 3.5, stone, "white")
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
        bell(p, d, bottom[0], bottom[1] - 0.4, 5.0)
    else:
        raise ValueError(f"unknown nose ring style {st}")
    return p.result()
