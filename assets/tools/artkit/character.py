"""The bride, drawn once.

Figure units: origin halfway between her eyes, x to the viewer's right, y DOWN (as in SVG),
1 unit = 1 design pixel on the spa screen, where her face is largest. Every screen shows the
same drawing under a pose (place, uniform scale, head tilt); every layer that sits on her is
cut from these functions with artkit.cut, so layers line up by construction.

Stable API (the station generators rely on it; extend, do not rename):
    POINTS                   key points in figure units (see the table below)
    POSES                    {"spa", "makeup", "dressup", "menu"} -> Pose of the head;
                             "<screen>_body": the upright body under it (meets at the neck)
    upright(pose, at)        an untilted pose agreeing with `pose` at a key point
    to_design(pt, pose)      a figure point -> design point (y up) on that screen
    from_design(pt, pose)    the inverse
    point(name, pose)        to_design(POINTS[name], pose)
    FACE_BOX, HEAD_BOX, BODY_BOX   (x0, y0, x1, y1) boxes in figure units
    Drawing functions returning SVG fragments in figure units; each takes an Ids:
      head(ids, ...)         ears, face skin, nose, mouth, cheeks, brows (no eyes)
      eyes_open(ids, ...)    both eyes open: whites, irises, lashes
      eyes_closed(ids)       both eyes closed: lids and lash curves over the openings
      eye_opening(side)      path data of one eye opening ("l" / "r"), to clip irises etc.
      lash_line(side)        the upper lash line's Bezier points (the opening's upper edge)
      iris(ids, colour, side)  one iris with pupil and glints (clip it to eye_opening)
      lashes(ids, side, length, volume, colour)
      brows(ids, colour, thickness, arch)
      lips(ids, colour, gloss)  and mouth_path() / lips_path()
      face_path()            path data of the face outline (ears excluded)
      coat_path()            the part of the face a mask or foam may cover (under the hair)
      neck_shoulders(ids, skin)  neck, collarbones and shoulders
      body(ids)              the full figure's skin (arms, hands, feet) for whole-body screens
      hair_back(ids, style), hair_front(ids, style)   styles: "open", "spa", "bun"
      hair_outline(style)    the back hair's outline points
"""
import math

from . import style
from .svg import f, path, ellipse, circle, group, smooth, linear, radial

# ---------------------------------------------------------------------------------------
# Geometry

POINTS = {
    "eye_mid": (0.0, 0.0),
    "eye_l": (-108.0, 0.0), "eye_r": (108.0, 0.0),          # eye centres (viewer's left/right)
    "iris_l": (-108.0, 2.0), "iris_r": (108.0, 2.0),
    "brow_l": (-96.0, -88.0), "brow_r": (96.0, -88.0),       # brow centres
    "brow_inner_l": (-42.0, -78.0), "brow_inner_r": (42.0, -78.0),
    "brow_outer_l": (-152.0, -82.0), "brow_outer_r": (152.0, -82.0),
    "lash_outer_l": (-160.0, -12.0), "lash_outer_r": (160.0, -12.0),
    "nose_tip": (0.0, 96.0), "nostril_l": (-20.0, 102.0), "nostril_r": (20.0, 102.0),
    "lips": (0.0, 184.0), "mouth_l": (-60.0, 177.0), "mouth_r": (60.0, 177.0),
    "cheek_l": (-122.0, 92.0), "cheek_r": (122.0, 92.0),
    "forehead": (0.0, -140.0), "bindi": (0.0, -112.0), "hairline": (0.0, -212.0),
    "parting": (14.0, -300.0),
    "ear_l": (-200.0, 30.0), "ear_r": (200.0, 30.0),          # ear centres
    "earlobe_l": (-196.0, 78.0), "earlobe_r": (196.0, 78.0),  # where earrings hang
    "chin": (0.0, 280.0), "face_centre": (0.0, 40.0),
    "neck": (0.0, 360.0), "neck_base": (0.0, 440.0),
    "shoulder_l": (-300.0, 520.0), "shoulder_r": (300.0, 520.0),
    "chest": (0.0, 640.0), "waist": (0.0, 1000.0), "hips": (0.0, 1180.0),
    "knee_l": (-90.0, 1750.0), "knee_r": (90.0, 1750.0),
    "foot_l": (-90.0, 2420.0), "foot_r": (90.0, 2420.0),
    "hand_l": (-330.0, 1220.0), "hand_r": (330.0, 1220.0),
}

