"""Her face in figure units: outline, the coat area, ears, nose, lips, brows, cheeks, and the
whole head without eyes."""

from . import style
from .svg import f, path, ellipse, smooth, linear, radial
from .figure import POINTS, SKIN, SKIN_LIGHT, SKIN_LINE, SKIN_SHADOW, _mirror, _p
from .character_eyes import _eye_socket


_FACE_RIGHT = [(0, -216), (92, -208), (156, -170), (186, -104), (196, -30), (195, 40), (187, 106),
               (168, 172), (130, 226), (78, 262), (0, 279)]


_COAT_RIGHT = [(0, -198), (80, -192), (146, -162), (172, -112), (178, -40), (188, 30), (186, 100), (164, 170),
               (124, 226), (66, 260), (0, 272)]


def coat_outline_points():
    """Points along the coat's outline (for fitting a canvas around it)."""
    return _COAT_RIGHT + _mirror(_COAT_RIGHT[-2:0:-1])


def coat_path():
    """The face skin a coat (mask, foam, dirt) may cover: inside the outline, under the fringe
    and the spa headband, ears excluded."""
    return smooth(_COAT_RIGHT + _mirror(_COAT_RIGHT[-2:0:-1]))


def face_path():
    pts = _FACE_RIGHT + _mirror(_FACE_RIGHT[-2:0:-1])
    return smooth(pts)


def _skin_grad(ids, base=SKIN):
    gid = ids("skin")
    return gid, radial(gid, [(0, style.tint(base, 0.18)), (0.55, base), (1, style.shade(base, 0.9))],
                       cx=0.38, cy=0.36, r=0.75)


def ear(ids, side):
    sx = -1 if side == "l" else 1
    pts = [(186, -14), (206, -22), (220, 0), (218, 40), (208, 72), (196, 86), (184, 70)]
    pts = [(sx * x, y) for x, y in pts]
    gid, g = _skin_grad(ids)
    inner = [(sx * x, y) for x, y in [(194, 2), (206, 6), (208, 34), (200, 56)]]
    return ("<defs>%s</defs>" % g
            + path(smooth(pts), fill="url(#%s)" % gid, stroke=SKIN_LINE, stroke_width=2, stroke_linejoin="round")
            + path(smooth(inner, close=False), fill="none", stroke=SKIN_SHADOW, stroke_width=3,
                   stroke_linecap="round", opacity=0.7))


def nose(ids):
    # light from the top left: the bridge's shadow falls on the viewer's right
    sid = ids("nose")
    bridge = ("<defs>%s</defs>" % radial(sid, [(0, SKIN_SHADOW, 0.5), (1, SKIN_SHADOW, 0)])
              + ellipse(22, 70, 14, 30, fill="url(#%s)" % sid))
    tip = ellipse(2, 96, 19, 9, fill=SKIN_SHADOW, opacity=0.14)
    # the light on the tip fades out on every side: a hard-edged spot reads as a dot on her nose
    hid = ids("nosehl")
    hl = ("<defs>%s</defs>" % radial(hid, [(0, SKIN_LIGHT, 0.55), (1, SKIN_LIGHT, 0)])
          + ellipse(-4, 84, 9, 8, fill="url(#%s)" % hid))
    nos = (path("M-26 96 C-24 104 -16 106 -10 102", fill="none", stroke=SKIN_LINE, stroke_width=2.4, stroke_linecap="round")
           + path("M26 96 C24 104 16 106 10 102", fill="none", stroke=SKIN_LINE, stroke_width=2.4, stroke_linecap="round")
           + ellipse(-13, 101, 4.5, 2.5, fill=SKIN_LINE, opacity=0.55) + ellipse(13, 101, 4.5, 2.5, fill=SKIN_LINE, opacity=0.55))
    return bridge + tip + hl + nos


def lips_path():
    """Both lips as one closed shape (for lipstick layers)."""
    return ("M-60 177 C-44 169 -26 157 -13 161 C-6 162 -3 167 0 168 C3 167 6 162 13 161 "
            "C26 157 44 169 60 177 C44 198 24 210 0 210 C-24 210 -44 198 -60 177 Z")


def mouth_path():
    """The line between the lips."""
    return "M-60 177 C-36 186 -16 188 0 187 C16 188 36 186 60 177"


