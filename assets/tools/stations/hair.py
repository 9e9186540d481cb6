"""Ten hair styles for the dress-up station, drawn on her head (figure units).

The hair layer draws over her face, the necklace and the bindi, so every
style keeps clear of the forehead, the eyes, the lips and the neck; what
lies behind her head or shoulders is masked out where the face, ears, neck
and shoulders would hide it.  The banner frame starts at design y 1041, so
the top of the hair stays 6 px below it.
"""
import json
import math
import os

from artkit import character as ch
from artkit import content
from artkit import cut
from artkit.style import c, darken, tint
from artkit.svg import Ids, STATION as svg

from . import thumbs

_DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "stations",
                     "hair.json")
with open(_DATA, encoding="utf-8") as _f:
    TABLE = json.load(_f)

POSE = "dressup"
PLACE, SCALE = content.layer("dressup", "hair")[:2]
TOP = -246.0          # the crown, 6 px under the banner frame
CANVAS_BOX = (-430.0, -280.0, 430.0, 1500.0)

HAIR = c("hair")
SHEEN = c("hair_sheen")
LINE = darken(HAIR, 0.5)


def _paint(d):
    return d.lin([(0, SHEEN), (0.45, HAIR), (1, darken(HAIR, 0.4))], 0, 0, 1, 1)


def _strokes(d_list, width=7):
    out = []
    for p in d_list:
        out.append(svg.path(p, fill="none", stroke=SHEEN, stroke_width=width, stroke_linecap="round",
                            opacity=0.9))
        out.append(svg.path(p, fill="none", stroke="#6A5878", stroke_width=2, stroke_linecap="round",
                            opacity=0.6))
    return "".join(out)


def _cap(d, parting_x=20.0):
    """Hair over the top of the head down to her hairline, parted."""
    px = parting_x
    right = [(px, TOP), (110, TOP + 8), (190, -214), (222, -120), (216, -20), (204, 40), (190, -30),
             (178, -118), (140, -184), (70, -206), (px, -230)]
    left = [(px, TOP), (px, -230), (-50, -208), (-130, -190), (-176, -130), (-190, -30), (-204, 40),
            (-218, -20), (-226, -120), (-194, -220), (-100, TOP + 8)]
    out = svg.path(svg.smooth(right, tension=1.7), fill=_paint(d), stroke=LINE, stroke_width=2)
    out += svg.path(svg.smooth(left, tension=1.7), fill=_paint(d), stroke=LINE, stroke_width=2)
    out += _strokes([f"M{px - 40},{TOP + 16} C-110,{TOP + 30} -170,-200 -196,-120",
                     f"M{px + 40},{TOP + 14} C130,{TOP + 30} 180,-210 200,-150"])
    return out


def _mask_out_body(d):
    """A mask that hides back hair where her face, ears, neck and shoulders are."""
    mid = d.ids("m")
    face = ch.face_path()
    shapes = [svg.rect(-2000, -2000, 4000, 6000, fill="#FFFFFF"),
              svg.path(face, fill="#000000"),
              svg.ellipse(-204, 30, 26, 62, fill="#000000"), svg.ellipse(204, 30, 26, 62, fill="#000000"),
              svg.path("M-76,200 L-80,430 L-360,490 L-420,3000 L420,3000 L360,490 L80,430 L76,200 Z",
                       fill="#000000")]
    d.add(f'<mask id="{mid}" maskUnits="userSpaceOnUse" x="-2000" y="-2000" width="4000" '
          f'height="6000">{"".join(shapes)}</mask>')
    return f"url(#{mid})"


