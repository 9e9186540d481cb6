"""The dresses' cloth: pattern tiles, a garment's paints and folds, woven borders, the
tassel's cord."""

from artkit.style import darken, resolve, tint
from artkit.svg import STATION as svg


def _motif(pattern, col, accent, size):
    """One tile of a fabric pattern (y down inside the tile)."""
    s = size
    if pattern == "dots":
        return svg.circle(s / 2, s / 2, s * 0.12, fill=accent) + svg.circle(0, 0, s * 0.08, fill=accent)
    if pattern == "paisley":
        return (svg.path(f"M{s*0.5},{s*0.15} C{s*0.85},{s*0.2} {s*0.8},{s*0.75} {s*0.45},{s*0.85} "
                         f"C{s*0.25},{s*0.9} {s*0.2},{s*0.6} {s*0.4},{s*0.5} C{s*0.5},{s*0.42} "
                         f"{s*0.42},{s*0.3} {s*0.5},{s*0.15} Z", fill=accent, opacity=0.85)
                + svg.circle(s * 0.52, s * 0.62, s * 0.08, fill=col))
    if pattern == "temple":
        return svg.path(f"M{s*0.3},{s*0.7} L{s*0.5},{s*0.35} L{s*0.7},{s*0.7} Z", fill=accent,
                        opacity=0.7)
    if pattern == "vine":
        return (svg.path(f"M0,{s*0.5} C{s*0.25},{s*0.2} {s*0.5},{s*0.8} {s},{s*0.5}", fill="none",
                         stroke=accent, stroke_width=s * 0.06)
                + svg.ellipse(s * 0.3, s * 0.32, s * 0.1, s * 0.05, fill=accent)
                + svg.circle(s * 0.72, s * 0.68, s * 0.1, fill=accent)
                + svg.circle(s * 0.72, s * 0.68, s * 0.04, fill=tint(accent, 0.6)))
    if pattern == "bandhani":
        out = ""
        for x, y in ((0.25, 0.25), (0.75, 0.25), (0.5, 0.5), (0.25, 0.75), (0.75, 0.75)):
            out += svg.circle(s * x, s * y, s * 0.07, fill="#FFFFFF", opacity=0.8)
            out += svg.circle(s * x, s * y, s * 0.03, fill=accent)
        return out
    if pattern == "zigzag":
        return svg.path(f"M0,{s*0.6} L{s*0.25},{s*0.35} L{s*0.5},{s*0.6} L{s*0.75},{s*0.35} "
                        f"L{s},{s*0.6}", fill="none", stroke=accent, stroke_width=s * 0.09)
    if pattern == "brocade":
        return (svg.path(f"M{s*0.5},{s*0.1} L{s*0.9},{s*0.5} L{s*0.5},{s*0.9} L{s*0.1},{s*0.5} Z",
                         fill="none", stroke=accent, stroke_width=s * 0.05)
                + svg.circle(s * 0.5, s * 0.5, s * 0.13, fill=accent)
                + svg.circle(0, 0, s * 0.08, fill=accent))
    if pattern == "checks":
        return (svg.rect(0, s * 0.45, s, s * 0.1, fill=accent, opacity=0.6)
                + svg.rect(s * 0.45, 0, s * 0.1, s, fill=accent, opacity=0.6))
    if pattern == "chevron":
        return svg.path(f"M0,{s*0.3} L{s*0.5},{s*0.7} L{s},{s*0.3}", fill="none", stroke=accent,
                        stroke_width=s * 0.12, opacity=0.85)
    if pattern == "ombre":
        return svg.circle(s * 0.5, s * 0.5, s * 0.06, fill="#FFFFFF", opacity=0.7)
    raise ValueError(f"unknown pattern {pattern}")


def fabric_fill(d, item, size=13.0, bright=0.0):
    """Paints for one garment: (base gradient, pattern)."""
    base = resolve(item["base"])
    if bright:
        base = tint(base, bright)
    accent = resolve(item["accent"])
    if item["pattern"] == "ombre":
        second = resolve(item.get("second", item["accent"]))
        grad = d.lin([(0, tint(base, 0.15)), (0.55, base), (1, second)], 0, 0, 0, 1)
    else:
        grad = d.lin([(0, tint(base, 0.22)), (0.6, base), (1, darken(base, 0.18))], 0, 0, 1, 1)
    pat = d.pattern(size, size, _motif(item["pattern"], base, accent, size),
                    transform="scale(1 -1)")
    return grad, pat


def garment(d, path_d, item, size=13.0, folds=(), bright=0.0):
    grad, pat = fabric_fill(d, item, size, bright)
    base = resolve(item["base"])
    out = [svg.path(path_d, fill=grad), svg.path(path_d, fill=pat)]
    for f in folds:
        out.append(svg.path(f, fill="none", stroke=darken(base, 0.3), stroke_width=1.4,
                            opacity=0.45, stroke_linecap="round"))
    out.append(svg.path(path_d, fill="none", stroke=darken(base, 0.4), stroke_width=1.3,
                        stroke_linejoin="round"))
    return "".join(out)


def border(pts, item, width=6.0):
    col = resolve(item["border"])
    acc = resolve(item["accent"])
    d_ = svg.smooth(pts, close=False, tension=0.8)
    return (svg.path(d_, fill="none", stroke=darken(col, 0.3), stroke_width=width + 1.4,
                     stroke_linecap="round")
            + svg.path(d_, fill="none", stroke=col, stroke_width=width, stroke_linecap="round")
            + svg.path(d_, fill="none", stroke=tint(acc, 0.5) if acc != col else tint(col, 0.6),
                       stroke_width=width * 0.32, stroke_dasharray=f"{width * 0.35:.2f} {width * 0.5:.2f}",
                       stroke_linecap="round"))


def cord(knot, start, colour):
    """The cord the tassel hangs from: from the waist to the tassel's knot."""
    mx = (knot[0] + start[0]) / 2 - 4
    my = min(knot[1], start[1]) - 6
    d_ = f"M{svg.num(start[0])},{svg.num(start[1])} Q{svg.num(mx)},{svg.num(my)} {svg.num(knot[0])},{svg.num(knot[1])}"
    return (svg.path(d_, fill="none", stroke=darken(colour, 0.35), stroke_width=2.6,
                     stroke_linecap="round")
            + svg.path(d_, fill="none", stroke=colour, stroke_width=1.4, stroke_linecap="round"))
