"""Spa station images: the bride at the spa, the layers cut from her, the tools and the panel.

Places and scales are the ones the spa screen draws each sprite at; tool canvases are laid
out around the point the game rubs with (the probe offset from the canvas centre).
"""
import math

from artkit import character as ch, cut, decor, style
from artkit.svg import Ids, document, path, circle, ellipse, rect, group, linear, radial, smooth, star4, f, blur

C = style.c
POSE = "spa"
FIGURE_PLACE = (320, 524)        # character and eye layers
FACE_PLACE = (353, 522)          # masks, foam, dirt share one canvas
FIGURE_SIZE = (640, 1000)
W, H = 640, 1136

MASKS = {  # variant -> (base, light, dark) : green herbal, pink clay, turmeric
    1: ("#8CC66A", "#C2E4A4", "#5E9A48"),
    2: ("#E9A5B4", "#F7CFD8", "#C47A8C"),
    3: ("#F2C240", "#FBE08A", "#C99422"),
}


def _doc(w, h, body, defs=""):
    return document(w, h, body, defs), w, h


# ---------------------------------------------------------------------------------------
# Background

def spa_bg():
    ids = Ids("sb")
    gid, glow = ids("g"), ids("gl")
    defs = linear(gid, [(0, "#E4F7F3"), (0.5, C("spa_aqua")), (1, C("spa_mint"))], 0, 0, 0, 1)
    defs += radial(glow, [(0, "#FFFFFF", 0.7), (1, "#FFFFFF", 0)])
    body = rect(0, 0, W, H, 0, fill="url(#%s)" % gid)
    # tiled wall of soft arches and a lotus frieze; low contrast behind the face
    for x in (0, 160, 320, 480, 640):
        body += decor.arch(x, 1136, 150, 900, "#FFFFFF", 0.28, 3)
    body += ellipse(335, 560, 330, 420, fill="url(#%s)" % glow)
    body += decor.mandala(ids, 335, 470, 300, "#FFFFFF", 0.2, 20)
    for i in range(9):
        x = i * 80
        body += _lotus(x, 1030, 26, "#FFFFFF", 0.35)
    for i, (x, y, r) in enumerate(((60, 840, 14), (590, 760, 18), (40, 420, 10), (600, 420, 12), (560, 980, 9),
                                   (90, 620, 8), (520, 300, 10), (110, 300, 12))):
        body += circle(x, y, r, fill="none", stroke="#FFFFFF", stroke_width=2, opacity=0.55)
        body += circle(x - r * 0.35, y - r * 0.35, r * 0.25, fill="#FFFFFF", opacity=0.5)
    body += decor.sparkles(ids, [(80, 740, 9), (570, 880, 10), (600, 560, 7), (50, 980, 8)], "#FFFFFF", 0.7)
    return _doc(W, H, body, defs)


def _lotus(cx, cy, r, colour, op):
    out = ""
    for a in (-50, -25, 0, 25, 50):
        out += ellipse(cx, cy - r * 0.55, r * 0.28, r * 0.62, fill="none", stroke=colour, stroke_width=2,
                       transform="rotate(%s %s %s)" % (a, f(cx), f(cy)))
    return group(out, opacity=op)


# ---------------------------------------------------------------------------------------
# The bride at the spa and her eye layers

def robe(ids):
    """A soft spa robe with a crossed collar; the panel hides everything below the collar."""
    gid = ids("robe")
    g = linear(gid, [(0, "#FFFFFF"), (1, "#DDF3EF")], 0, 0, 0, 1)
    line = style.outline("#DDF3EF")
    body = path(smooth([(-84, 420), (-190, 452), (-330, 520), (-380, 700), (380, 700), (330, 520), (190, 452), (84, 420),
                        (30, 560), (-30, 560)]), fill="url(#%s)" % gid, stroke=line, stroke_width=2)
    collar = (path("M-84 418 C-60 480 -20 540 10 600 L60 600 C30 540 -10 470 -40 430 Z", fill=C("spa_aqua"), stroke=line, stroke_width=2)
              + path("M84 418 C70 470 50 520 20 600 L-20 600 C10 530 40 470 50 430 Z", fill=C("spa_aqua"), stroke=line, stroke_width=2))
    return "<defs>%s</defs>" % g + body + collar


def figure_fragment(ids):
    """Her head tilts over an upright neck and robe; the parts meet at the neck."""
    return [(ch.hair_back(ids, "spa"), POSE), (ch.neck_shoulders(ids) + robe(ids), "spa_body"),
            (ch.head(ids) + ch.hair_front(ids, "spa"), POSE)]


def charecters_spa():
    ids = Ids("cs")
    return (cut.layer(figure_fragment(ids), FIGURE_PLACE, 1.0, FIGURE_SIZE, pose=POSE),) + FIGURE_SIZE


def open_eye():
    ids = Ids("oe")
    return (cut.layer(ch.eyes_open(ids), FIGURE_PLACE, 1.0, FIGURE_SIZE, pose=POSE),) + FIGURE_SIZE


def close_eye():
    ids = Ids("ce")
    return (cut.layer(ch.eyes_closed(ids), FIGURE_PLACE, 1.0, FIGURE_SIZE, pose=POSE),) + FIGURE_SIZE


# ---------------------------------------------------------------------------------------
# Coats over the face: masks, foam, dirt (one canvas for all, trimmed to the face)

def face_canvas():
    # trimmed to the coat's own outline (its box is the eye-reaction box of several tools)
    pts = ch.coat_outline_points()
    return cut.fit(pts, FACE_PLACE, 1.0, pose=POSE, margin=style.MARGIN + 6)


EYE_HOLE = (66, 44)            # half-axes of the coats' eye holes, around each eye centre
LIPS_HOLE = (0, 184, 64, 30)   # centre and half-axes of the mouth hole


def in_hole(fig_pt, lips=True):
    """Whether a figure point falls in one of the coats' holes (eyes, and the mouth)."""
    x, y = fig_pt
    for side in ("l", "r"):
        ex, ey = ch.POINTS["eye_" + side]
        if ((x - ex) / EYE_HOLE[0]) ** 2 + ((y - ey + 6 - 6) / EYE_HOLE[1]) ** 2 <= 1.0:
            return True
    cx, cy, rx, ry = LIPS_HOLE
    return lips and ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def _holes_clip(ids, lips=True):
    """A clip of the coat area minus eye openings (and lips), as an even-odd path."""
    cid = ids("coat")
    holes = ""
    for side in ("l", "r"):
        x, y = ch.POINTS["eye_" + side]
        rx, ry = EYE_HOLE
        holes += " M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 Z" % (f(x - rx), f(y), rx, ry, 2 * rx, rx, ry, -2 * rx)
    if lips:
        cx, cy, rx, ry = LIPS_HOLE
        holes += " M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 Z" % (f(cx - rx), f(cy), rx, ry, 2 * rx, rx, ry, -2 * rx)
    return cid, '<clipPath id="%s"><path clip-rule="evenodd" d="%s%s"/></clipPath>' % (cid, ch.coat_path(), holes)


