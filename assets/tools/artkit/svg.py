"""SVG text written by hand: documents, gradients, filters, shapes and path data.

Every function returns a string; ids come from an Ids counter per document, so the same
inputs always give the same text (deterministic output).

One SvgWriter does all the writing. Its options are the spelling choices that show in the
bytes of a file (decimal places, how a point's x and y are joined, a space before "/>"
of a tag with no paint, whether a rect always says rx, default gradient units, the xlink
namespace, line breaks, curved or straight star sides). Two writers are set up here:

- the module-level functions (document, path, f, smooth, ...): the screens and the
  figure's drawing (two places, "x y" points), as artkit has always written them
- STATION (import as `svg`): the make-up and dress-up stations (three places, "x,y"
  points, compact tags) and their Defs collector
"""
import math

from . import style


def number(v, places):
    """v with at most `places` decimals, trailing zeros dropped, never "-0"."""
    if isinstance(v, int) and not isinstance(v, bool):
        return str(v)
    s = ("%%.%df" % places) % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


class Ids:
    """Gradient, filter and clip ids unique within one document, the same on every run."""

    def __init__(self, prefix="d"):
        self.prefix = prefix
        self.n = 0

    def __call__(self, stem="g"):
        self.n += 1
        return "%s%s%d" % (self.prefix, stem, self.n)


