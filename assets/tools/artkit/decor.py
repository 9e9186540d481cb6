"""Festive motifs for backgrounds and titles: marigolds, garlands, mandalas, arches, sparkles.

All return SVG fragments in pixel units of the caller's canvas; pass an Ids for gradient ids.
"""
import math

from . import style
from .svg import path, circle, ellipse, group, radial, linear, star4, f


def marigold(ids, cx, cy, r, colour="marigold"):
    """A round marigold flower seen from the front: rings of ruffled petals."""
    col = style.c(colour)
    out = ""
    for ring, (rr, n, k) in enumerate(((1.0, 14, 0.86), (0.78, 12, 0.92), (0.55, 10, 1.0))):
        shade = style.shade(col, 0.86 + 0.07 * ring) if ring < 2 else style.tint(col, 0.12)
        for i in range(n):
            a = 2 * math.pi * (i + 0.5 * ring) / n
            px, py = cx + r * rr * 0.62 * math.cos(a), cy + r * rr * 0.62 * math.sin(a)
            out += ellipse(px, py, r * rr * 0.42, r * rr * 0.3 * k, fill=shade, stroke=style.outline(col), stroke_width=max(0.6, r * 0.03),
                           transform="rotate(%s %s %s)" % (f(math.degrees(a)), f(px), f(py)))
    out += circle(cx, cy, r * 0.22, fill=style.shade(col, 0.7))
    return out


def garland(ids, x0, x1, y, sag, r, colours=("marigold", "saffron")):
    """A string of marigolds hanging between two points (a festive toran swag)."""
    out = ""
    n = max(2, int(abs(x1 - x0) / (r * 1.5)))
    for i in range(n + 1):
        t = i / n
        x = x0 + (x1 - x0) * t
        yy = y + sag * 4 * t * (1 - t)
        out += marigold(ids, x, yy, r, colours[i % len(colours)])
    return out


def mandala(ids, cx, cy, r, colour="#FFFFFF", opacity=0.18, petals=16):
    """A line mandala: rings of petals and dots, drawn in one colour at low opacity."""
    col = style.c(colour)
    body = circle(cx, cy, r, fill="none", stroke=col, stroke_width=r * 0.012)
    body += circle(cx, cy, r * 0.93, fill="none", stroke=col, stroke_width=r * 0.006)
    for ring, (rr, n, pl) in enumerate(((0.78, petals, 0.2), (0.55, petals // 2 * 2, 0.18), (0.32, petals // 2, 0.14))):
        for i in range(n):
            a = 2 * math.pi * (i + 0.5 * (ring % 2)) / n
            x0, y0 = cx + r * (rr - pl) * math.cos(a), cy + r * (rr - pl) * math.sin(a)
            x1, y1 = cx + r * rr * math.cos(a), cy + r * rr * math.sin(a)
            w = r * rr * math.sin(math.pi / n) * 0.9
            nx, ny = -math.sin(a) * w, math.cos(a) * w
            mx, my = (x0 + x1) / 2, (y0 + y1) / 2
            body += path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(x0), f(y0), f(mx + nx), f(my + ny), f(x1), f(y1),
                                                                 f(mx - nx), f(my - ny), f(x0), f(y0)),
                         fill="none", stroke=col, stroke_width=r * 0.008)
            body += circle(x1 + (x1 - cx) * 0.06, y1 + (y1 - cy) * 0.06, r * 0.012, fill=col)
    body += circle(cx, cy, r * 0.1, fill="none", stroke=col, stroke_width=r * 0.01)
    return group(body, opacity=opacity)


def arch(x, y_base, w, h, colour="#FFFFFF", opacity=0.15, stroke=3):
    """A pointed (cusped) arch outline standing on y_base."""
    col = style.c(colour)
    hw = w / 2
    d = "M%s %s L%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s L%s %s" % (
        f(x - hw), f(y_base), f(x - hw), f(y_base - h * 0.6),
        f(x - hw), f(y_base - h * 0.85), f(x - hw * 0.3), f(y_base - h * 0.9), f(x), f(y_base - h),
        f(x + hw * 0.3), f(y_base - h * 0.9), f(x + hw), f(y_base - h * 0.85), f(x + hw), f(y_base - h * 0.6),
        f(x + hw), f(y_base))
    return path(d, fill="none", stroke=col, stroke_width=stroke, opacity=opacity, stroke_linejoin="round")


def paisley(cx, cy, s, rot, colour, opacity):
    d = ("M0 0 C-30 -4 -40 -40 -14 -56 C10 -70 40 -50 36 -16 C32 16 8 36 -20 50 C0 30 14 18 0 0 Z")
    return path(d, fill="none", stroke=style.c(colour), stroke_width=2.5 / s, opacity=opacity,
                transform="translate(%s %s) rotate(%s) scale(%s)" % (f(cx), f(cy), f(rot), f(s)))


def sparkles(ids, points, colour="#FFFFFF", opacity=0.8):
    """Small four-point stars at (x, y, r) points."""
    return "".join(path(star4(x, y, r, 0.25), fill=style.c(colour), opacity=opacity) for x, y, r in points)