def _coat(body_fn, lips=True):
    ids = Ids("ct")
    cid, clip = _holes_clip(ids, lips)
    frag = "<defs>%s</defs>" % clip + group(body_fn(ids), clip_path="url(#%s)" % cid)
    size = face_canvas()
    return (cut.layer(frag, FACE_PLACE, 1.0, size, pose=POSE),) + size


def _mask_body(variant):
    base, light, dark = MASKS[variant]

    def body(ids):
        gid = ids("m")
        out = "<defs>%s</defs>" % radial(gid, [(0, light), (0.6, base), (1, dark)], cx=0.4, cy=0.35, r=0.75)
        out += path(ch.coat_path(), fill="url(#%s)" % gid)
        # the paste's texture: soft specks and brush streaks in the coat's own tones
        rnd = _Rand(variant * 97)
        for _ in range(70):
            x, y = rnd.uniform(-180, 180), rnd.uniform(-190, 270)
            out += circle(x, y, rnd.uniform(2, 6), fill=dark if rnd.uniform(0, 1) < 0.5 else light, opacity=0.45)
        for i in range(9):
            y = -160 + i * 48
            out += path("M-190 %s Q0 %s 190 %s" % (f(y), f(y + 18 + 6 * (i % 3)), f(y - 6)), fill="none", stroke=light,
                        stroke_width=8, stroke_linecap="round", opacity=0.35)
        out += path(ch.coat_path(), fill="none", stroke=dark, stroke_width=6, opacity=0.5)
        return out
    return body


class _Rand:
    """A tiny seeded generator (the output must not depend on Python's random module version)."""

    def __init__(self, seed):
        self.s = seed * 2654435761 % 2 ** 32 or 1

    def uniform(self, a, b):
        self.s = (1103515245 * self.s + 12345) % 2 ** 31
        return a + (b - a) * self.s / 2 ** 31


def spa_char_mask(variant):
    return _coat(_mask_body(variant))


def soap_mask():
    def body(ids):
        gid = ids("foam")
        out = "<defs>%s</defs>" % radial(gid, [(0, "#FFFFFF", 0.97), (1, "#EAF6FA", 0.9)])
        out += path(ch.coat_path(), fill="url(#%s)" % gid)
        rnd = _Rand(7)
        for _ in range(150):
            x, y, r = rnd.uniform(-190, 190), rnd.uniform(-200, 280), rnd.uniform(6, 22)
            out += circle(x, y, r, fill="#FFFFFF", stroke="#BFDDE6", stroke_width=1.6, opacity=0.95)
            out += circle(x - r * 0.35, y - r * 0.35, r * 0.22, fill="#FFFFFF")
            if r > 16:
                out += path("M%s %s a%s %s 0 0 1 %s %s" % (f(x + r * 0.2), f(y + r * 0.75), f(r * 0.8), f(r * 0.8), f(r * 0.5), f(-r * 0.4)),
                            fill="none", stroke="#9ECBDB", stroke_width=1.4, opacity=0.8)
        return out
    return _coat(body)


def _sockets_clip(ids, rx=82, ry=60):
    """A clip of everything but the eye sockets, as an even-odd path."""
    cid = ids("sock")
    d = "M-400 -400 H400 V400 H-400 Z"
    for side in ("l", "r"):
        x, y = ch.POINTS["eye_" + side]
        y -= 6
        d += " M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 Z" % (f(x - rx), f(y), rx, ry, 2 * rx, rx, ry, -2 * rx)
    return cid, '<clipPath id="%s"><path clip-rule="evenodd" d="%s"/></clipPath>' % (cid, d)


def spa_mask_dirt(seed):
    """Warm, light mud smudges with a speckle, translucent (they draw over masks and pimples);
    they keep out of the eye sockets, so they never read as bruises."""
    def body(ids):
        gid = ids("dirt")
        out = "<defs>%s</defs>" % radial(gid, [(0, "#A8784C", 0.5), (0.55, "#B48658", 0.3), (1, "#BE9264", 0)])
        rnd = _Rand(seed * 31 + 5)
        # each layer dirties its own part of the face, so every washing visibly cleans
        regions = {0: [(-120, 120), (-150, 80), (-90, 160)],       # her right cheek (viewer's left)
                   1: [(120, 120), (150, 70), (90, 160)],          # the other cheek
                   2: [(-60, -150), (40, -160), (0, -120)],        # forehead
                   3: [(-176, -90), (176, -96), (140, 190)]}       # temples and jaw
        smudges = ""
        for cx, cy in regions[seed]:
            for _ in range(4):
                x, y = cx + rnd.uniform(-30, 30), cy + rnd.uniform(-22, 22)
                smudges += ellipse(x, y, rnd.uniform(22, 40), rnd.uniform(14, 26), fill="url(#%s)" % gid,
                                   transform="rotate(%s %s %s)" % (f(rnd.uniform(-40, 40)), f(x), f(y)))
            for _ in range(14):
                smudges += circle(cx + rnd.uniform(-42, 42), cy + rnd.uniform(-30, 30), rnd.uniform(1.2, 2.6),
                                  fill="#8A5A34" if rnd.uniform(0, 1) < 0.6 else "#C9A078", opacity=0.55)
        cid, clip = _sockets_clip(ids)
        return out + "<defs>%s</defs>" % clip + group(smudges, clip_path="url(#%s)" % cid)
    return _coat(body, lips=False)


# ---------------------------------------------------------------------------------------
# Small face layers: pimples, hint ring, stray brow hairs, water drops

def _pimple(canvas, r):
    ids = Ids("pm")
    gid = ids("p")
    c = canvas / 2
    defs = radial(gid, [(0, "#FFE2D8"), (0.35, "#E0707A"), (0.8, "#C0505C"), (1, "#B35A5A", 0)], cx=0.45, cy=0.4, r=0.55)
    body = circle(c, c, r, fill="url(#%s)" % gid)
    return _doc(canvas, canvas, body, defs)


def spa_pimpal1():
    # 8 px: this canvas is also the rubbing probe's box (times the tool's scale)
    return _pimple(8, 2.0)


def spa_pimpal2():
    return _pimple(16, 3.6)


def spa_pimpal3():
    # padded canvas: a wider catch box for the remover, same look
    return _pimple(16, 3.0)