EYE_HALF_W = 55.0
EYE_UP = 35.0      # height of the upper lid's arch above the eye centre
EYE_DOWN = 24.0    # depth of the lower lid below it
IRIS_R = 25.0

FACE_BOX = (-198.0, -218.0, 198.0, 284.0)      # face outline
HEAD_BOX = (-260.0, -330.0, 260.0, 300.0)      # with ears and hair volume
BODY_BOX = (-380.0, -330.0, 380.0, 2480.0)     # whole figure


class Pose:
    """Where a screen shows the drawing: design point of the figure origin, scale, tilt.

    tilt is in degrees, clockwise on screen (as the engine's rotation), about the figure
    point `pivot` (default the origin between the eyes); `origin` is where the figure origin
    would be with no tilt, so a tilt about the origin leaves the eyes' midpoint in place.
    """

    def __init__(self, origin, scale, tilt, pivot=(0.0, 0.0)):
        self.origin = origin
        self.scale = scale
        self.tilt = tilt
        self.pivot = pivot

    def matrix(self):
        """(a, b, c, d, e, f): design = (a*x + c*y + e, b*x + d*y + f) for a figure point."""
        t = math.radians(self.tilt)
        s = self.scale
        # figure x axis -> (cos t, -sin t); figure y (down) axis -> (-sin t, -cos t), y up
        a, b, c, d = s * math.cos(t), -s * math.sin(t), -s * math.sin(t), -s * math.cos(t)
        px, py = self.pivot
        # the pivot lands where the untilted pose puts it
        ux, uy = self.origin[0] + s * px, self.origin[1] - s * py
        e = ux - (a * px + c * py)
        f_ = uy - (b * px + d * py)
        return (a, b, c, d, e, f_)


def upright(pose, at="neck"):
    """The same pose with no tilt, agreeing with `pose` at the key point `at`: for a body
    that stands straight under a tilted head (the two meet at the neck)."""
    if isinstance(pose, str):
        pose = POSES[pose]
    a, b, c, d, e, f_ = pose.matrix()
    x, y = POINTS[at]
    X, Y = a * x + c * y + e, b * x + d * y + f_
    s = pose.scale
    return Pose((X - s * x, Y + s * y), s, 0.0)


# The spa places cucumber slices on her eyes at (228,558) and (443,526) and scatters stray
# brow hairs, pimples and drops over the face: those fix the spa pose. The make-up layers
# centre the eye layers at (395,662) with the blush below-left of them: the same head tilt.
# The dress-up figure is small (bindi near (335,1008), earrings rotated -4 degrees); her head
# tilts about the neck there, over a body that stands straight ("dressup_body"). Her head is
# drawn large, as on the menu (about six heads tall), and a little under the bindi's anchor so
# that her hair keeps 6 px clear of the banner (y 1041).
# "<screen>_body" poses are upright and meet the head's pose at the neck.
POSES = {
    "spa": Pose((335.5, 542.0), 1.0, 8.5),
    "makeup": Pose((395.0, 662.0), 0.56, 8.5),
    "dressup": Pose((334.0, 971.0), 0.245, -4.0, pivot=(0.0, 380.0)),
    "menu": Pose((178.0, 746.0), 0.295, 0.0),
}
POSES["spa_body"] = upright(POSES["spa"])
POSES["makeup_body"] = upright(POSES["makeup"])
POSES["dressup_body"] = upright(POSES["dressup"])


def to_design(pt, pose):
    if isinstance(pose, str):
        pose = POSES[pose]
    a, b, c, d, e, f_ = pose.matrix()
    x, y = pt
    return (a * x + c * y + e, b * x + d * y + f_)


def from_design(pt, pose):
    if isinstance(pose, str):
        pose = POSES[pose]
    a, b, c, d, e, f_ = pose.matrix()
    det = a * d - b * c
    x, y = pt[0] - e, pt[1] - f_
    return ((d * x - c * y) / det, (-b * x + a * y) / det)


