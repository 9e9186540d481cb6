"""Spa station images: the bride at the spa, the layers cut from her, the tools and the panel.

Places and scales are the ones the spa screen draws each sprite at; tool canvases are laid
out around the point the game rubs with (the probe offset from the canvas centre).
"""

from artkit import character as ch, content, cut, decor, style
from artkit.images import image
from artkit.svg import Ids, path, circle, ellipse, rect, group, linear, radial, smooth, f

from spa_kit import C, FACE_PLACE, FIGURE_PLACE, FIGURE_SIZE, MASKS, POSE, H, W, Rand, doc
# the pads' and slices' places are read through this module by tools/build_images.py
from spa_face_bits import (  # noqa: F401
    CUCUMBER_PLACES, PAD_A_PLACE, PAD_B_PLACE, circle_png, hv_sprywater, r_eye_hair,
    spa_panel_cucumber, spa_panel_left_eye, spa_pimpal1, spa_pimpal2, spa_pimpal3,
    spa_plate_eyedut, spa_right_eyeuse, spa_right_eyeuse2, spa_use_cucumber1)
from spa_washing import (
    shower_pipe, shower_thumb, shower_use, soap_thumb, soap_use, spa_panel_brush,
    spa_panel_mask, spa_steamer_thumb, spa_steamer_use, spa_towel_thumb, spa_towel_use,
    spa_usebrush)
from spa_tools import clock, clock_kato, pimpl_thumb, pimple_use, spa_twizzer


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
    return doc(W, H, body, defs)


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
        rnd = Rand(variant * 97)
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


def spa_char_mask(variant):
    return _coat(_mask_body(variant))


def soap_mask():
    def body(ids):
        gid = ids("foam")
        out = "<defs>%s</defs>" % radial(gid, [(0, "#FFFFFF", 0.97), (1, "#EAF6FA", 0.9)])
        out += path(ch.coat_path(), fill="url(#%s)" % gid)
        rnd = Rand(7)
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
        rnd = Rand(seed * 31 + 5)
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


# The masks' variants (panel thumbnail, brushes, the coat on her) are the catalogue's mask family.
MASK = content.family("mask")

IMAGES = [
    image("Spa_BG.jpg", spa_bg),
    image("Charecters_Spa.png", charecters_spa),
    image("Open_Eye.png", open_eye),
    image("Close_eye.png", close_eye),
    *(image(content.file_name(MASK['worn'], n), spa_char_mask, n) for n in content.numbers(MASK)),
    image("Soap_Mask.png", soap_mask),
    image("SpaMask_Dirt.png", spa_mask_dirt, 0),
    image("SpaMask_Dirt1.png", spa_mask_dirt, 1),
    image("SpaMask_Dirt2.png", spa_mask_dirt, 2),
    image("SpaMask_Dirt3.png", spa_mask_dirt, 3),
    image("Spa_pimpal1.png", spa_pimpal1),
    image("Spa_pimpal2.png", spa_pimpal2),
    image("Spa_pimpal3.png", spa_pimpal3),
    image("Circle.png", circle_png),
    image("R_eye_Hair_1.png", r_eye_hair, 1),
    image("R_eye_Hair_2.png", r_eye_hair, 2),
    image("R_eye_Hair_3.png", r_eye_hair, 3),
    image("R_eye_Hair_4.png", r_eye_hair, 4),
    image("HV_sprywater.png", hv_sprywater),
    image("Spa_Right_eyeUse2.png", spa_right_eyeuse2),
    image("Spa_Right_eyeUse.png", spa_right_eyeuse),
    image("Spa_panel_Left_eye.png", spa_panel_left_eye),
    image("Spa_use_cucumber1.png", spa_use_cucumber1),
    image("Spa_Panel_cucumber.png", spa_panel_cucumber),
    image("Spa_Plate_EyeDut.png", spa_plate_eyedut),
    image("Soap_Thumb1.png", soap_thumb, True),
    image("Soap_Thumb2.png", soap_thumb, False),
    image("SoapUse.png", soap_use),
    *(image(content.file_name(MASK['in_hand'], n), spa_usebrush, n) for n in content.numbers(MASK)),
    *(image(content.file_name(MASK['brush'], n), spa_panel_brush, n) for n in content.numbers(MASK)),
    *(image(content.file_name(MASK['thumb'], n), spa_panel_mask, n) for n in content.numbers(MASK)),
    image("Shower_Thumb.png", shower_thumb),
    image("ShowerUse.png", shower_use),
    image("ShowerPipe.png", shower_pipe),
    image("Spa_Towel_Thumb.png", spa_towel_thumb),
    image("Spa_Towel_Use.png", spa_towel_use),
    image("Spa_SteamerThumb.png", spa_steamer_thumb),
    image("Spa_SteamerUse.png", spa_steamer_use),
    image("Spa_Twizzer_Thumb.png", spa_twizzer, 6),
    image("Spa_Twizzer_use1.png", spa_twizzer, 0),
    image("Spa_Twizzer_use2.png", spa_twizzer, 6),
    image("Pimple_Use.png", pimple_use),
    image("Pimpl_Thumb.png", pimpl_thumb),
    image("Clock.png", clock),
    image("Clock_Kato.png", clock_kato),
]