def circle_png():
    ids = Ids("ci")
    s = 44
    gid = ids("g")
    defs = radial(gid, [(0, "#FFFFFF", 0), (0.7, "#FFFFFF", 0), (0.82, C("rani_pink"), 0.9), (0.9, "#FFFFFF", 0.95), (1, "#FFFFFF", 0)])
    body = circle(22, 22, 20, fill="url(#%s)" % gid) + circle(22, 22, 16.5, fill="none", stroke=C("rani_pink"), stroke_width=2.2)
    body += path(star4(36, 8, 5, 0.3), fill="#FFFFFF")
    return _doc(s, s, body, defs)


HAIRS = {  # curve per variant in a 14 x 22 canvas
    1: "M5 19 C6 13 7 8 10 3",
    2: "M9 19 C8 14 5 9 4 4",
    3: "M4 18 C7 15 9 10 9 4",
    4: "M7 19 C5 14 9 9 7 3",
}


def r_eye_hair(variant):
    w, h = 14, 22
    body = path(HAIRS[variant], fill="none", stroke="#2A1A14", stroke_width=1.6, stroke_linecap="round")
    body += path(HAIRS[variant], fill="none", stroke="#5A4034", stroke_width=0.5, stroke_linecap="round", opacity=0.6)
    return _doc(w, h, body)


def hv_sprywater():
    ids = Ids("hw")
    w, h = 8, 11
    gid = ids("d")
    defs = radial(gid, [(0, "#FFFFFF", 0.95), (0.5, "#CFEFFF", 0.8), (1, "#7CC4E8", 0.85)], cx=0.4, cy=0.6, r=0.6)
    body = path("M4 2.2 C5.2 4.4 6 5.8 6 7 A2 2 0 0 1 2 7 C2 5.8 2.8 4.4 4 2.2 Z", fill="url(#%s)" % gid)
    body += circle(3.4, 7, 0.6, fill="#FFFFFF")
    return _doc(w, h, body, defs)


# ---------------------------------------------------------------------------------------
# Eye pads (under-eye gel patches) and cucumber slices

PAD_A_PLACE = (222, 542)   # viewer's left eye, drawn turned -5 degrees
PAD_B_PLACE = (449, 496)
CUCUMBER_PLACES = ((228, 558), (443, 526))


def _pad_shape(cx, cy, mirror=False):
    """A crescent patch lying under an eye, about 96 x 38; the outer end sits a little higher."""
    pts = [(-50, -12), (-24, 2), (0, 7), (24, 3), (48, -8), (50, 2), (30, 24), (0, 31), (-30, 26), (-50, -2)]
    if mirror:
        pts = [(-x, y) for x, y in pts]
    return [(cx + x, cy + y) for x, y in pts]


def _pad_fragment(ids, pts):
    gid = ids("pad")
    defs = linear(gid, [(0, "#FCEAB0", 0.95), (0.6, "#F2C66A", 0.92), (1, "#E6A84C", 0.92)], 0, 0, 0, 1)
    out = "<defs>%s</defs>" % defs
    out += path(smooth(pts, tension=0.9), fill="url(#%s)" % gid, stroke="#C8902E", stroke_width=2)
    cx = sum(p[0] for p in pts) / len(pts)
    cy = sum(p[1] for p in pts) / len(pts)
    out += ellipse(cx - 8, cy + 6, 22, 4, fill="#FFFFFF", opacity=0.55)
    for k in range(5):
        out += circle(cx - 30 + k * 15, cy + 14 - abs(k - 2) * 3, 1.6, fill="#FFFFFF", opacity=0.7)
    return out


# The game rests pad A 16 px under its eye's centre and pad B 30 px under its own (her head
# tilts): pad B is drawn 14 px above its anchor so both pads sit alike against the eyes.
PAD_B_LIFT = 14.0


def _pad_target(place, rotation, mirror, lift=0.0):
    ids = Ids("pt")
    cx, cy = ch.from_design((place[0], place[1] + lift), POSE)
    pts = _pad_shape(cx, cy, mirror)
    size = cut.fit(cut.ellipse_points(cx, cy + 9, 52, 24, 36), place, 2.5, rotation, pose=POSE)
    return (cut.layer(_pad_fragment(ids, pts), place, 2.5, size, pose=POSE, rotation=rotation),) + size


def spa_right_eyeuse2():
    return _pad_target(PAD_A_PLACE, -5.0, False)


def spa_right_eyeuse():
    return _pad_target(PAD_B_PLACE, 0.0, True, lift=PAD_B_LIFT)


def spa_panel_left_eye():
    """The tray's pad at 1x, the same patch as the left target, untilted."""
    ids = Ids("pl")
    w, h = 112, 50
    pts = _pad_shape(w / 2, h / 2 - 9)
    return _doc(w, h, _pad_fragment(ids, pts))


def _cucumber(cx, cy, r, ids):
    sid, fid = ids("cs"), ids("cf")
    defs = (radial(fid, [(0, "#F4FBD8"), (0.55, "#D8EEA0"), (1, "#A9D46A")])
            + linear(sid, [(0, "#4E9A3A"), (1, "#2C6A24")], 0, 0, 1, 1))
    out = "<defs>%s</defs>" % defs
    out += circle(cx, cy, r, fill="url(#%s)" % sid, stroke="#24561E", stroke_width=max(1, r * 0.04))
    out += circle(cx, cy, r * 0.86, fill="#C6E48E")
    out += circle(cx, cy, r * 0.8, fill="url(#%s)" % fid)
    for i in range(3):
        a = i * 2 * math.pi / 3 - math.pi / 2
        out += ellipse(cx + r * 0.3 * math.cos(a), cy + r * 0.3 * math.sin(a), r * 0.2, r * 0.12, fill="#EEF8CC",
                       transform="rotate(%s %s %s)" % (f(math.degrees(a)), f(cx + r * 0.3 * math.cos(a)), f(cy + r * 0.3 * math.sin(a))))
        for k in (-1, 1):
            b = a + k * 0.35
            out += ellipse(cx + r * 0.34 * math.cos(b), cy + r * 0.34 * math.sin(b), r * 0.05, r * 0.03, fill="#F8FCE8")
    out += ellipse(cx - r * 0.3, cy - r * 0.42, r * 0.35, r * 0.14, fill="#FFFFFF", opacity=0.45,
                   transform="rotate(-30 %s %s)" % (f(cx - r * 0.3), f(cy - r * 0.42)))
    return out


def spa_use_cucumber1():
    # one image for both eyes: drawn round so the head's tilt does not matter; 2.5x -> 120 on screen
    ids = Ids("uc")
    s = 52
    return _doc(s, s, _cucumber(s / 2, s / 2, 23, ids))


def spa_panel_cucumber():
    ids = Ids("pc")
    s = 84     # 1.5x: the same 115 px slice on screen as the target
    return _doc(s, s, _cucumber(s / 2, s / 2, 38.5, ids))


