"""Her eyes in figure units: the openings and lash line the make-up traces, irises, lashes,
open and closed eyes, and the lid shading of the sockets."""

from . import style
from .svg import f, path, ellipse, circle, group, linear, radial
from .figure import EYE_DOWN, EYE_HALF_W, EYE_UP, IRIS_R, POINTS, SKIN, SKIN_SHADOW, _p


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
