"""Cutting sprites out of the one drawing.

A sprite is drawn by the game with its canvas centre at a design point `place`, at a draw
scale `scale` (in units of scaleMin), turned `rotation` degrees clockwise, maybe mirrored.
layer() returns the SVG of that canvas with the drawing mapped so that, once the game draws
it, every stroke lands where the pose puts it on the design screen.
"""
import math

from . import character, style
from .svg import document, f

DESIGN = "design"   # pose name for fragments already in design units (y up)


def _pose_map(pose):
    if pose == DESIGN:
        return lambda x, y: (x, y)
    p = character.POSES[pose] if isinstance(pose, str) else pose
    a, b, c, d, e, f_ = p.matrix()
    return lambda x, y: (a * x + c * y + e, b * x + d * y + f_)


def canvas_map(place, scale, rotation=0.0, flip_x=False, pose="spa"):
    """A function from fragment units to canvas offsets (y up, pixels) from the canvas centre."""
    to_design = _pose_map(pose)
    r = math.radians(rotation)
    cr, sr = math.cos(r), math.sin(r)

    def m(x, y):
        X, Y = to_design(x, y)
        dx, dy = (X - place[0]) / scale, (Y - place[1]) / scale
        qx, qy = cr * dx - sr * dy, sr * dx + cr * dy   # undo the clockwise turn
        if flip_x:
            qx = -qx
        return qx, qy
    return m


def _matrix(place, scale, size, rotation, flip_x, pose):
    m = canvas_map(place, scale, rotation, flip_x, pose)
    w, h = size
    o = m(0, 0)
    ex = m(1, 0)
    ey = m(0, 1)
    # canvas pixel (u, v) = (w/2 + qx, h/2 - qy)
    a, b = ex[0] - o[0], -(ex[1] - o[1])
    c, d = ey[0] - o[0], -(ey[1] - o[1])
    e, f_ = w / 2 + o[0], h / 2 - o[1]
    return "matrix(%s %s %s %s %s %s)" % tuple(("%.6f" % v) for v in (a, b, c, d, e, f_))


def layer(fragment, place, scale, size, pose="spa", rotation=0.0, flip_x=False, defs=""):
    """SVG text of a sprite canvas of `size` (w, h) pixels showing `fragment` in place.

    fragment: SVG in figure units of `pose` (or design units, y up, with pose=cut.DESIGN),
    or a list of (fragment, pose) pairs drawn in order, e.g. an upright body under a tilted head.
    """
    parts = fragment if isinstance(fragment, (list, tuple)) else [(fragment, pose)]
    body = "".join('<g transform="%s">%s</g>' % (_matrix(place, scale, size, rotation, flip_x, p), frag)
                   for frag, p in parts)
    return document(size[0], size[1], body, defs)


def fit(points, place, scale, rotation=0.0, flip_x=False, pose="spa", margin=None, even=True):
    """The smallest canvas (w, h), centred on `place`, that holds all `points` (fragment units)
    plus the transparent margin."""
    margin = style.MARGIN if margin is None else margin
    m = canvas_map(place, scale, rotation, flip_x, pose)
    mx = my = 0.0
    for x, y in points:
        qx, qy = m(x, y)
        mx = max(mx, abs(qx))
        my = max(my, abs(qy))
    w = int(math.ceil(mx + margin)) * 2
    h = int(math.ceil(my + margin)) * 2
    return (w, h)


def box_points(box, n=4):
    """Corner and edge points of an (x0, y0, x1, y1) box, for fit()."""
    x0, y0, x1, y1 = box
    pts = []
    for i in range(n + 1):
        t = i / n
        pts += [(x0 + (x1 - x0) * t, y0), (x0 + (x1 - x0) * t, y1), (x0, y0 + (y1 - y0) * t), (x1, y0 + (y1 - y0) * t)]
    return pts


def ellipse_points(cx, cy, rx, ry, n=24):
    return [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n)) for i in range(n)]
