"""Backgrounds, the side panel, its arrows, the download and remove buttons.

Each function returns the SVG document of one image.  Sizes follow the layout limits of the two
stations: see the comments at each function.
"""
import math

from artkit.style import c, darken, mix, tint
from artkit.svg import STATION as svg


def _drop_shadow(fid="ds", std=2.2, dy=2.5, opacity=0.35):
    return (f'<filter id="{fid}" x="-30%" y="-30%" width="160%" height="160%">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{std}"/>'
            f'<feOffset dy="{dy}" result="b"/>'
            f'<feComponentTransfer><feFuncA type="linear" slope="{opacity}"/></feComponentTransfer>'
            f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def _sparkles(points, colour="#FFFFFF", opacity=0.9):
    return "".join(svg.path(svg.star4(x, y, r), fill=colour, opacity=opacity)
                   for x, y, r in points)


# ---------------------------------------------------------------- backgrounds

def makeup_background():
    """640 x 1136, stretched to the window: soft pink to lilac, a vanity arch of
    light behind her face, faint paisley lattice, bulbs along the top."""
    w, h = 640, 1136
    top, bottom = c("makeup_pink"), c("makeup_lilac")
    defs = [svg.linear("bg", [(0, tint(top, 0.25)), (0.55, top), (1, bottom)]),
            svg.radial("glow", [(0, "#FFFFFF", 0.75), (0.6, "#FFFFFF", 0.25), (1, "#FFFFFF", 0)],
                       cx=0.62, cy=0.42, r=0.55),
            svg.blur("soft", 6)]
    body = [svg.rect(0, 0, w, h, fill="url(#bg)")]
    # a mirror frame of light: an arch that reads as a vanity mirror behind her
    arch = "M150,1136 L150,330 Q150,120 395,110 Q640,120 640,330 L640,1136 Z"
    body.append(svg.path(arch, fill=tint(top, 0.45), opacity=0.55))
    body.append(svg.path("M170,1136 L170,335 Q170,140 395,130 Q620,140 620,335 L620,1136",
                         fill="none", stroke=c("gold_light"), stroke_width=6, opacity=0.45))
    body.append(svg.rect(0, 0, w, h, fill="url(#glow)"))
    # faint paisley lattice, low contrast so the face and buttons stand out
    motif = mix(top, c("rani_pink"), 0.18)
    tiles = []
    for row in range(0, 14):
        for col in range(0, 8):
            x = col * 86 + (43 if row % 2 else 0)
            y = row * 86 + 40
            tiles.append(_paisley(x, y, 14, motif, rot=(row * 37 + col * 53) % 360))
    body.append(svg.group("".join(tiles), opacity=0.35))
    # bulbs on the top edge of the mirror
    bulbs = []
    for i in range(9):
        a = math.pi * (0.08 + 0.84 * i / 8)
        x = 395 - 232 * math.cos(a)
        y = 345 - 225 * math.sin(a)
        bulbs.append(svg.circle(x, y, 13, fill="#FFFFFF", opacity=0.5, filter="url(#soft)"))
        bulbs.append(svg.circle(x, y, 5, fill=c("gold_light"), opacity=0.9))
    body.append("".join(bulbs))
    body.append(_sparkles([(560, 200, 10), (90, 330, 8), (600, 780, 9), (40, 900, 7)],
                          opacity=0.7))
    return svg.document(w, h, "".join(body), "".join(defs))


def dressup_background():
    """640 x 1136: warm gold to terracotta, a palace archway, marigold garlands
    and a round rug she stands on."""
    w, h = 640, 1136
    top, bottom = c("dressup_gold"), c("dressup_red")
    defs = [svg.linear("bg", [(0, tint(top, 0.3)), (0.6, top), (1, bottom)]),
            svg.radial("glow", [(0, "#FFFFFF", 0.6), (1, "#FFFFFF", 0)], cx=0.5, cy=0.45, r=0.5),
            svg.linear("floor", [(0, mix(bottom, c("maroon"), 0.25)), (1, mix(bottom, c("maroon"), 0.45))]),
            svg.radial("rug", [(0, c("gold_light")), (0.55, c("marigold")), (0.8, c("bridal_red")),
                               (1, c("maroon"))])]
    body = [svg.rect(0, 0, w, h, fill="url(#bg)")]
    wall = mix(top, c("saffron"), 0.12)
    # the archway (jharokha) behind her
    arch = "M90,1000 L90,430 Q90,240 200,190 Q290,150 323,90 Q356,150 446,190 Q556,240 556,430 L556,1000 Z"
    body.append(svg.path(arch, fill=tint(top, 0.35), opacity=0.8))
    body.append(svg.path(arch, fill="none", stroke=wall, stroke_width=14, opacity=0.6))
    body.append(svg.path(arch, fill="none", stroke=c("gold"), stroke_width=3, opacity=0.5))
    body.append(svg.rect(0, 0, w, h, fill="url(#glow)"))
    # pillars
    for x in (40, 600):
        body.append(svg.rect(x - 22, 160, 44, 840, fill=mix(top, c("saffron"), 0.2), opacity=0.55))
        body.append(svg.rect(x - 30, 150, 60, 22, rx=6, fill=c("gold"), opacity=0.45))
        body.append(svg.rect(x - 30, 985, 60, 22, rx=6, fill=c("gold"), opacity=0.45))
    # floor and rug
    body.append(svg.rect(0, 1000, w, 136, fill="url(#floor)"))
    body.append(svg.ellipse(323, 1075, 250, 48, fill="url(#rug)", opacity=0.9))
    body.append(svg.ellipse(323, 1075, 200, 34, fill="none", stroke=c("gold_light"),
                            stroke_width=3, stroke_dasharray="6 6", opacity=0.8))
    # marigold garlands swinging across the top
    body.append(_garland(0, 60, 320, 120, 40))
    body.append(_garland(320, 60, 640, 120, 40))
    for x in (20, 620):
        body.append(_hanging(x, 60, 200))
    body.append(_sparkles([(120, 320, 9), (520, 300, 10), (80, 700, 7), (570, 760, 8)],
                          colour=c("gold_light")))
    return svg.document(w, h, "".join(body), "".join(defs))


def _paisley(x, y, s, colour, rot=0):
    d = (f"M0,{-s} C{s * 0.9},{-s} {s},{s * 0.2} {s * 0.1},{s} "
         f"C{-s * 0.5},{s * 1.3} {-s},{s * 0.4} {-s * 0.6},{-s * 0.2} "
         f"C{-s * 0.3},{-s * 0.6} {-s * 0.2},{-s * 0.9} 0,{-s} Z")
    inner = svg.circle(0, s * 0.15, s * 0.3, fill="none", stroke=colour, stroke_width=1.5)
    return svg.group(svg.path(d, fill="none", stroke=colour, stroke_width=2) + inner,
                     transform=f"translate({svg.num(x)},{svg.num(y)}) rotate({rot})")


def _garland(x1, y1, x2, y2, sag):
    """A swag of marigold flowers from (x1,y1) to (x2,y2)."""
    out = []
    n = 16
    for i in range(n + 1):
        t = i / n
        x = x1 + (x2 - x1) * t
        y = y1 + (y2 - y1) * t * 0 + sag * 4 * t * (1 - t) + (y2 - y1) * 0.0
        col = c("marigold") if i % 3 else c("saffron")
        out.append(svg.circle(x, y, 11, fill=col, stroke=darken(col, 0.35), stroke_width=1.5))
        out.append(svg.circle(x - 3, y - 3, 3.5, fill=tint(col, 0.5)))
    return "".join(out)


def _hanging(x, y, length):
    out = []
    for i in range(int(length / 20)):
        col = c("marigold") if i % 2 else c("saffron")
        out.append(svg.circle(x, y + i * 20, 9, fill=col, stroke=darken(col, 0.35), stroke_width=1.5))
    out.append(svg.path(svg.star4(x, y + length + 6, 10), fill=c("gold_light")))
    return "".join(out)


# ---------------------------------------------------------------- side panel

# 152 px across: centred at x 561 at the dress-up it ends inside the window's right edge.
# 648 px tall: at the make-up (centre y 713) its top stays under the settings button
# (bottom edge y 1036), and the arrows at +302 / -298 (15 px half-height) still lie on it.
SIDE_PANEL_SIZE = (152, 648)


def side_panel():
    """The thumbnail column's backdrop; also used by the dress-up station.
    The thumbnails are 144 px wide."""
    w, h = SIDE_PANEL_SIZE
    defs = [svg.linear("pan", [(0, "#FFFFFF"), (1, c("ivory"))], 0, 0, 1, 0),
            svg.linear("rim", [(0, c("gold_light")), (0.5, c("gold")), (1, c("gold_dark"))])]
    body = []
    m = 4
    body.append(svg.rect(m, m, w - 2 * m, h - 2 * m, rx=34, fill="url(#pan)", opacity=0.74))
    body.append(svg.rect(m, m, w - 2 * m, h - 2 * m, rx=34, fill="none", stroke="url(#rim)",
                         stroke_width=4))
    body.append(svg.rect(m + 7, m + 7, w - 2 * m - 14, h - 2 * m - 14, rx=28, fill="none",
                         stroke=c("gold"), stroke_width=1.2, opacity=0.7,
                         stroke_dasharray="2 5"))
    return svg.document(w, h, "".join(body), "".join(defs))


ARROW_SIZE = (104, 30)


def side_arrow(up):
    """A pill arrow.  Only 30 px tall: the previous arrow of the make-up panel
    sits 60 px below the settings button and is tested first, so their
    half-heights must stay under 60 together."""
    w, h = ARROW_SIZE
    base = c("rani_pink")
    defs = [svg.linear("fill", [(0, tint(base, 0.25)), (1, darken(base, 0.12))])]
    body = [svg.rect(4, 5, w - 8, h - 9, rx=(h - 9) / 2, fill=darken(base, 0.35)),
            svg.rect(4, 4, w - 8, h - 9, rx=(h - 9) / 2, fill="url(#fill)", stroke=c("gold"),
                     stroke_width=2.2)]
    cx, cy = w / 2, (h - 4) / 2 + 1
    if up:
        pts = [(cx - 13, cy + 5), (cx, cy - 6), (cx + 13, cy + 5)]
    else:
        pts = [(cx - 13, cy - 5), (cx, cy + 6), (cx + 13, cy - 5)]
    body.append(svg.path(svg.poly(pts, close=False), fill="none", stroke="#FFFFFF",
                         stroke_width=4, stroke_linecap="round", stroke_linejoin="round"))
    body.append(svg.path(svg.star4(w - 20, cy, 4), fill=c("gold_light")))
    body.append(svg.path(svg.star4(20, cy, 4), fill=c("gold_light")))
    return svg.document(w, h, "".join(body), "".join(defs))


# ---------------------------------------------------------------- buttons

def _disc_button(size, base, pictogram):
    w = h = size
    r = size / 2 - 8  # rim and shadow stay clear of the 2 px margin
    cx, cy = w / 2, h / 2 - 1
    defs = [svg.radial("face", [(0, tint(base, 0.35)), (0.7, base), (1, darken(base, 0.15))],
                       cx=0.4, cy=0.35, r=0.75),
            svg.linear("rim", [(0, c("gold_light")), (0.5, c("gold")), (1, c("gold_dark"))]),
            _drop_shadow(std=1.6, dy=1.8, opacity=0.35)]
    body = [svg.group(svg.circle(cx, cy, r, fill="url(#face)", stroke="url(#rim)",
                                 stroke_width=4), filter="url(#ds)"),
            svg.ellipse(cx - r * 0.25, cy - r * 0.5, r * 0.45, r * 0.2, fill="#FFFFFF",
                        opacity=0.25),
            pictogram(cx, cy, r)]
    return svg.document(w, h, "".join(body), "".join(defs))


DOWNLOAD_SIZE = 70


def download_button():
    """70 px: it sits 80 px above the settings button and is tested first, so
    its half-height plus the settings button's (44) stays under 80."""
    def picto(cx, cy, r):
        s = r * 0.5
        arrow = svg.path(f"M{svg.num(cx)},{svg.num(cy - s)} L{svg.num(cx)},{svg.num(cy + s * 0.45)} "
                         f"M{svg.num(cx - s * 0.55)},{svg.num(cy - s * 0.05)} L{svg.num(cx)},"
                         f"{svg.num(cy + s * 0.5)} L{svg.num(cx + s * 0.55)},{svg.num(cy - s * 0.05)}",
                         fill="none", stroke="#FFFFFF", stroke_width=4.5, stroke_linecap="round",
                         stroke_linejoin="round")
        tray = svg.path(f"M{svg.num(cx - s)},{svg.num(cy + s * 0.55)} L{svg.num(cx - s)},"
                        f"{svg.num(cy + s * 0.95)} L{svg.num(cx + s)},{svg.num(cy + s * 0.95)} "
                        f"L{svg.num(cx + s)},{svg.num(cy + s * 0.55)}", fill="none",
                        stroke="#FFFFFF", stroke_width=4, stroke_linecap="round",
                        stroke_linejoin="round")
        return arrow + tray
    return _disc_button(DOWNLOAD_SIZE, c("peacock_teal"), picto)


def remove_button():
    """The take-it-off button of the jewellery categories: a jewel lifted away by a curved
    arrow, on a calm blue disc (a red, crossed-out sign would read as forbidden)."""
    def picto(cx, cy, r):
        s = r * 0.5
        gem = (svg.circle(cx - s * 0.45, cy + s * 0.5, s * 0.5, fill=c("gold_light"), stroke=c("gold_dark"),
                          stroke_width=2)
               + svg.circle(cx - s * 0.45, cy + s * 0.5, s * 0.24, fill=c("rani_pink")))
        arc = svg.path(f"M{svg.num(cx - s * 0.1)},{svg.num(cy + s * 0.05)} "
                       f"Q{svg.num(cx + s * 0.2)},{svg.num(cy - s * 0.85)} {svg.num(cx + s * 0.95)},{svg.num(cy - s * 0.7)}",
                       fill="none", stroke="#FFFFFF", stroke_width=5, stroke_linecap="round")
        head = svg.path(f"M{svg.num(cx + s * 0.55)},{svg.num(cy - s * 1.15)} L{svg.num(cx + s * 1.2)},"
                        f"{svg.num(cy - s * 0.68)} L{svg.num(cx + s * 0.62)},{svg.num(cy - s * 0.2)} Z",
                        fill="#FFFFFF", stroke="#FFFFFF", stroke_width=2, stroke_linejoin="round")
        return gem + arc + head
    return _disc_button(84, c("royal_blue"), picto)