def spa_plate_eyedut():
    ids = Ids("pe")
    w, h = 200, 96
    gid, rid = ids("g"), ids("r")
    defs = (radial(gid, [(0, "#FFFFFF"), (0.7, C("ivory")), (1, C("cream"))])
            + linear(rid, [(0, C("gold_light")), (1, C("gold_dark"))], 0, 0, 1, 1))
    body = ellipse(100, 54, 96, 36, fill="#000000", opacity=0.15)
    body += ellipse(100, 48, 96, 40, fill="url(#%s)" % rid)
    body += ellipse(100, 47, 88, 34, fill="url(#%s)" % gid, stroke=C("gold"), stroke_width=1.5)
    body += ellipse(100, 50, 62, 22, fill="none", stroke=C("peacock_teal"), stroke_width=2, opacity=0.5)
    for i in range(12):
        a = i * math.pi / 6
        body += circle(100 + 76 * math.cos(a), 48 + 29 * math.sin(a), 2.2, fill=C("peacock_teal"), opacity=0.6)
    return _doc(w, h, body, defs)


# ---------------------------------------------------------------------------------------
# Washing tools on the panel and in the hand

def _soap_bar(ids, cx, cy, w, h, colour="#F6A8C6"):
    gid = ids("soap")
    defs = linear(gid, [(0, style.tint(colour, 0.4)), (0.6, colour), (1, style.shade(colour, 0.85))], 0, 0, 0, 1)
    out = "<defs>%s</defs>" % defs
    out += rect(cx - w / 2, cy - h / 2 + 5, w, h, h * 0.38, fill=style.shade(colour, 0.75))
    out += rect(cx - w / 2, cy - h / 2, w, h - 4, h * 0.38, fill="url(#%s)" % gid, stroke=style.outline(colour), stroke_width=2)
    out += rect(cx - w * 0.32, cy - h * 0.2, w * 0.64, h * 0.34, h * 0.17, fill="none", stroke="#FFFFFF", stroke_width=2, opacity=0.7)
    out += path(star4(cx, cy - h * 0.03, h * 0.12, 0.3), fill="#FFFFFF", opacity=0.85)
    return out


def _dish(ids, cx, cy, w, h):
    gid = ids("dish")
    defs = linear(gid, [(0, "#E8FAF7"), (1, C("peacock_teal"))], 0, 0, 0, 1)
    out = "<defs>%s</defs>" % defs
    out += ellipse(cx, cy + 5, w / 2, h / 2, fill="#000000", opacity=0.15)
    out += path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(cx - w / 2), f(cy - h * 0.1), f(cx), f(cy + h * 0.9), f(cx + w / 2), f(cy - h * 0.1),
                                                       f(cx), f(cy + h * 0.15), f(cx - w / 2), f(cy - h * 0.1)),
                fill="url(#%s)" % gid, stroke=style.outline(C("peacock_teal")), stroke_width=2)
    out += ellipse(cx, cy - h * 0.08, w / 2 - 2, h * 0.2, fill="#D5F2EE", stroke=style.outline(C("peacock_teal")), stroke_width=1.5)
    return out


def soap_thumb(with_soap):
    ids = Ids("sth")
    w, h = 124, 92
    body = _dish(ids, 62, 60, 116, 44)
    if with_soap:
        body += _soap_bar(ids, 62, 40, 86, 48)
        body += circle(30, 24, 6, fill="#FFFFFF", stroke="#BFDDE6", stroke_width=1.2) + circle(96, 20, 4, fill="#FFFFFF", stroke="#BFDDE6", stroke_width=1)
    else:
        body += ellipse(62, 50, 30, 6, fill="#FFFFFF", opacity=0.6)
        for x, y, r in ((40, 48, 5), (52, 44, 4), (80, 47, 6)):
            body += circle(x, y, r, fill="#FFFFFF", stroke="#BFDDE6", stroke_width=1.2)
    return _doc(w, h, body)


def soap_use():
    # the game rubs with the point 2 right of and 20 above the canvas centre: the bar's middle
    ids = Ids("su")
    w, h = 112, 112
    cx, cy = w / 2 + 2, h / 2 - 20
    body = _soap_bar(ids, cx, cy, 100, 62)
    for x, y, r in ((cx - 44, cy - 22, 8), (cx - 30, cy - 27, 5), (cx + 40, cy - 24, 6), (cx + 30, cy + 34, 5), (cx - 20, cy + 40, 7)):
        body += circle(x, y, r, fill="#FFFFFF", stroke="#BFDDE6", stroke_width=1.2)
    return _doc(w, h, body)


def _brush(ids, mask_colour, tip, angle, length=128):
    """A flat mask brush whose bristle tip is at `tip`, handle running down at `angle` degrees."""
    tx, ty = tip
    hid = ids("hd")
    defs = linear(hid, [(0, "#D9A066"), (1, "#8B5A2B")], 0, 0, 1, 0)
    g = ('<defs>%s</defs>' % defs
         + path("M-13 4 L13 4 L10 30 L-10 30 Z", fill="#F4F0EA", stroke="#B8AFA6", stroke_width=1.5)
         + path("M-13 4 Q0 -8 13 4 L13 14 L-13 14 Z", fill=mask_colour, stroke=style.outline(mask_colour), stroke_width=1.5)
         + rect(-11, 30, 22, 16, 3, fill="#C9CED6", stroke="#8A9099", stroke_width=1.5)
         + rect(-8, 46, 16, length - 46, 8, fill="url(#%s)" % hid, stroke="#6B4320", stroke_width=1.5)
         + circle(0, length - 10, 3, fill="#6B4320"))
    return group(g, transform="translate(%s %s) rotate(%s)" % (f(tx), f(ty), f(angle)))


def spa_usebrush(variant):
    # bristle tip 2 right of and 50 above the canvas centre
    ids = Ids("ub")
    w, h = 64, 152
    body = _brush(ids, MASKS[variant][0], (w / 2 + 2, h / 2 - 50 - 4), 8)
    return _doc(w, h, body)


def spa_panel_brush(variant):
    ids = Ids("pbr")
    w, h = 96, 132
    body = _brush(ids, MASKS[variant][0], (26, 12), -28, 120)
    return _doc(w, h, body)


def spa_panel_mask(variant):
    ids = Ids("pm")
    base, light, dark = MASKS[variant]
    w, h = 124, 90
    gid, pid = ids("b"), ids("p")
    defs = (linear(gid, [(0, C("ivory")), (1, C("cream"))], 0, 0, 0, 1)
            + radial(pid, [(0, light), (1, base)], cx=0.4, cy=0.3))
    body = ellipse(62, 78, 54, 8, fill="#000000", opacity=0.15)
    body += path("M8 38 Q62 120 116 38 Z", fill="url(#%s)" % gid, stroke=style.outline(C("cream")), stroke_width=2)
    body += ellipse(62, 38, 54, 14, fill="url(#%s)" % pid, stroke=C("gold"), stroke_width=3)
    body += path("M40 34 q10 -10 22 -2 q12 8 22 -2", fill="none", stroke=dark, stroke_width=3, stroke_linecap="round", opacity=0.6)
    body += path("M20 56 Q62 70 104 56", fill="none", stroke=C("peacock_teal"), stroke_width=2.5, opacity=0.6)
    for x in (34, 62, 90):
        body += circle(x, 62 + (4 if x == 62 else 0), 2.5, fill=C("rani_pink"), opacity=0.6)
    return _doc(w, h, body, defs)