class SvgWriter:
    def __init__(self, places, point_separator, space_before_bare_close, default_rx, gradient_units,
                 xlink_namespace, line_breaks, curved_stars):
        self.places = places
        self.point_separator = point_separator
        self.space_before_bare_close = space_before_bare_close
        self.default_rx = default_rx
        self.gradient_units = gradient_units
        self.xlink_namespace = xlink_namespace
        self.line_breaks = line_breaks
        self.curved_stars = curved_stars

    # ------------------------------------------------------------------ numbers, attributes

    def num(self, v):
        return number(v, self.places)

    def attrs(self, **kw):
        out = []
        for k, v in kw.items():
            if v is None:
                continue
            k = k.rstrip("_").replace("_", "-")
            out.append('%s="%s"' % (k, self.num(v) if isinstance(v, (int, float)) else v))
        return " ".join(out)

    def _tag(self, name, geometry, kw):
        """<name geometry... paint.../> with geometry as (attribute, number) pairs in order."""
        head = " ".join('%s="%s"' % (k, self.num(v)) for k, v in geometry if v is not None)
        paint = self.attrs(**kw)
        if paint or self.space_before_bare_close:
            return "<%s %s %s/>" % (name, head, paint)
        return "<%s %s/>" % (name, head)

    def point(self, x, y):
        return "%s%s%s" % (self.num(x), self.point_separator, self.num(y))

    # ------------------------------------------------------------------ documents

    def document(self, width, height, body, defs="", view=None, zoom=1.0):
        """A whole SVG file of width x height units, drawn `zoom` times that size in pixels."""
        vb = view or (0, 0, width, height)
        xlink = ' xmlns:xlink="http://www.w3.org/1999/xlink"' if self.xlink_namespace else ""
        nl = "\n" if self.line_breaks else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg"%s width="%s" height="%s" viewBox="%s">%s'
                '<defs>%s</defs>%s%s%s</svg>%s'
                % (xlink, self.num(width * zoom if zoom != 1.0 else width),
                   self.num(height * zoom if zoom != 1.0 else height),
                   " ".join(self.num(v) for v in vb), nl, defs, nl, body, nl, nl))

    # ------------------------------------------------------------------ paints and filters

    def _stops(self, stops):
        return "".join('<stop offset="%s" stop-color="%s"%s/>'
                       % (self.num(st[0]), style.c(st[1]),
                          (' stop-opacity="%s"' % self.num(st[2])) if len(st) > 2 else "")
                       for st in stops)

    def _units(self, units):
        units = units or self.gradient_units
        return ' gradientUnits="%s"' % units if units else ""

    def linear(self, gid, stops, x1=0, y1=0, x2=0, y2=1, units=None, extra=""):
        """stops: [(offset, colour) or (offset, colour, opacity)]"""
        return ('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s%s>%s</linearGradient>'
                % (gid, self.num(x1), self.num(y1), self.num(x2), self.num(y2), self._units(units), extra,
                   self._stops(stops)))

    def radial(self, gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None, extra=""):
        fxy = ' fx="%s" fy="%s"' % (self.num(fx), self.num(fy)) if fx is not None else ""
        return ('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s%s>%s</radialGradient>'
                % (gid, self.num(cx), self.num(cy), self.num(r), fxy, self._units(units), extra,
                   self._stops(stops)))

    def blur(self, fid, std):
        return ('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                '<feGaussianBlur stdDeviation="%s"/></filter>' % (fid, self.num(std)))

    def drop_shadow(self, fid, dx=0, dy=3, std=3, opacity=0.35, colour="#3A1A10"):
        """A soft shadow under the source; dx=None leaves the offset's x out of the text."""
        offset_x = ' dx="%s"' % self.num(dx) if dx is not None else ""
        return ('<filter id="%s" x="-30%%" y="-30%%" width="160%%" height="160%%">'
                '<feGaussianBlur in="SourceAlpha" stdDeviation="%s"/>'
                '<feOffset%s dy="%s" result="o"/>'
                '<feFlood flood-color="%s" flood-opacity="%s"/><feComposite in2="o" operator="in"/>'
                '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
                % (fid, self.num(std), offset_x, self.num(dy), colour, self.num(opacity)))

    def clip(self, cid, body):
        return '<clipPath id="%s">%s</clipPath>' % (cid, body)

    def pattern(self, pid, w, h, body, transform=None):
        t = ' patternTransform="%s"' % transform if transform else ""
        return ('<pattern id="%s" width="%s" height="%s" patternUnits="userSpaceOnUse"%s>%s</pattern>'
                % (pid, self.num(w), self.num(h), t, body))

    # ------------------------------------------------------------------ shapes

    def path(self, d, **kw):
        return '<path d="%s" %s/>' % (d, self.attrs(**kw))

    def circle(self, cx, cy, r, **kw):
        return self._tag("circle", (("cx", cx), ("cy", cy), ("r", r)), kw)

    def ellipse(self, cx, cy, rx, ry, **kw):
        return self._tag("ellipse", (("cx", cx), ("cy", cy), ("rx", rx), ("ry", ry)), kw)

    def rect(self, x, y, w, h, rx=None, **kw):
        rx = self.default_rx if rx is None else rx
        return self._tag("rect", (("x", x), ("y", y), ("width", w), ("height", h), ("rx", rx)), kw)

    def polygon(self, points, **kw):
        pts = " ".join(self.point(x, y) for x, y in points)
        return '<polygon points="%s" %s/>' % (pts, self.attrs(**kw))

    def group(self, body, transform=None, **kw):
        a = self.attrs(transform=transform or None, **kw)
        return "<g %s>%s</g>" % (a, body) if a else "<g>%s</g>" % body

    # ------------------------------------------------------------------ path data

    def poly(self, points, close=True):
        """Path data through points with straight segments."""
        d = "M" + " L".join(self.point(x, y) for x, y in points)
        return d + (" Z" if close else "")

    def smooth(self, points, close=True, tension=1.0):
        """Path data of a smooth closed (or open) curve through points (Catmull-Rom as Beziers).

        tension 1 pulls each control point a sixth of the neighbours' chord out."""
        n = len(points)
        if n < 3:
            return self.poly(points, close)
        pts = list(points)
        d = "M" + self.point(*pts[0])
        for i in (range(n) if close else range(n - 1)):
            p0 = pts[(i - 1) % n] if (close or i > 0) else pts[i]
            p1 = pts[i]
            p2 = pts[(i + 1) % n]
            p3 = pts[(i + 2) % n] if (close or i + 2 < n) else p2
            c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
            c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
            d += " C%s %s %s" % (self.point(*c1), self.point(*c2), self.point(*p2))
        return d + (" Z" if close else "")

    def star4(self, cx, cy, r, inner=0.28, rot=0):
        """A four-point sparkle star, the game's reward shape."""
        pts = []
        for i in range(8):
            a = math.radians(rot + i * 45 - 90)
            rr = r if i % 2 == 0 else r * inner
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        if not self.curved_stars:
            return self.poly(pts)
        # curved sides look softer than straight ones
        d = "M" + self.point(*pts[0])
        for i in range(0, 8, 2):
            tip2 = pts[(i + 2) % 8]
            d += " Q%s %s" % (self.point(cx + (pts[i + 1][0] - cx) * 0.55, cy + (pts[i + 1][1] - cy) * 0.55),
                              self.point(*tip2))
        return d + " Z"

    def ring_points(self, cx, cy, rx, ry, n, start=0.0, wobble=None):
        out = []
        for i in range(n):
            a = start + 2 * math.pi * i / n
            k = 1.0 if wobble is None else wobble(i)
            out.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
        return out

    def defs(self, prefix="s"):
        return Defs(self, prefix)


class Defs:
    """Collects the <defs> of one document; drawing functions ask it for paints, each
    written once however often it is used."""

    def __init__(self, writer, prefix="s"):
        self.writer = writer
        self.items = []
        self.ids = Ids(prefix)
        self._memo = {}

    def add(self, text):
        self.items.append(text)

    def _memoised(self, key, stem, make):
        if key not in self._memo:
            gid = self.ids(stem)
            self.add(make(gid))
            self._memo[key] = "url(#%s)" % gid
        return self._memo[key]

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, units=None):
        key = ("l", tuple(map(tuple, stops)), x1, y1, x2, y2, units)
        return self._memoised(key, "p", lambda gid: self.writer.linear(gid, stops, x1, y1, x2, y2, units))

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None):
        key = ("r", tuple(map(tuple, stops)), cx, cy, r, fx, fy, units)
        return self._memoised(key, "p", lambda gid: self.writer.radial(gid, stops, cx, cy, r, fx, fy, units))

    def blur(self, std):
        return self._memoised(("b", std), "f", lambda fid: self.writer.blur(fid, std))

    def shadow(self, dy=2.5, std=2.2, opacity=0.35):
        return self._memoised(("s", dy, std, opacity), "f",
                              lambda fid: self.writer.drop_shadow(fid, None, dy, std, opacity))

    def clip(self, body):
        cid = self.ids("c")
        self.add(self.writer.clip(cid, body))
        return "url(#%s)" % cid

    def pattern(self, w, h, body, transform=None):
        pid = self.ids("t")
        self.add(self.writer.pattern(pid, w, h, body, transform))
        return "url(#%s)" % pid

    def text(self):
        return "".join(self.items)


SCREEN = SvgWriter(places=2, point_separator=" ", space_before_bare_close=True, default_rx=0,
                   gradient_units="objectBoundingBox", xlink_namespace=True, line_breaks=True,
                   curved_stars=True)
STATION = SvgWriter(places=3, point_separator=",", space_before_bare_close=False, default_rx=None,
                    gradient_units=None, xlink_namespace=False, line_breaks=False,
                    curved_stars=False)

# The screens' and figure's modules import these names directly.
f = SCREEN.num
attrs = SCREEN.attrs
document = SCREEN.document
linear = SCREEN.linear
radial = SCREEN.radial
blur = SCREEN.blur
drop_shadow = SCREEN.drop_shadow
path = SCREEN.path
circle = SCREEN.circle
ellipse = SCREEN.ellipse
rect = SCREEN.rect
group = SCREEN.group
poly = SCREEN.poly
smooth = SCREEN.smooth
star4 = SCREEN.star4
ring_points = SCREEN.ring_points