def lips(ids, colour=None, gloss=0.5):
    colour = colour or _p("lips")
    gid = ids("lip")
    g = linear(gid, [(0, style.shade(colour, 0.92)), (0.5, colour), (1, style.tint(colour, 0.12))], 0, 0, 0, 1)
    body = path(lips_path(), fill="url(#%s)" % gid, stroke=style.outline(colour), stroke_width=1.6, stroke_linejoin="round")
    line = path(mouth_path(), fill="none", stroke=style.shade(colour, 0.55), stroke_width=2.4, stroke_linecap="round")
    shine = ellipse(-16, 198, 15, 4.5, fill="#FFFFFF", opacity=min(1.0, 0.7 * gloss)) + ellipse(18, 197, 8, 3, fill="#FFFFFF", opacity=min(1.0, 0.5 * gloss))
    dimples = (path("M-68 170 C-64 175 -63 179 -65 183", fill="none", stroke=SKIN_SHADOW, stroke_width=2, stroke_linecap="round", opacity=0.6)
               + path("M68 170 C64 175 63 179 65 183", fill="none", stroke=SKIN_SHADOW, stroke_width=2, stroke_linecap="round", opacity=0.6))
    return "<defs>%s</defs>" % g + body + line + shine + dimples


def brows(ids, colour=None, thickness=1.0, arch=1.0):
    colour = colour or "#3B2417"
    out = ""
    for side, o in (("l", -1), ("r", 1)):
        ix, iy = POINTS["brow_inner_" + side]
        ox, oy = POINTS["brow_outer_" + side]
        t = thickness
        peak_y = -100 - 6 * (arch - 1)
        pts = [(ix + o * 2, iy - 8 * t), (o * 100, peak_y - 5 * t), (ox, oy - 1.5 * t), (ox - o * 4, oy + 1.5 * t),
               (o * 100, peak_y + 6 * t), (ix + o * 4, iy + 7 * t), (ix - o * 2, iy)]
        out += path(smooth(pts, tension=0.85), fill=colour, stroke=style.shade(colour, 0.8), stroke_width=1, stroke_linejoin="round")
        # a few hair strokes soften the inner end
        for k in range(3):
            x0 = ix + o * (6 + k * 8)
            out += path("M%s %s l%s %s" % (f(x0), f(iy + 5 * t), f(o * 6), f(-12 * t)), stroke=style.tint(colour, 0.15),
                        stroke_width=1.6, stroke_linecap="round", opacity=0.7)
    return out


def cheeks(ids, colour=None, strength=0.45):
    colour = colour or "#E07A7A"
    gid = ids("cheek")
    g = radial(gid, [(0, colour, strength), (1, colour, 0)])
    return "<defs>%s</defs>" % g + "".join(ellipse(POINTS["cheek_" + s][0], POINTS["cheek_" + s][1], 46, 30, fill="url(#%s)" % gid)
                                           for s in ("l", "r"))


def head(ids, brow=True, mouth=True, blush=True, sockets=True, skin=SKIN, lip_colour=None):
    """Ears, face and features without eyes (eye layers go on top)."""
    gid, g = _skin_grad(ids, skin)
    shadow_id = ids("jaw")
    sg = linear(shadow_id, [(0, SKIN_SHADOW, 0), (1, SKIN_SHADOW, 0.35)], 0, 0, 1, 0)
    out = ear(ids, "l") + ear(ids, "r")
    out += "<defs>%s%s</defs>" % (g, sg)
    out += path(face_path(), fill="url(#%s)" % gid, stroke=SKIN_LINE, stroke_width=2, stroke_linejoin="round")
    # shadow side away from the light (top left): the viewer's right cheek and jaw
    out += path(smooth([(120, -160), (190, -40), (178, 118), (118, 242), (64, 280), (120, 120), (150, -20)]),
                fill="url(#%s)" % shadow_id, opacity=0.6)
    fid = ids("fh")
    out += "<defs>%s</defs>" % radial(fid, [(0, "#FFFFFF", 0.16), (1, "#FFFFFF", 0)])
    out += ellipse(-60, -120, 80, 50, fill="url(#%s)" % fid)
    if sockets:
        out += _eye_socket(ids, "l") + _eye_socket(ids, "r")
    out += nose(ids)
    if blush:
        out += cheeks(ids)
    if mouth:
        out += lips(ids, lip_colour)
    if brow:
        out += brows(ids)
    return out