def _chrome_stops():
    return [(0, "#FFFFFF"), (0.45, "#D3DCE3"), (1, "#8896A4")]


def _shower(ids, head, end, r, k=0.76, depth=7, hole_tone="#4D7391"):
    """A hand shower: a round head seen a little from the side (so its rim has depth), a
    grid of water holes on its face, and a handle that flares into the head's back and ends
    in the hose nut at `end`."""
    hx, hy = head
    dx, dy = end[0] - hx, end[1] - hy
    length = math.hypot(dx, dy)
    theta = math.degrees(math.atan2(dy, dx))
    # light from the top left, expressed in the rotated frame of the drawing
    la = math.radians(45 - theta)
    lx, ly = 0.5 * math.cos(la), 0.5 * math.sin(la)
    lit = dict(x1=0.5 - lx, y1=0.5 - ly, x2=0.5 + lx, y2=0.5 + ly)
    face_g, back_g, plate_g, grip_g = ids("shf"), ids("shb"), ids("shp"), ids("shg")
    defs = (linear(face_g, _chrome_stops(), **lit)
            + linear(back_g, [(0, "#B9C4CE"), (1, "#6F7E8C")], **lit)
            + radial(plate_g, [(0, "#F4F8FB"), (0.7, "#DCE5EC"), (1, "#BCC9D4")], cx=0.42, cy=0.4, r=0.62)
            # across the handle: its left side (+y here) faces the light
            + linear(grip_g, [(0, "#7C8A98"), (0.45, "#D8E0E6"), (0.7, "#FFFFFF"), (1, "#A9B5C0")], 0, 0, 0, 1))
    line = "#66747F"
    rx, ry = r * k, r
    out = "<defs>%s</defs>" % defs
    # handle: wide where it meets the back of the head, a slim grip, a collar for the hose
    x0, neck = rx * 0.4, rx + depth
    nut = length - 5
    hw = max(5.5, r * 0.19)
    d = ("M{a} {b} C{c} {b} {e} {g} {h} {g} L{n} {gn} L{n} {pn} L{h} {p} C{e} {p} {c} {q} {a} {q} Z").format(
        a=f(x0), b=f(-r * 0.45), c=f(neck + 2), e=f(neck + 6), g=f(-hw), h=f(neck + 14), n=f(nut - 2),
        gn=f(-hw - 0.8), pn=f(hw + 0.8), p=f(hw), q=f(r * 0.45))
    g = path(d, fill="url(#%s)" % grip_g, stroke=line, stroke_width=1.8, stroke_linejoin="round")
    g += path("M%s %s L%s %s" % (f(neck + 8), f(hw * 0.4), f(nut - 5), f(hw * 0.45)), stroke="#FFFFFF", stroke_width=2,
              stroke_linecap="round", opacity=0.8)
    g += rect(nut - 3, -hw - 2, 9, 2 * hw + 4, 3, fill="url(#%s)" % grip_g, stroke=line, stroke_width=1.6)
    g += path("M%s %s V%s" % (f(nut + 1.5), f(-hw - 1), f(hw + 1)), stroke=line, stroke_width=1, opacity=0.7)
    # the back of the head shows as a crescent on the handle's side
    g += path("M0 %s L%s %s A%s %s 0 0 1 %s %s L0 %s Z" % (f(-ry), f(depth), f(-ry), f(rx), f(ry), f(depth), f(ry), f(ry)),
              fill="url(#%s)" % back_g, stroke=line, stroke_width=1.8, stroke_linejoin="round")
    # the face: a chrome rim round a pale plate of nozzles
    g += ellipse(0, 0, rx, ry, fill="url(#%s)" % face_g, stroke=line, stroke_width=1.8)
    g += ellipse(0, 0, rx * 0.8, ry * 0.8, fill="url(#%s)" % plate_g, stroke="#8E9CA9", stroke_width=1.2)
    step = r * 0.19
    hole = max(1.3, r * 0.052)
    reach = r * 0.66
    rows = int(reach / (step * 0.866)) + 1
    for j in range(-rows, rows + 1):
        yy = j * step * 0.866
        shift = step / 2 if j % 2 else 0.0
        cols = int(reach / step) + 2
        for i in range(-cols, cols + 1):
            xx = i * step + shift
            if xx * xx + yy * yy <= reach * reach:
                g += circle(xx * k, yy, hole, fill=hole_tone)
    # the rim's gleam, towards the light
    ga = math.radians(-135 - theta)
    a1, a2 = ga - 0.55, ga + 0.55
    g += path("M%s %s A%s %s 0 0 1 %s %s" % (f(rx * 0.9 * math.cos(a1)), f(ry * 0.9 * math.sin(a1)), f(rx * 0.9), f(ry * 0.9),
                                            f(rx * 0.9 * math.cos(a2)), f(ry * 0.9 * math.sin(a2))),
              fill="none", stroke="#FFFFFF", stroke_width=2.4, stroke_linecap="round", opacity=0.9)
    out += group(g, transform="translate(%s %s) rotate(%s)" % (f(hx), f(hy), f(theta)))
    return out


# The game hangs the pipe canvas 2 px right of the head's centre; its tube sits HOSE_X from
# that canvas's middle, and the handle's nut is drawn straight above the tube
HOSE_X = -1


def shower_use():
    # rose at (-20, +10) from the centre; the hose hangs from the handle's nut, straight below
    # the canvas centre (the pipe canvas's top is the head's centre)
    ids = Ids("shu")
    w, h = 120, 100
    cx, cy = w / 2, h / 2
    rose = (cx - 20, cy - 10)
    end = (cx + 2 + HOSE_X, cy + 40)
    body = _shower(ids, rose, end, 30)
    return _doc(w, h, body)


def shower_thumb():
    ids = Ids("sht")
    w, h = 120, 120
    hose = "M87 102 C89 112 66 114 48 108"
    body = path(hose, fill="none", stroke="#66747F", stroke_width=11, stroke_linecap="round")
    body += path(hose, fill="none", stroke="#C9D3DB", stroke_width=8, stroke_linecap="round")
    body += path(hose, fill="none", stroke="#8E9CA9", stroke_width=8, stroke_dasharray="1.5 3.5")
    body += _shower(ids, (50, 44), (86, 100), 35)
    for x, y in ((14, 84), (24, 98), (10, 104), (34, 90)):
        body += path("M%s %s c-3 5 -3 8 0 8 c3 0 3 -3 0 -8 Z" % (f(x), f(y)), fill="#8FD3F4", stroke="#4F9FCC", stroke_width=1)
    return _doc(w, h, body)


