"""Small helpers for writing SVG text by hand: documents, gradients, common shapes.

Every function returns a string; ids are made by an Ids counter per document so that the
same inputs always give the same text (deterministic output).
"""
import math

from . import style


def f(v):
    """Number formatting with a fixed precision, so output text is stable."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


class Ids:
    def __init__(self, prefix="d"):
        self.prefix = prefix
        self.n = 0

    def __call__(self, stem="g"):
        self.n += 1
        return "%s%s%d" % (self.prefix, stem, self.n)


def document(width, height, body, defs="", view=None):
    vb = view or (0, 0, width, height)
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="%s" height="%s" viewBox="%s">\n<defs>%s</defs>\n%s\n</svg>\n'
            % (f(width), f(height), " ".join(f(v) for v in vb), defs, body))


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1, units="objectBoundingBox", extra=""):
    """stops: [(offset, colour) or (offset, colour, opacity)]"""
    s = "".join('<stop offset="%s" stop-color="%s"%s/>'
                % (f(st[0]), style.c(st[1]), (' stop-opacity="%s"' % f(st[2])) if len(st) > 2 else "")
                for st in stops)
    return ('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s" gradientUnits="%s"%s>%s</linearGradient>'
            % (gid, f(x1), f(y1), f(x2), f(y2), units, extra, s))


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units="objectBoundingBox", extra=""):
    s = "".join('<stop offset="%s" stop-color="%s"%s/>'
                % (f(st[0]), style.c(st[1]), (' stop-opacity="%s"' % f(st[2])) if len(st) > 2 else "")
                for st in stops)
    fxy = ""
    if fx is not None:
        fxy = ' fx="%s" fy="%s"' % (f(fx), f(fy))
    return ('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s gradientUnits="%s"%s>%s</radialGradient>'
            % (gid, f(cx), f(cy), f(r), fxy, units, extra, s))


def blur(fid, std):
    return ('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
            '<feGaussianBlur stdDeviation="%s"/></filter>' % (fid, f(std)))


def drop_shadow(fid, dx=0, dy=3, std=3, opacity=0.35, colour="#3A1A10"):
    return ('<filter id="%s" x="-30%%" y="-30%%" width="160%%" height="160%%">'
            '<feGaussianBlur in="SourceAlpha" stdDeviation="%s"/>'
            '<feOffset dx="%s" dy="%s" result="o"/>'
            '<feFlood flood-color="%s" flood-opacity="%s"/><feComposite in2="o" operator="in"/>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
            % (fid, f(std), f(dx), f(dy), colour, f(opacity)))


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, f(v) if isinstance(v, (int, float)) else v))
    return " ".join(out)


def path(d, **kw):
    return '<path d="%s" %s/>' % (d, attrs(**kw))


def circle(cx, cy, r, **kw):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (f(cx), f(cy), f(r), attrs(**kw))


def ellipse(cx, cy, rx, ry, **kw):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (f(cx), f(cy), f(rx), f(ry), attrs(**kw))


def rect(x, y, w, h, rx=0, **kw):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>' % (f(x), f(y), f(w), f(h), f(rx), attrs(**kw))


def group(body, transform=None, **kw):
    t = ' transform="%s"' % transform if transform else ""
    a = attrs(**kw)
    return "<g%s%s>%s</g>" % (t, (" " + a) if a else "", body)


def poly(points, close=True):
    """Path data through points with straight segments."""
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points)
    return d + (" Z" if close else "")


def smooth(points, close=True, tension=1.0):
    """Path data of a smooth closed (or open) curve through points (Catmull-Rom as Beziers)."""
    n = len(points)
    if n < 3:
        return poly(points, close)
    pts = list(points)
    d = "M%s %s" % (f(pts[0][0]), f(pts[0][1]))
    rng = range(n) if close else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if (close or i > 0) else pts[i]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (close or i + 2 < n) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d += " C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
    return d + (" Z" if close else "")


def star4(cx, cy, r, inner=0.28, rot=0):
    """A four-point sparkle star, the game's reward shape."""
    pts = []
    for i in range(8):
        a = math.radians(rot + i * 45 - 90)
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    # curved sides look softer than straight ones
    d = "M%s %s" % (f(pts[0][0]), f(pts[0][1]))
    for i in range(0, 8, 2):
        tip2 = pts[(i + 2) % 8]
        d += " Q%s %s %s %s" % (f(cx + (pts[i + 1][0] - cx) * 0.55), f(cy + (pts[i + 1][1] - cy) * 0.55),
                                f(tip2[0]), f(tip2[1]))
    return d + " Z"


def ring_points(cx, cy, rx, ry, n, start=0.0, wobble=None):
    out = []
    for i in range(n):
        a = start + 2 * math.pi * i / n
        k = 1.0 if wobble is None else wobble(i)
        out.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return out