def point(name, pose):
    return to_design(POINTS[name], pose)


# ---------------------------------------------------------------------------------------
# Colours

def _p(name):
    return style.c(name)


SKIN = _p("skin")
SKIN_SHADOW = _p("skin_shadow")
SKIN_LIGHT = _p("skin_highlight")
SKIN_LINE = style.outline(SKIN)
HAIR = _p("hair")
HAIR_SHEEN = _p("hair_sheen")
HAIR_LINE = "#120A08"


def _mirror(points):
    return [(-x, y) for x, y in points]


# ---------------------------------------------------------------------------------------
# Face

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


def lash_line(side):
    """The upper lash line's cubic Bezier (p0, p1, p2, p3): the upper edge of the eye opening,
    which lash, liner and shadow layers trace."""
    cx = POINTS["eye_" + side][0]
    o = 1 if side == "r" else -1
    w = EYE_HALF_W
    return ((cx - o * w, 4.0), (cx - o * w * 0.5, -EYE_UP * 1.12), (cx + o * w * 0.6, -EYE_UP * 1.02), (cx + o * w * 1.02, -4.0))


def _bezier(p, t):
    u = 1 - t
    return (u ** 3 * p[0][0] + 3 * u * u * t * p[1][0] + 3 * u * t * t * p[2][0] + t ** 3 * p[3][0],
            u ** 3 * p[0][1] + 3 * u * u * t * p[1][1] + 3 * u * t * t * p[2][1] + t ** 3 * p[3][1])


def eye_opening(side):
    """Path data of one eye opening: up to the lash line, down along the lower lid (a quadratic
    through (cx, 2 * EYE_DOWN - 2)); slightly lifted at the outer corner."""
    cx = POINTS["eye_" + side][0]
    o = 1 if side == "r" else -1
    p0, p1, p2, p3 = lash_line(side)
    return "M%s %s C%s %s %s %s %s %s L%s %s Q%s %s %s %s Z" % (
        f(p0[0]), f(p0[1]), f(p1[0]), f(p1[1]), f(p2[0]), f(p2[1]), f(p3[0]), f(p3[1]),
        f(cx + o * EYE_HALF_W), f(-4), f(cx), f(2 * EYE_DOWN - 2), f(p0[0]), f(p0[1]))


def _eye_socket(ids, side):
    """Soft lid shading around an eye: drawn on the head so an open or closed layer sits on it."""
    cx, cy = POINTS["eye_" + side]
    gid = ids("sock")
    g = radial(gid, [(0, SKIN_SHADOW, 0.55), (1, SKIN_SHADOW, 0)])
    return "<defs>%s</defs>%s" % (g, ellipse(cx, cy - 8, EYE_HALF_W * 1.25, EYE_UP * 1.5, fill="url(#%s)" % gid))


def nose(ids):
    # light from the top left: the bridge's shadow falls on the viewer's right
    sid = ids("nose")
    bridge = ("<defs>%s</defs>" % radial(sid, [(0, SKIN_SHADOW, 0.5), (1, SKIN_SHADOW, 0)])
              + ellipse(22, 70, 14, 30, fill="url(#%s)" % sid))
    tip = ellipse(2, 94, 19, 11, fill=SKIN_SHADOW, opacity=0.22)
    hl = ellipse(-5, 86, 7, 5, fill=SKIN_LIGHT, opacity=0.85)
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


def iris(ids, colour=None, side="l"):
    colour = colour or _p("iris")
    cx, cy = POINTS["iris_" + side]
    gid = ids("iris")
    g = radial(gid, [(0, style.tint(colour, 0.35)), (0.6, colour), (1, style.shade(colour, 0.55))])
    return ("<defs>%s</defs>" % g + circle(cx, cy, IRIS_R, fill="url(#%s)" % gid, stroke=style.shade(colour, 0.45), stroke_width=1.5)
            + circle(cx, cy, IRIS_R * 0.45, fill=_p("pupil"))
            + circle(cx - 8, cy - 9, 6.5, fill="#FFFFFF", opacity=0.95)
            + circle(cx + 8, cy + 8, 3, fill="#FFFFFF", opacity=0.7))