def shower_pipe():
    # hangs from the head: the canvas top is the head's centre, hidden under the head; the
    # tube shows from the handle's nut down
    ids = Ids("pp")
    w, h = 24, 700
    gid = ids("p")
    x = w / 2 + HOSE_X - 5
    top = 36
    defs = linear(gid, [(0, "#7E8C98"), (0.35, "#F2F5F8"), (0.7, "#B6C2CC"), (1, "#6E7C8A")], 0, 0, 1, 0)
    body = rect(x, top, 10, h - 2 - top, 5, fill="url(#%s)" % gid, stroke="#5E6C78", stroke_width=1.2)
    for y in range(top + 14, h - 4, 8):
        body += path("M%s %d H%s" % (f(x), y, f(x + 10)), stroke="#6E7C8A", stroke_width=1, opacity=0.6)
    body += rect(x - 1.5, top, 13, 12, 3, fill="url(#%s)" % gid, stroke="#5E6C78", stroke_width=1.2)
    return _doc(w, h, body, defs)


def _towel(ids, x, y, w, h, colour="#FFFFFF", stripe=None):
    stripe = stripe or C("peacock_teal")
    gid = ids("tw")
    defs = linear(gid, [(0, "#FFFFFF"), (1, "#E2EEF0")], 0, 0, 0, 1)
    out = "<defs>%s</defs>" % defs
    out += rect(x, y, w, h, 14, fill="url(#%s)" % gid, stroke="#A8C4C8", stroke_width=2)
    out += rect(x, y + h * 0.72, w, h * 0.1, 0, fill=stripe, opacity=0.85)
    out += rect(x, y + h * 0.86, w, h * 0.04, 0, fill=C("gold"), opacity=0.85)
    for i in range(5):
        out += path("M%s %s q6 4 12 0" % (f(x + 10 + i * (w - 30) / 4), f(y + h * 0.3)), fill="none", stroke="#C8DADC", stroke_width=2)
    return out


def spa_towel_thumb():
    ids = Ids("tt")
    w, h = 132, 96
    body = ellipse(66, 88, 58, 6, fill="#000000", opacity=0.15)
    body += _towel(ids, 10, 50, 112, 38, stripe=C("rani_pink"))
    body += _towel(ids, 14, 14, 104, 40)
    body += path(star4(110, 14, 8, 0.3), fill="#FFFFFF")
    return _doc(w, h, body)


def spa_towel_use():
    # rubbing point 60 above the canvas centre: the middle of the folded towel; the corner
    # hangs down to the fingertip at the canvas centre
    ids = Ids("tu")
    w, h = 124, 214
    cx, cy = w / 2, h / 2 - 60
    gid = ids("t")
    defs = linear(gid, [(0, "#FFFFFF"), (1, "#D6EAEB")], 0, 0, 1, 1)
    g = "<defs>%s</defs>" % defs
    g += rect(-50, -36, 100, 76, 14, fill="url(#%s)" % gid, stroke="#A0C0C4", stroke_width=2)
    g += rect(-49, 14, 98, 8, 0, fill=C("peacock_teal"), opacity=0.85)
    g += rect(-49, 25, 98, 3, 0, fill=C("gold"), opacity=0.9)
    g += path("M-44 -14 Q0 -22 44 -14", fill="none", stroke="#C4D8DA", stroke_width=2.5)
    for i in range(6):
        g += path("M%s -2 q5 4 10 0" % f(-38 + i * 13), fill="none", stroke="#C4D8DA", stroke_width=2)
    # the held corner
    g += path("M14 40 L44 40 Q40 76 22 96 Q12 74 14 40 Z", fill="#EAF4F4", stroke="#A0C0C4", stroke_width=2, stroke_linejoin="round")
    g += path(star4(36, -28, 7, 0.3), fill="#FFFFFF")
    body = group(g, transform="translate(%s %s) rotate(-8)" % (f(cx), f(cy)))
    return _doc(w, h, body)


def _steamer(ids, w, h, on):
    # the steam leaves the wide hood at 60 above the canvas centre. A squat round base with a
    # dial, a bent neck and a bell-shaped hood: a facial steamer, nothing like a spray bottle
    cx = w / 2
    ny = h / 2 - 60
    gid, hid = ids("st"), ids("sh")
    teal_line = style.outline(C("peacock_teal"))
    defs = (linear(gid, [(0, "#FFFFFF"), (0.5, C("spa_mint")), (1, C("peacock_teal"))], 0, 0, 1, 0)
            + linear(hid, [(0, "#FFFFFF"), (1, C("spa_aqua"))], 0, 0, 0, 1))
    out = "<defs>%s</defs>" % defs
    # base: a wide, low dome on a foot
    out += ellipse(cx, ny + 138, 40, 7, fill=style.shade(C("peacock_teal"), 0.2), opacity=0.5)
    out += path("M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z" % (
        f(cx - 40), f(ny + 134), f(cx - 42), f(ny + 96), f(cx - 20), f(ny + 86), f(cx), f(ny + 86),
        f(cx), f(ny + 86), f(cx + 20), f(ny + 86), f(cx + 42), f(ny + 96), f(cx + 40), f(ny + 134)),
        fill="url(#%s)" % gid, stroke=teal_line, stroke_width=2, stroke_linejoin="round")
    out += circle(cx, ny + 112, 10, fill="#FFFFFF", stroke=teal_line, stroke_width=2)
    out += path("M%s %s l5 -5" % (f(cx), f(ny + 112)), stroke=C("rani_pink") if on else "#9FB8BC", stroke_width=3,
                stroke_linecap="round")
    # the neck: a soft bent tube up to the hood
    out += path("M%s %s C%s %s %s %s %s %s" % (f(cx), f(ny + 88), f(cx + 2), f(ny + 60), f(cx + 22), f(ny + 52), f(cx + 6), f(ny + 26)),
                fill="none", stroke=teal_line, stroke_width=11, stroke_linecap="round")
    out += path("M%s %s C%s %s %s %s %s %s" % (f(cx), f(ny + 88), f(cx + 2), f(ny + 60), f(cx + 22), f(ny + 52), f(cx + 6), f(ny + 26)),
                fill="none", stroke=C("spa_mint"), stroke_width=7, stroke_linecap="round")
    # the hood, open upwards, wider than the base of the neck
    out += path("M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z" % (
        f(cx - 30), f(ny), f(cx - 22), f(ny + 14), f(cx - 10), f(ny + 24), f(cx - 2), f(ny + 28),
        f(cx + 10), f(ny + 28), f(cx + 18), f(ny + 24), f(cx + 30), f(ny + 14), f(cx + 38), f(ny)),
        fill="url(#%s)" % hid, stroke=teal_line, stroke_width=2, stroke_linejoin="round")
    out += ellipse(cx + 4, ny, 34, 6, fill=C("spa_aqua") if not on else "#FFFFFF", stroke=teal_line, stroke_width=2)
    if on:
        for k, dx in enumerate((-12, 4, 18)):
            out += path("M%s %s q-5 -4 0 -8 q5 -4 0 -8" % (f(cx + dx), f(ny - 4 - k)), fill="none", stroke="#FFFFFF",
                        stroke_width=3.5, stroke_linecap="round", opacity=0.9)
    return out


