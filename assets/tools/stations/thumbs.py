"""Thumbnail tiles: the item itself on a soft round tile, filling ~80% of it.

Make-up slots are 94 px apart with eye-shadow slots only 88 apart, so those
tiles are at most 88 px tall; dress-up slots are 94 apart.  Both are 144 px
across, inside the 152 px side panel, which must stay inside the right edge
of the window at the dress-up.
"""
from artkit.style import c, mix, tint
from artkit.svg import STATION as svg

MAKEUP_TILE = (144, 86)
DRESSUP_TILE = (144, 90)


def tile(size, content, bbox, d, fill=0.8, ground=None, max_zoom=None, align="centre"):
    """An SVG body: the tile with `content` (drawn in its own frame, extent
    `bbox`) scaled to fill `fill` of the tile and centred on it."""
    w, h = size
    ground = ground or c("blush")
    inset = 4  # the rim's stroke stays clear of the 2 px margin
    tw, th = w - 2 * inset, h - 2 * inset
    face = d.rad([(0, "#FFFFFF"), (0.65, tint(ground, 0.55)), (1, tint(ground, 0.2))],
                 cx=0.4, cy=0.35, r=0.8)
    rim = d.lin([(0, c("gold_light")), (0.5, c("gold")), (1, c("gold_dark"))])
    r = th / 2 - 2
    shape = svg.rect(inset, inset, tw, th - 1, rx=r)
    clip = d.clip(shape)
    x0, y0, x1, y1 = bbox
    bw, bh = max(x1 - x0, 1e-3), max(y1 - y0, 1e-3)
    k = min(tw * fill / bw, th * fill / bh)
    if max_zoom:
        k = min(k, max_zoom)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    tx = w / 2 - cx * k
    ty = h / 2 - 0.5 - cy * k
    body = [svg.rect(inset, inset + 1, tw, th - 1, rx=r, fill=mix(ground, "#7A1030", 0.3),
                     opacity=0.25),
            svg.rect(inset, inset, tw, th - 1, rx=r, fill=face),
            svg.group(svg.group(content, transform=f"matrix({svg.num(k)} 0 0 {svg.num(k)} "
                                                   f"{svg.num(tx)} {svg.num(ty)})"),
                      clip_path=clip),
            svg.rect(inset, inset, tw, th - 1, rx=r, fill="none", stroke=rim, stroke_width=3),
            svg.ellipse(w * 0.3, inset + 6, w * 0.16, 2.5, fill="#FFFFFF", opacity=0.5)]
    return "".join(body)


def tile_image(size, content, bbox, d, **kw):
    w, h = size
    body = tile(size, content, bbox, d, **kw)
    return svg.document(w, h, body, d.text())