def lashes(ids, side, length=1.0, volume=1.0, colour="#1A0E0A"):
    cx = POINTS["eye_" + side][0]
    o = 1 if side == "r" else -1
    w = EYE_HALF_W
    # the upper lash line (the make-up layers trace this same curve)
    p0, p1, p2, p3 = lash_line(side)
    out = path("M%s %s C%s %s %s %s %s %s" % (f(p0[0]), f(p0[1]), f(p1[0]), f(p1[1]), f(p2[0]), f(p2[1]), f(p3[0]), f(p3[1])),
               fill="none", stroke=colour, stroke_width=5.5 * volume, stroke_linecap="round")
    # a soft flick past the outer corner
    out += path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(cx + o * w * 0.7), f(-EYE_UP * 0.75), f(cx + o * (w + 6)), f(-12),
                                                     f(cx + o * (w + 14 * length)), f(-16 - 3 * length), f(cx + o * (w + 2)), f(-2),
                                                     f(cx + o * w * 0.9), f(-4)), fill=colour)
    line = lash_line(side)
    for t, ln in ((0.52, 9), (0.64, 11), (0.75, 12.5), (0.85, 14), (0.93, 14.5)):
        x0, y0 = _bezier(line, t)
        y0 -= 1.5
        ln *= length
        # up and out, curling outward toward the tip
        dx = o * ln * (0.2 + 0.9 * (t - 0.5))
        dy = -ln * (1.0 - 0.5 * (t - 0.5))
        out += path("M%s %s Q%s %s %s %s" % (f(x0), f(y0), f(x0 + dx * 0.05), f(y0 + dy * 0.75), f(x0 + dx), f(y0 + dy)),
                    fill="none", stroke=colour, stroke_width=2.4 * volume, stroke_linecap="round")
    # lower lash line, faint
    out += path("M%s %s Q%s %s %s 2" % (f(cx - o * w * 0.6), f(EYE_DOWN * 0.78), f(cx + o * w * 0.1), f(EYE_DOWN * 1.62),
                                         f(cx + o * w * 0.95)),
                fill="none", stroke=style.shade(SKIN_SHADOW, 0.7), stroke_width=1.6, stroke_linecap="round", opacity=0.8)
    return out


def eyes_open(ids, iris_colour=None, lash_length=1.0, lash_volume=1.0):
    out = ""
    for side in ("l", "r"):
        cid = ids("eyeclip")
        op = eye_opening(side)
        white = path(op, fill=_p("eye_white"), stroke=style.shade(SKIN_SHADOW, 0.8), stroke_width=1.5)
        lid_shade = path("M%s -40 h%s v30 h-%s Z" % (f(POINTS["eye_" + side][0] - 60), f(120), f(120)), fill="#C9A89A", opacity=0.45)
        inside = "<clipPath id='%s'><path d='%s'/></clipPath>" % (cid, op)
        out += "<defs>%s</defs>" % inside + white
        out += group(iris(ids, iris_colour, side) + lid_shade, clip_path="url(#%s)" % cid)
        out += lashes(ids, side, lash_length, lash_volume)
        # a soft crease above the lid
        cx = POINTS["eye_" + side][0]
        o = 1 if side == "r" else -1
        out += path("M%s -30 C%s -50 %s -48 %s -22" % (f(cx - o * 40), f(cx - o * 10), f(cx + o * 32), f(cx + o * 52)),
                    fill="none", stroke=SKIN_SHADOW, stroke_width=2.2, stroke_linecap="round", opacity=0.75)
    return out