def spa_steamer_thumb():
    ids = Ids("sth")
    return _doc(92, 176, _steamer(ids, 92, 176, False))


def spa_steamer_use():
    ids = Ids("stu")
    return _doc(92, 176, _steamer(ids, 92, 176, True))


# ---------------------------------------------------------------------------------------
# Tweezers and the pimple remover

def _tweezers(ids, w, h, opening):
    # tip at (-78, +60) from the canvas centre; tail down to the right. Two flat blades that
    # taper to fine tips and meet in a rounded joint, so the V of an open pair reads at a glance
    cx, cy = w / 2, h / 2
    tip = (cx - 78, cy - 60)
    tail = (cx + 70, cy + 56)
    ang = math.degrees(math.atan2(tail[1] - tip[1], tail[0] - tip[0]))
    ln = math.hypot(tail[0] - tip[0], tail[1] - tip[1])
    gid = ids("tz")
    defs = linear(gid, [(0, "#FFFFFF"), (0.5, "#C7CDD4"), (1, "#8A949E")], 0, 0, 0, 1)
    out = "<defs>%s</defs>" % defs
    line = "#6E7882"
    joint = ln - 12
    spread = math.degrees(math.atan2(0.2 + opening * 0.8, joint))
    g = ""
    for side in (-1, 1):
        s = side
        # outer edge widens from the tip to the grip, then runs on to the joint
        blade = ("M1 %s L%s %s C%s %s %s %s %s %s L%s %s L%s %s Z" % (
            f(s * 0.7), f(ln * 0.18), f(s * 4), f(ln * 0.3), f(s * 7), f(ln * 0.4), f(s * 7.5), f(ln * 0.5), f(s * 7.5),
            f(ln - 4), f(s * 7.5), f(ln - 4), f(s * 0.6)))
        b = path(blade, fill="url(#%s)" % gid, stroke=line, stroke_width=1.5, stroke_linejoin="round")
        b += rect(ln * 0.42, s * 4.2 - 1.8, ln * 0.28, 3.6, 1.8, fill=C("rani_pink"))
        for k in range(5):
            x = ln * 0.45 + k * ln * 0.055
            b += path("M%s %s v3" % (f(x), f(s * 4.2 - 1.5)), stroke="#A8125E", stroke_width=1, opacity=0.7)
        g += group(b, transform="rotate(%s %s 0)" % (f(-s * spread), f(joint)))
    # the joint: both blades folded from one strip
    g += path("M%s -7.5 L%s -7.5 A7.5 7.5 0 0 1 %s 7.5 L%s 7.5 Z" % (f(ln - 6), f(ln - 4), f(ln - 4), f(ln - 6)),
              fill="#AEB7C0", stroke=line, stroke_width=1.5, stroke_linejoin="round")
    g += path("M%s -4 A4 4 0 0 1 %s 4" % (f(ln - 4), f(ln - 4)), fill="none", stroke="#FFFFFF", stroke_width=1.2, opacity=0.7)
    out += group(g, transform="translate(%s %s) rotate(%s)" % (f(tip[0]), f(tip[1]), f(ang)))
    return out


def spa_twizzer(opening):
    ids = Ids("tw")
    w, h = 172, 140
    return _doc(w, h, _tweezers(ids, w, h, opening))


def _extractor(ids, w, h):
    # the loop tip at (-94, +3) from the centre when unrotated (the game turns it 20 degrees):
    # a little wire loop on a short neck and a chunky, rounded pastel handle, so it reads as a
    # gentle beauty tool rather than anything with a point
    cx, cy = w / 2, h / 2
    tx, ty = cx - 94, cy - 3
    mid = ids("ex")
    hid = ids("hd")
    defs = (linear(mid, [(0, "#FFFFFF"), (0.5, "#C7CDD4"), (1, "#8A949E")], 0, 0, 0, 1)
            + linear(hid, [(0, style.tint(C("violet"), 0.75)), (0.55, style.tint(C("violet"), 0.55)),
                           (1, style.tint(C("violet"), 0.3))], 0, 0, 0, 1))
    out = "<defs>%s</defs>" % defs
    out += ellipse(tx, ty, 4.4, 4.4, fill="none", stroke="#6E7882", stroke_width=2.4)
    out += path("M%s %s C%s %s %s %s %s %s" % (f(tx + 5), f(ty), f(tx + 18), f(ty - 1), f(tx + 26), f(ty + 3), f(tx + 40), f(ty + 3)),
                fill="none", stroke="url(#%s)" % mid, stroke_width=4, stroke_linecap="round")
    out += path("M%s %s C%s %s %s %s %s %s" % (f(tx + 5), f(ty), f(tx + 18), f(ty - 1), f(tx + 26), f(ty + 3), f(tx + 40), f(ty + 3)),
                fill="none", stroke="#6E7882", stroke_width=1, stroke_linecap="round", opacity=0.6)
    # a soft collar, then the handle: 40 px thick, swelling in the middle, rounded at the end
    out += rect(tx + 38, ty - 6, 14, 18, 5, fill=C("gold_light"), stroke=C("gold_dark"), stroke_width=1.5)
    handle = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        f(tx + 50), f(ty - 12), f(tx + 90), f(ty - 22), f(tx + 150), f(ty - 21), f(tx + 176), f(ty - 12),
        f(tx + 196), f(ty - 4), f(tx + 196), f(ty + 14), f(tx + 176), f(ty + 20),
        f(tx + 150), f(ty + 27), f(tx + 90), f(ty + 28), f(tx + 50), f(ty + 16))
    out += path(handle, fill="url(#%s)" % hid, stroke=style.outline(style.tint(C("violet"), 0.4)), stroke_width=2,
                stroke_linejoin="round")
    out += ellipse(tx + 118, ty - 10, 48, 5, fill="#FFFFFF", opacity=0.55)
    for k in range(3):
        out += circle(tx + 96 + k * 22, ty + 9, 4.5, fill=C("rani_pink"), opacity=0.35 + 0.15 * k)
    out += path(star4(tx + 176, ty + 3, 6, 0.3), fill="#FFFFFF", opacity=0.9)
    return out