def _braid(d, pts, width=46.0):
    """A plait along pts: overlapping lobes."""
    out = []
    for i in range(len(pts) - 1):
        (x0, y0), (x1, y1) = pts[i], pts[i + 1]
        n = max(2, int(math.hypot(x1 - x0, y1 - y0) / (width * 0.7)))
        for k in range(n):
            t = k / n
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            w = width * (1 - 0.35 * (i + t) / len(pts))
            side = -1 if (i * n + k) % 2 else 1
            out.append(svg.ellipse(x + side * w * 0.18, y, w * 0.55, w * 0.42, fill=_paint(d),
                                   stroke=LINE, stroke_width=2,
                                   transform=f"rotate({side * 28} {svg.num(x)} {svg.num(y)})"))
    x, y = pts[-1]
    out.append(svg.path(f"M{x - 12},{y} L{x - 18},{y + 60} L{x + 18},{y + 60} L{x + 12},{y} Z",
                        fill=_paint(d), stroke=LINE, stroke_width=2))
    out.append(svg.rect(x - 16, y - 8, 32, 14, rx=6, fill=c("gold"), stroke=c("gold_dark"),
                        stroke_width=2))
    return "".join(out)


def _flowers(kind, x, y, r):
    out = []
    if kind == "jasmine":
        for i in range(7):
            a = 2 * math.pi * i / 7
            out.append(svg.circle(x + r * math.cos(a), y + r * math.sin(a), r * 0.32, fill="#FFFFFF",
                                  stroke="#D9D2CC", stroke_width=1.5))
        out.append(svg.circle(x, y, r * 0.3, fill=c("gold_light")))
    elif kind == "rose":
        out.append(svg.circle(x, y, r, fill=c("bridal_red"), stroke=darken(c("bridal_red"), 0.3),
                              stroke_width=2))
        out.append(svg.path(f"M{x - r * 0.6},{y} A{r * 0.6},{r * 0.6} 0 1 1 {x + r * 0.4},{y + r * 0.3}",
                            fill="none", stroke=tint(c("bridal_red"), 0.3), stroke_width=3))
        out.append(svg.ellipse(x - r * 1.1, y + r * 0.6, r * 0.6, r * 0.28, fill=c("emerald"),
                               transform=f"rotate(-30 {x - r * 1.1} {y + r * 0.6})"))
    elif kind == "marigold":
        for i in range(10):
            a = 2 * math.pi * i / 10
            out.append(svg.circle(x + r * 0.55 * math.cos(a), y + r * 0.55 * math.sin(a), r * 0.45,
                                  fill=c("marigold"), stroke=darken(c("marigold"), 0.3), stroke_width=1.2))
        out.append(svg.circle(x, y, r * 0.4, fill=c("saffron")))
    return "".join(out)


def _wavy_lock(d, side, top, bottom, inner, width, waves):
    """A long lock of hair from beside her temple down over the shoulder, gently waving."""
    n = 24
    edge_in, edge_out = [], []
    for i in range(n + 1):
        t = i / n
        y = top + (bottom - top) * t
        sway = 16 * math.sin(t * waves * math.pi) + 40 * t
        w = width * (1 - 0.45 * t)
        x = inner + sway
        edge_in.append((side * x, y))
        edge_out.append((side * (x + w), y))
    tip = (side * (inner + 40 + width * 0.3), bottom + 30)
    pts = edge_in + [tip] + edge_out[::-1]
    out = svg.path(svg.smooth(pts, tension=1.0), fill=_paint(d), stroke=LINE, stroke_width=2)
    sheen = " ".join(f"{side * (x + width * 0.35 * (1 - 0.45 * i / n)):.1f},{y:.1f}"
                     for i, (x, y) in enumerate((abs(px), py) for px, py in edge_in) if i % 3 == 0)
    out += _strokes([f"M{sheen.split(' ')[0]} L{' '.join(sheen.split(' ')[1:])}"], width=5)
    return out


def _scalloped(pts, side):
    """A closed outline through pts whose edge bulges outward in small arcs, like curls."""
    d_ = [f"M{svg.num(pts[0][0])},{svg.num(pts[0][1])}"]
    sweep = 1 if side > 0 else 0
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        r = math.hypot(x1 - x0, y1 - y0) * 0.62
        d_.append(f"A{svg.num(r)},{svg.num(r)} 0 0 {sweep} {svg.num(x1)},{svg.num(y1)}")
    d_.append("Z")
    return " ".join(d_)