def eyes_closed(ids):
    out = ""
    for side in ("l", "r"):
        cx = POINTS["eye_" + side][0]
        o = 1 if side == "r" else -1
        w = EYE_HALF_W
        gid = ids("lid")
        g = linear(gid, [(0, SKIN), (0.6, style.mix(SKIN, SKIN_SHADOW, 0.25)), (1, SKIN_SHADOW)], 0, 0, 0, 1)
        # the lid covers the whole opening (with a little overlap), so no open eye shows through
        out += "<defs>%s</defs>" % g
        out += path(eye_opening(side), fill="url(#%s)" % gid, stroke="url(#%s)" % gid, stroke_width=5)
        out += path("M%s 4 C%s %s %s %s %s -2" % (f(cx - o * w), f(cx - o * w * 0.4), f(EYE_DOWN * 0.95), f(cx + o * w * 0.55),
                                                  f(EYE_DOWN * 0.85), f(cx + o * w * 1.02)),
                    fill="none", stroke="#1A0E0A", stroke_width=4.5, stroke_linecap="round")
        for t in (0.55, 0.7, 0.84, 0.95):
            x0 = cx + o * w * (t * 2 - 1)
            y0 = EYE_DOWN * 0.9 * (1 - (t * 2 - 1) ** 2) + 2
            dx, dy = o * (3 + 6 * t), 6 + 3 * (1 - t)
            out += path("M%s %s q%s %s %s %s" % (f(x0), f(y0), f(dx * 0.2), f(dy * 0.8), f(dx), f(dy)), fill="none", stroke="#1A0E0A",
                        stroke_width=2.2, stroke_linecap="round")
    return out


# ---------------------------------------------------------------------------------------
# Body

def neck_shoulders(ids, skin=SKIN):
    gid, g = _skin_grad(ids, skin)
    pts = [(-80, 220), (-84, 330), (-96, 420), (-176, 462), (-290, 500), (-340, 560), (-352, 700),
           (352, 700), (340, 560), (290, 500), (176, 462), (96, 420), (84, 330), (80, 220)]
    out = "<defs>%s</defs>" % g
    out += path(smooth(pts), fill="url(#%s)" % gid, stroke=SKIN_LINE, stroke_width=2, stroke_linejoin="round")
    sid = ids("neck")
    out += "<defs>%s</defs>" % linear(sid, [(0, SKIN_SHADOW, 0.7), (1, SKIN_SHADOW, 0)], 0, 0, 0, 1)
    out += path("M-82 250 C-40 300 40 300 82 250 L86 330 C40 350 -40 350 -86 330 Z", fill="url(#%s)" % sid)
    out += path("M-130 490 C-90 500 -50 496 -26 486 M130 490 C90 500 50 496 26 486", fill="none", stroke=SKIN_SHADOW,
                stroke_width=3, stroke_linecap="round", opacity=0.5)
    return out


def body(ids, skin=SKIN):
    """The whole figure's skin: neck, shoulders, arms, hands and feet (clothes go over it)."""
    gid, g = _skin_grad(ids, skin)
    line = dict(stroke=SKIN_LINE, stroke_width=2, stroke_linejoin="round")
    out = "<defs>%s</defs>" % g
    arm_r = [(280, 510), (336, 560), (360, 760), (372, 960), (366, 1120), (352, 1230), (318, 1250), (310, 1120),
             (300, 960), (282, 780), (250, 620)]
    out += path(smooth(arm_r), fill="url(#%s)" % gid, **line)
    out += path(smooth(_mirror(arm_r)), fill="url(#%s)" % gid, **line)
    legs = [(-150, 1200), (-140, 1750), (-120, 2380), (-60, 2440), (-40, 2380), (-20, 1760), (0, 1300),
            (20, 1760), (40, 2380), (60, 2440), (120, 2380), (140, 1750), (150, 1200)]
    out += path(smooth(legs), fill="url(#%s)" % gid, **line)
    torso = [(-84, 420), (-200, 470), (-270, 520), (-250, 760), (-170, 980), (-200, 1200), (200, 1200), (170, 980),
             (250, 760), (270, 520), (200, 470), (84, 420)]
    out += path(smooth(torso), fill="url(#%s)" % gid, **line)
    out += neck_shoulders(ids, skin)
    return out


# ---------------------------------------------------------------------------------------
# Hair

def _hair_grad(ids):
    gid = ids("hair")
    return gid, linear(gid, [(0, HAIR_SHEEN), (0.45, HAIR), (1, "#150D0B")], 0, 0, 1, 1)


