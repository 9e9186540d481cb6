"""Small SVG writing helpers shared by the station generators.

Everything here returns plain strings so that a drawing is just a list of
fragments joined together; no DOM, no third-party package.
"""


def fmt(v):
    """Numbers with at most three decimals, so identical inputs give identical text."""
    if isinstance(v, int):
        return str(v)
    s = f"{v:.3f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        out.append(f'{name}="{fmt(v) if isinstance(v, (int, float)) else v}"')
    return " ".join(out)


def document(width, height, body, defs="", zoom=1.0):
    """A whole SVG file: `width` x `height` image pixels, drawn in image units."""
    w = fmt(width * zoom)
    h = fmt(height * zoom)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
        f'viewBox="0 0 {fmt(width)} {fmt(height)}">'
        f"<defs>{defs}</defs>{body}</svg>"
    )


def group(body, transform=None, **kw):
    a = attrs(transform=transform, **kw)
    return f"<g {a}>{body}</g>" if a else f"<g>{body}</g>"


def path(d, **kw):
    return f'<path d="{d}" {attrs(**kw)}/>'


def circle(cx, cy, r, **kw):
    return f"<circle {attrs(cx=cx, cy=cy, r=r, **kw)}/>"


def ellipse(cx, cy, rx, ry, **kw):
    return f"<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, **kw)}/>"


def rect(x, y, w, h, **kw):
    return f"<rect {attrs(x=x, y=y, width=w, height=h, **kw)}/>"


def polygon(points, **kw):
    pts = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    return f'<polygon points="{pts}" {attrs(**kw)}/>'


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1, units=None):
    """stops: list of (offset, colour) or (offset, colour, opacity)."""
    s = "".join(_stop(st) for st in stops)
    u = f' gradientUnits="{units}"' if units else ""
    return (f'<linearGradient id="{gid}" x1="{fmt(x1)}" y1="{fmt(y1)}" '
            f'x2="{fmt(x2)}" y2="{fmt(y2)}"{u}>{s}</linearGradient>')


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None):
    s = "".join(_stop(st) for st in stops)
    f = ""
    if fx is not None:
        f = f' fx="{fmt(fx)}" fy="{fmt(fy)}"'
    u = f' gradientUnits="{units}"' if units else ""
    return (f'<radialGradient id="{gid}" cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}"{f}{u}>'
            f"{s}</radialGradient>")


def _stop(st):
    if len(st) == 2:
        return f'<stop offset="{fmt(st[0])}" stop-color="{st[1]}"/>'
    return f'<stop offset="{fmt(st[0])}" stop-color="{st[1]}" stop-opacity="{fmt(st[2])}"/>'


def blur_filter(fid, std):
    return (f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur stdDeviation="{fmt(std)}"/></filter>')


def clip(cid, body):
    return f'<clipPath id="{cid}">{body}</clipPath>'


def pattern(pid, w, h, body, transform=None):
    t = f' patternTransform="{transform}"' if transform else ""
    return (f'<pattern id="{pid}" width="{fmt(w)}" height="{fmt(h)}" '
            f'patternUnits="userSpaceOnUse"{t}>{body}</pattern>')


def poly_d(points, closed=True):
    """Path data through the points with straight segments."""
    d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    return d + (" Z" if closed else "")


def smooth_d(points, closed=True, tension=0.5):
    """Catmull-Rom spline through the points, written as cubic Beziers."""
    n = len(points)
    if n < 3:
        return poly_d(points, closed)
    pts = list(points)
    segs = n if closed else n - 1
    d = [f"M{fmt(pts[0][0])},{fmt(pts[0][1])}"]
    for i in range(segs):
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        d.append(f"C{fmt(c1[0])},{fmt(c1[1])} {fmt(c2[0])},{fmt(c2[1])} {fmt(p2[0])},{fmt(p2[1])}")
    if closed:
        d.append("Z")
    return " ".join(d)


def star4(cx, cy, r, inner=0.28):
    """The four-point sparkle star of the game's reward language."""
    pts = []
    import math
    for i in range(8):
        a = math.pi / 4 * i - math.pi / 2
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly_d(pts)


class Ids:
    """Gradient and clip ids unique within one document, the same on every run."""

    def __init__(self, prefix="s"):
        self.prefix = prefix
        self.n = 0

    def __call__(self, stem="g"):
        self.n += 1
        return f"{self.prefix}{stem}{self.n}"


def drop_shadow(fid, dy=2.5, std=2.2, opacity=0.35, colour="#3A1A10"):
    return (f'<filter id="{fid}" x="-30%" y="-30%" width="160%" height="160%">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{fmt(std)}"/>'
            f'<feOffset dy="{fmt(dy)}" result="o"/>'
            f'<feFlood flood-color="{colour}" flood-opacity="{fmt(opacity)}"/>'
            f'<feComposite in2="o" operator="in"/>'
            f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


class Defs:
    """Collects the <defs> of one document; the drawing functions ask it for paints."""

    def __init__(self, prefix="s"):
        self.items = []
        self.ids = Ids(prefix)
        self._memo = {}

    def add(self, text):
        self.items.append(text)

    def _memoised(self, key, make):
        if key not in self._memo:
            gid = self.ids("p")
            self.add(make(gid))
            self._memo[key] = f"url(#{gid})"
        return self._memo[key]

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, units=None):
        key = ("l", tuple(map(tuple, stops)), x1, y1, x2, y2, units)
        return self._memoised(key, lambda gid: linear(gid, stops, x1, y1, x2, y2, units))

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None):
        key = ("r", tuple(map(tuple, stops)), cx, cy, r, fx, fy, units)
        return self._memoised(key, lambda gid: radial(gid, stops, cx, cy, r, fx, fy, units))

    def blur(self, std):
        key = ("b", std)
        if key not in self._memo:
            fid = self.ids("f")
            self.add(blur_filter(fid, std))
            self._memo[key] = f"url(#{fid})"
        return self._memo[key]

    def shadow(self, dy=2.5, std=2.2, opacity=0.35):
        key = ("s", dy, std, opacity)
        if key not in self._memo:
            fid = self.ids("f")
            self.add(drop_shadow(fid, dy, std, opacity))
            self._memo[key] = f"url(#{fid})"
        return self._memo[key]

    def clip(self, body):
        cid = self.ids("c")
        self.add(clip(cid, body))
        return f"url(#{cid})"

    def pattern(self, w, h, body, transform=None):
        pid = self.ids("t")
        self.add(pattern(pid, w, h, body, transform))
        return f"url(#{pid})"

    def text(self):
        return "".join(self.items)