def _gajra(x0, y0, x1, y1, n=9, r=10):
    out = []
    for i in range(n):
        t = i / (n - 1)
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t + 18 * math.sin(math.pi * t)
        out.append(svg.circle(x, y, r, fill="#FFFFFF", stroke="#D9D2CC", stroke_width=1.5))
        out.append(svg.circle(x, y, r * 0.35, fill=c("gold_light")))
    return "".join(out)


def style_fragment(d, n):
    item = TABLE[n - 1]
    st = item["style"]
    back = []    # behind her: masked by the face and body
    front = []   # in front of her shoulders
    if st == "low_bun":
        back.append(svg.path(svg.smooth([(-226, -80), (-250, 120), (-200, 300), (200, 300), (250, 120),
                                           (226, -80)]), fill=_paint(d), stroke=LINE, stroke_width=2))
        # the chignon sits at the nape, its flowers below and outside the ear drop
        front.append(svg.circle(-246, 290, 84, fill=_paint(d), stroke=LINE, stroke_width=2))
        front.append(_strokes(["M-300,260 C-270,230 -220,230 -190,270", "M-310,310 C-260,280 -220,290 -180,320"]))
        front.append(_gajra(-316, 232, -196, 376, 8, 13))
        front.append(_flowers("rose", -318, 300, 22))
    elif st == "side_braid":
        back.append(svg.path(svg.smooth([(-226, -80), (-244, 160), (-180, 300), (180, 300), (250, 100),
                                           (226, -80)]), fill=_paint(d), stroke=LINE, stroke_width=2))
        front.append(_braid(d, [(214, 120), (262, 420), (262, 800), (236, 1150)], 56))
        front.append(_flowers("jasmine", 262, 262, 22))
    elif st == "open_waves":
        back.append(svg.path(svg.smooth([(-226, -90), (-268, 150), (-300, 420), (-250, 520), (-180, 470),
                                           (180, 470), (250, 520), (300, 420), (268, 150), (226, -90)],
                                          tension=1.2), fill=_paint(d), stroke=LINE, stroke_width=2))
        # long waves falling in front of both shoulders, outside the face and the necklace
        for side in (-1, 1):
            front.append(_wavy_lock(d, side, top=-60, bottom=820, inner=204, width=74, waves=4))
    elif st == "half_up":
        back.append(svg.path(svg.smooth([(-226, -90), (-262, 150), (-290, 440), (-230, 500), (230, 500),
                                           (290, 440), (262, 150), (226, -90)], tension=1.2),
                             fill=_paint(d), stroke=LINE, stroke_width=2))
        front.append(_flowers("marigold", 200, -196, 30))
        front.append(svg.rect(-214, -150, 40, 12, rx=5, fill=c("gold"), stroke=c("gold_dark"),
                              stroke_width=2, transform="rotate(-60 -194 -144)"))
    elif st == "two_braids":
        back.append(svg.path(svg.smooth([(-226, -80), (-244, 140), (-200, 280), (200, 280), (244, 140),
                                           (226, -80)]), fill=_paint(d), stroke=LINE, stroke_width=2))
        front.append(_braid(d, [(-214, 110), (-262, 420), (-260, 820)], 48))
        front.append(_braid(d, [(214, 110), (262, 420), (260, 820)], 48))
    elif st == "side_bun":
        back.append(svg.path(svg.smooth([(-226, -80), (-244, 120), (-190, 260), (190, 260), (244, 120),
                                           (226, -80)]), fill=_paint(d), stroke=LINE, stroke_width=2))
        front.append(svg.circle(236, -120, 74, fill=_paint(d), stroke=LINE, stroke_width=2))
        front.append(_strokes(["M190,-150 C220,-190 270,-180 290,-130", "M180,-100 C220,-130 270,-110 300,-80"]))
        front.append(_gajra(180, -60, 300, -170, 7, 11))
    elif st == "bob_curls":
        # one curly mass to the jaw: a scalloped outline with curl strokes inside
        for side in (-1, 1):
            outline = [(side * x, y) for x, y in ((206, -150), (232, -90), (256, -20), (266, 60), (262, 140),
                                                  (246, 210), (212, 262), (170, 280))]
            back.append(svg.path(_scalloped([(side * 150, -200)] + outline + [(side * 120, 200)], side),
                                 fill=_paint(d), stroke=LINE, stroke_width=2))
            for x, y in ((230, -40), (246, 60), (236, 160), (200, 236)):
                back.append(svg.path(f"M{side * (x - 16)},{y + 8} q{side * 16},-22 {side * 30},-4",
                                     fill="none", stroke=SHEEN, stroke_width=6, stroke_linecap="round",
                                     opacity=0.85))
        front.append(_flowers("rose", -206, -186, 24))
    elif st == "side_swept":
        back.append(svg.path(svg.smooth([(-226, -90), (-250, 150), (-200, 300), (200, 300), (244, 140),
                                           (226, -90)]), fill=_paint(d), stroke=LINE, stroke_width=2))
        front.append(svg.path(svg.smooth([(-210, 40), (-250, 250), (-236, 500), (-300, 800),
                                            (-250, 1000), (-210, 900), (-210, 700), (-170, 480),
                                            (-190, 250)], tension=1.2),
                              fill=_paint(d), stroke=LINE, stroke_width=2))
        front.append(_strokes(["M-226,150 C-250,350 -220,550 -270,850"]))
    elif st == "crown_braid":
        back.append(svg.path(svg.smooth([(-226, -80), (-244, 140), (-200, 280), (200, 280), (244, 140),
                                           (226, -80)]), fill=_paint(d), stroke=LINE, stroke_width=2))
        for i in range(11):
            a = math.pi * (1.08 + 0.84 * i / 10)
            x, y = 206 * math.cos(a), -28 + 192 * math.sin(a)
            front.append(svg.ellipse(x, y, 26, 18, fill=_paint(d), stroke=LINE, stroke_width=2,
                                     transform=f"rotate({math.degrees(a) + 90 + (25 if i % 2 else -25):.1f} {x:.1f} {y:.1f})"))
        front.append(svg.circle(246, 290, 70, fill=_paint(d), stroke=LINE, stroke_width=2))
        front.append(_gajra(192, 246, 302, 352, 6, 12))
    elif st == "ponytail":
        back.append(svg.path(svg.smooth([(-226, -80), (-244, 140), (-200, 280), (200, 280), (244, 140),
                                           (226, -80)]), fill=_paint(d), stroke=LINE, stroke_width=2))
        front.append(svg.path(svg.smooth([(200, -120), (290, 60), (300, 360), (330, 700), (280, 760),
                                            (250, 500), (230, 250), (190, 40)], tension=1.2),
                              fill=_paint(d), stroke=LINE, stroke_width=2))
        front.append(_flowers("jasmine", 226, -120, 20))
        front.append(_flowers("marigold", 252, -70, 18))
        front.append(_strokes(["M240,0 C280,200 270,400 300,650"]))
    else:
        raise ValueError(f"unknown hair style {st}")
    mask = _mask_out_body(d)
    out = svg.group("".join(back), mask=mask) + "".join(front) + _cap(d, item.get("parting", 20))
    return out


def hair_image(n):
    d = svg.defs("r")
    frag = style_fragment(d, n)
    size = cut.fit(cut.box_points(CANVAS_BOX), PLACE, SCALE, pose=POSE)
    return cut.layer(frag, PLACE, SCALE, size, pose=POSE, defs=d.text())


def hair_thumb(n):
    ids = Ids("h")
    d = svg.defs("r")
    head = ch.neck_shoulders(ids) + ch.head(ids, brow=True, blush=True) + ch.eyes_open(ids)
    content = head + style_fragment(d, n)
    return thumbs.tile_image(thumbs.DRESSUP_TILE, content, (-400, -290, 400, 400), d, fill=1.0,
                             ground=c("dressup_gold"))