HAIR_BACK = {   # outline of the hair behind the head, per style (figure units)
    "spa": [(-214, 40), (-240, -120), (-190, -262), (-60, -320), (60, -322), (196, -262), (244, -120), (216, 40),
            (180, 120), (-180, 120)],
    "bun": [(-214, 40), (-238, -130), (-186, -268), (-60, -322), (64, -324), (192, -266), (240, -130), (214, 40),
            (150, 160), (-150, 160)],
    "open": [(-210, 60), (-246, -120), (-196, -268), (-60, -326), (64, -328), (200, -268), (250, -120), (216, 60),
             (250, 300), (300, 620), (330, 900), (250, 980), (160, 760), (110, 520), (-110, 520), (-160, 760),
             (-250, 980), (-330, 900), (-300, 620), (-250, 300)],
}


def hair_outline(style_name="open"):
    """Points of the back hair's outline for a style (the front fringe stays above the brows)."""
    return list(HAIR_BACK[style_name])


def hair_back(ids, style_name="open"):
    """Hair behind the head (drawn before the head)."""
    gid, g = _hair_grad(ids)
    out = "<defs>%s</defs>" % g
    if style_name == "spa":
        # a soft bun on top, out of the way of the spa work
        out += circle(30, -322, 64, fill="url(#%s)" % gid, stroke=HAIR_LINE, stroke_width=2)
        out += path("M-20 -345 C6 -384 60 -384 82 -336", fill="none", stroke=HAIR_SHEEN, stroke_width=8, stroke_linecap="round")
    elif style_name == "bun":
        out += circle(0, -340, 92, fill="url(#%s)" % gid, stroke=HAIR_LINE, stroke_width=2)
    out += path(smooth(HAIR_BACK[style_name]), fill="url(#%s)" % gid, stroke=HAIR_LINE, stroke_width=2, stroke_linejoin="round")
    return out


def hair_front(ids, style_name="open"):
    """Hair over the forehead, parted off-centre; frames the face, keeps eyes and brows clear."""
    gid, g = _hair_grad(ids)
    out = "<defs>%s</defs>" % g
    # the fringe is cut back to the hairline, well above the brows
    right = [(14, -300), (110, -288), (190, -230), (222, -120), (214, -20), (198, 30), (186, -40), (176, -120),
             (140, -186), (70, -206), (14, -262)]
    left = [(14, -300), (14, -262), (-50, -210), (-130, -192), (-176, -132), (-188, -40), (-200, 30), (-216, -20),
            (-226, -120), (-196, -232), (-110, -290)]
    line = dict(stroke=HAIR_LINE, stroke_width=2, stroke_linejoin="round")
    out += path(smooth(right, tension=0.9), fill="url(#%s)" % gid, **line)
    out += path(smooth(left, tension=0.9), fill="url(#%s)" % gid, **line)
    # sheen strands catch the light from the top left
    for d in ("M-40 -282 C-110 -262 -170 -210 -196 -130", "M60 -286 C130 -270 180 -230 200 -160",
              "M-20 -270 C-80 -240 -120 -214 -150 -180"):
        out += path(d, fill="none", stroke=HAIR_SHEEN, stroke_width=7, stroke_linecap="round", opacity=0.9)
        out += path(d, fill="none", stroke="#6A5878", stroke_width=2, stroke_linecap="round", opacity=0.7)
    if style_name == "spa":
        bid = ids("band")
        out += "<defs>%s</defs>" % linear(bid, [(0, "#FFFFFF"), (1, _p("spa_mint"))], 0, 0, 0, 1)
        out += path("M-222 -150 C-170 -280 170 -286 224 -150 L206 -118 C150 -236 -150 -234 -204 -118 Z",
                    fill="url(#%s)" % bid, stroke=style.outline(_p("spa_mint")), stroke_width=2, stroke_linejoin="round")
        # a little bow on the band
        out += path("M150 -226 C176 -262 214 -250 200 -214 C214 -190 178 -176 150 -206 Z", fill=_p("spa_mint"),
                    stroke=style.outline(_p("spa_mint")), stroke_width=2)
        out += circle(152, -214, 9, fill="#FFFFFF", stroke=style.outline(_p("spa_mint")), stroke_width=2)
    return out
