"""Curves of her eye, brow and cheek that the make-up families are drawn along.

All in the character drawing's figure units (origin between her eyes, y down).
The eye is symmetric, so everything is built for her right-hand eye as the
viewer sees it (x > 0) and mirrored for the other.
"""
import math

from artkit import character as ch

W = ch.EYE_HALF_W
UP = ch.EYE_UP
DOWN = ch.EYE_DOWN
CX = ch.POINTS["eye_r"][0]


def cubic(p0, p1, p2, p3, t):
    u = 1 - t
    return (u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
            u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1])


def lash_line_ctrl():
    """The upper lash line (inner corner to just past the outer corner), as the
    drawing's own lash curve."""
    return ((CX - W, 4.0), (CX - W * 0.5, -UP * 1.12), (CX + W * 0.6, -UP * 1.02),
            (CX + W * 1.02, -4.0))


def upper_lid(n=24):
    p = lash_line_ctrl()
    return [cubic(*p, i / n) for i in range(n + 1)]


def lower_lid(n=16):
    """Outer corner to inner corner along the lower lid."""
    a, b, c_ = (CX + W, -4.0), (CX, DOWN * 2.0 - 2.0), (CX - W, 4.0)
    out = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        out.append((u * u * a[0] + 2 * u * t * b[0] + t * t * c_[0],
                    u * u * a[1] + 2 * u * t * b[1] + t * t * c_[1]))
    return out


def normal_up(pts, i):
    """Unit normal pointing away from the eye (upwards) at point i of the upper lid."""
    j0, j1 = max(0, i - 1), min(len(pts) - 1, i + 1)
    dx = pts[j1][0] - pts[j0][0]
    dy = pts[j1][1] - pts[j0][1]
    ln = math.hypot(dx, dy) or 1.0
    return (dy / ln, -dx / ln)


def offset(pts, dist_fn, sign=1):
    """Points moved along their upward normal by dist_fn(t), t in [0, 1]."""
    out = []
    n = len(pts) - 1
    for i, (x, y) in enumerate(pts):
        nx, ny = normal_up(pts, i)
        dd = dist_fn(i / n) * sign
        out.append((x + nx * dd, y + ny * dd))
    return out


def opening_path():
    return ch.eye_opening("r")


def mirror(fragment):
    """The fragment as drawn for the right eye, plus its mirror image for the left."""
    return fragment + f'<g transform="scale(-1 1)">{fragment}</g>'