EXTRACTOR_SIZE = (204, 58)


def pimple_use():
    ids = Ids("pu")
    w, h = EXTRACTOR_SIZE
    return _doc(w, h, _extractor(ids, w, h))


def pimpl_thumb():
    ids = Ids("pt")
    w, h = EXTRACTOR_SIZE
    return _doc(w, h, _extractor(ids, w, h))


# ---------------------------------------------------------------------------------------
# Clock shown while the pads rest

def clock():
    # the hub sits 10 px below the canvas centre, where the hand turns
    ids = Ids("ck")
    w, h = 124, 144
    cx, cy = w / 2, h / 2 + 10
    gid, fid = ids("c"), ids("f")
    defs = (linear(gid, [(0, style.tint(C("rani_pink"), 0.3)), (1, style.shade(C("rani_pink"), 0.8))], 0, 0, 1, 1)
            + radial(fid, [(0, "#FFFFFF"), (1, C("ivory"))]))
    body = ""
    for side in (-1, 1):
        body += path("M%s %s a22 22 0 0 1 %s %s Z" % (f(cx + side * 24), f(cy - 50), f(side * 30), f(20)), fill=C("gold"),
                     stroke=C("gold_dark"), stroke_width=2, transform="rotate(%s %s %s)" % (side * 8, f(cx), f(cy)))
        body += path("M%s %s l%s 14" % (f(cx + side * 30), f(cy + 42), f(side * 10)), stroke=C("gold_dark"), stroke_width=6, stroke_linecap="round")
    body += circle(cx, cy, 50, fill="url(#%s)" % gid, stroke=style.outline(C("rani_pink")), stroke_width=2)
    body += circle(cx, cy, 41, fill="url(#%s)" % fid, stroke=C("gold"), stroke_width=2)
    for i in range(12):
        a = math.radians(i * 30)
        r0 = 33 if i % 3 else 29
        body += path("M%s %s L%s %s" % (f(cx + r0 * math.sin(a)), f(cy - r0 * math.cos(a)), f(cx + 37 * math.sin(a)), f(cy - 37 * math.cos(a))),
                     stroke=C("maroon"), stroke_width=2.5 if i % 3 == 0 else 1.5, stroke_linecap="round")
    body += circle(cx, cy - 58, 6, fill=C("gold"), stroke=C("gold_dark"), stroke_width=2)
    body += circle(cx, cy, 4, fill=C("maroon"))
    return _doc(w, h, body, defs)


def clock_kato():
    # the pivot is the canvas centre; the lower half is padding so the hand turns about it
    w, h = 18, 84
    cx, cy = w / 2, h / 2
    body = path("M%s %s L%s %s" % (f(cx), f(cy + 6), f(cx), f(cy - 34)), stroke=C("maroon"), stroke_width=3.5, stroke_linecap="round")
    body += path("M%s %s l-5 9 h10 Z" % (f(cx), f(cy - 38)), fill=C("maroon"))
    body += circle(cx, cy, 4.5, fill=C("gold"), stroke=C("gold_dark"), stroke_width=1.5)
    return _doc(w, h, body)


IMAGES = [
    ("Spa_BG.jpg", spa_bg),
    ("Charecters_Spa.png", charecters_spa),
    ("Open_Eye.png", open_eye),
    ("Close_eye.png", close_eye),
    ("Spa_Char_Mask1.png", lambda: spa_char_mask(1)),
    ("Spa_Char_Mask2.png", lambda: spa_char_mask(2)),
    ("Spa_Char_Mask3.png", lambda: spa_char_mask(3)),
    ("Soap_Mask.png", soap_mask),
    ("SpaMask_Dirt.png", lambda: spa_mask_dirt(0)),
    ("SpaMask_Dirt1.png", lambda: spa_mask_dirt(1)),
    ("SpaMask_Dirt2.png", lambda: spa_mask_dirt(2)),
    ("SpaMask_Dirt3.png", lambda: spa_mask_dirt(3)),
    ("Spa_pimpal1.png", spa_pimpal1),
    ("Spa_pimpal2.png", spa_pimpal2),
    ("Spa_pimpal3.png", spa_pimpal3),
    ("Circle.png", circle_png),
    ("R_eye_Hair_1.png", lambda: r_eye_hair(1)),
    ("R_eye_Hair_2.png", lambda: r_eye_hair(2)),
    ("R_eye_Hair_3.png", lambda: r_eye_hair(3)),
    ("R_eye_Hair_4.png", lambda: r_eye_hair(4)),
    ("HV_sprywater.png", hv_sprywater),
    ("Spa_Right_eyeUse2.png", spa_right_eyeuse2),
    ("Spa_Right_eyeUse.png", spa_right_eyeuse),
    ("Spa_panel_Left_eye.png", spa_panel_left_eye),
    ("Spa_use_cucumber1.png", spa_use_cucumber1),
    ("Spa_Panel_cucumber.png", spa_panel_cucumber),
    ("Spa_Plate_EyeDut.png", spa_plate_eyedut),
    ("Soap_Thumb1.png", lambda: soap_thumb(True)),
    ("Soap_Thumb2.png", lambda: soap_thumb(False)),
    ("SoapUse.png", soap_use),
    ("Spa_UseBrush1.png", lambda: spa_usebrush(1)),
    ("Spa_UseBrush2.png", lambda: spa_usebrush(2)),
    ("Spa_UseBrush3.png", lambda: spa_usebrush(3)),
    ("Spa_Panel_Brush1.png", lambda: spa_panel_brush(1)),
    ("Spa_Panel_Brush2.png", lambda: spa_panel_brush(2)),
    ("Spa_Panel_Brush3.png", lambda: spa_panel_brush(3)),
    ("Spa_Panel_Mask1.png", lambda: spa_panel_mask(1)),
    ("Spa_Panel_Mask2.png", lambda: spa_panel_mask(2)),
    ("Spa_Panel_Mask3.png", lambda: spa_panel_mask(3)),
    ("Shower_Thumb.png", shower_thumb),
    ("ShowerUse.png", shower_use),
    ("ShowerPipe.png", shower_pipe),
    ("Spa_Towel_Thumb.png", spa_towel_thumb),
    ("Spa_Towel_Use.png", spa_towel_use),
    ("Spa_SteamerThumb.png", spa_steamer_thumb),
    ("Spa_SteamerUse.png", spa_steamer_use),
    ("Spa_Twizzer_Thumb.png", lambda: spa_twizzer(6)),
    ("Spa_Twizzer_use1.png", lambda: spa_twizzer(0)),
    ("Spa_Twizzer_use2.png", lambda: spa_twizzer(6)),
    ("Pimple_Use.png", pimple_use),
    ("Pimpl_Thumb.png", pimpl_thumb),
    ("Clock.png", clock),
    ("Clock_Kato.png", clock_kato),
]
