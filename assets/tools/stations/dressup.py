"""The dress-up station: her face, the jewellery worn and their thumbnails.

The face and everything that sits on it are drawn in the character drawing's
figure units under the station's pose, so they tilt with her head; the body
(dresses, tassels) is drawn upright in design units.  The places and scales
at which the station draws each layer (the tassel's per dress) are the content
catalogue's (assets/catalogue.json, "layers" and "tassels").
"""
from artkit import character as ch
from artkit import content
from artkit import cut
from artkit.svg import Ids, STATION as svg

from . import body as B
from . import jewellery as J
from . import makeup, thumbs

POSE = "dressup"
# (place, scale) of each layer, as the station draws it (assets/catalogue.json); the
# earrings are turned too
FACE, NECKLACE, BINDI, TIKA, NOSERING = (content.layer("dressup", name)[:2]
                                         for name in ("face", "necklace", "bindi", "tika", "nosering"))
EARRING = content.layer("dressup", "earring")
LATKAN_SCALE = content.layer("dressup", "latkan")[1]

# One jewellery unit is a hundredth of her face width.
FIG_PER_UNIT = (ch.FACE_BOX[2] - ch.FACE_BOX[0]) / 100.0
PX_PER_UNIT = FIG_PER_UNIT * ch.POSES[POSE].scale

# The banner frame over the top of the screen starts at about design y 1041.
BANNER_Y = 1041.0


def _pose_matrix():
    a, b, c_, d, e, f = ch.POSES[POSE].matrix()
    return f"matrix({a:.6f} {b:.6f} {c_:.6f} {d:.6f} {e:.6f} {f:.6f})"


def figure_to_design(fragment):
    """Wrap a figure-unit fragment so it can be drawn in design units."""
    return f'<g transform="{_pose_matrix()}">{fragment}</g>'


def _at_figure(local, point, mirror=False, zoom=1.0):
    """A local jewellery fragment placed at a figure point (figure units out)."""
    x, y = point
    k = FIG_PER_UNIT * zoom
    sx = -k if mirror else k
    return (f'<g transform="translate({svg.num(x)} {svg.num(y)}) scale({svg.num(sx)} '
            f'{svg.num(k)})">{local}</g>')


def _box_pts_local(box, point, mirror=False, zoom=1.0):
    x0, y0, x1, y1 = box
    k = FIG_PER_UNIT * zoom
    px, py = point
    pts = []
    for x, y in cut.box_points(box):
        pts.append((px + (-x if mirror else x) * k, py + y * k))
    return pts


def _fit_layer(fragment, defs, pts, place, scale, rotation=0.0, pose=POSE):
    # the boxes are of the shapes' centre lines: a little more room for edges and glints
    size = cut.fit(pts, place, scale, rotation=rotation, pose=pose, margin=4)
    return cut.layer(fragment, place, scale, size, pose=pose, rotation=rotation, defs=defs)


# ---------------------------------------------------------------- her face

def face_image(eyes_open):
    # Bare, as at the make-up table: the make-up she chose there is worn over it, layer by
    # layer (stations/worn_makeup.py); open, her eyes are the whites the irises sit in.
    ids = Ids("h")
    frag = ch.head(ids, brow=False, blush=False, mouth=True)
    frag += makeup.eye_whites() if eyes_open else ch.eyes_closed(ids)
    # both faces share one canvas, so the blink swaps in place
    pts = cut.box_points((ch.FACE_BOX[0] - 26, ch.FACE_BOX[1] - 4, ch.FACE_BOX[2] + 26,
                          ch.FACE_BOX[3] + 4))
    return _fit_layer(frag, "", pts, *FACE)


# ---------------------------------------------------------------- jewellery

NECK_POINT = B.to_figure(B.NECK_BASE)  # design point where a choker rests


def necklace_image(n):
    d = svg.defs("j")
    local, box = J.necklace(d, n)
    x, y = NECK_POINT
    k = PX_PER_UNIT
    frag = (f'<g transform="translate({svg.num(x)} {svg.num(y)}) scale({svg.num(k)} '
            f'{svg.num(-k)})">{local}</g>')
    pts = [(x + px * k, y - py * k) for px, py in cut.box_points(box)]
    return _fit_layer(frag, d.text(), pts, *NECKLACE, pose=cut.DESIGN)


def earring_image(n):
    d = svg.defs("j")
    local, box = J.earring(d, n)
    left = ch.POINTS["earlobe_l"]
    right = ch.POINTS["earlobe_r"]
    frag = _at_figure(local, left) + _at_figure(local, right, mirror=True)
    pts = _box_pts_local(box, left) + _box_pts_local(box, right, mirror=True)
    place, scale, rot = EARRING
    return _fit_layer(frag, d.text(), pts, place, scale, rotation=rot)


# Worn bindis are drawn 13 px across their longer side (14-15 with their edges), whatever their
# shape: smaller ones are lost on her forehead at this size.
BINDI_WORN_PX = 13.0
BINDI_MAX_WIDTH_PX = 13.0


def bindi_zoom(box):
    w, h = box[2] - box[0], box[3] - box[1]
    return min(BINDI_WORN_PX / (max(w, h) * PX_PER_UNIT), BINDI_MAX_WIDTH_PX / (w * PX_PER_UNIT))


def bindi_image(n):
    d = svg.defs("j")
    local, box = J.bindi(d, n)
    pt = ch.POINTS["bindi"]
    z = bindi_zoom(box)
    return _fit_layer(_at_figure(local, pt, zoom=z), d.text(), _box_pts_local(box, pt, zoom=z), *BINDI)


def tika_point():
    return ch.POINTS["hairline"]


def tika_image(n):
    d = svg.defs("j")
    local, box = J.tika(d, n)
    pt = tika_point()
    return _fit_layer(_at_figure(local, pt), d.text(), _box_pts_local(box, pt), *TIKA)


def _nose_ear_local():
    """Where a nose chain ends (the hair just above her ear), in the ring's local units."""
    nx, ny = ch.POINTS["nostril_r"]
    ex, ey = ch.POINTS["ear_r"]
    return ((ex - 14 - nx) / FIG_PER_UNIT, (ey - 40 - ny) / FIG_PER_UNIT)


def nosering_image(n):
    d = svg.defs("j")
    local, box = J.nosering(d, n, ear=_nose_ear_local())
    pt = ch.POINTS["nostril_r"]
    return _fit_layer(_at_figure(local, pt), d.text(), _box_pts_local(box, pt), *NOSERING)


LATKAN_KNOT_DY = 26.0  # the knot sits this many design px above the canvas centre
# Tassels are drawn a fifth larger than the other jewels' units, so they read at the waist.
LATKAN_ENLARGE = 1.2


def latkan_image(n):
    """Drawn around the canvas centre; each dress puts its cord end where the
    station moves the tassel for that dress (plus LATKAN_KNOT_DY)."""
    d = svg.defs("j")
    local, box = J.latkan(d, n)
    place = (0.0, 0.0)
    k = PX_PER_UNIT * LATKAN_ENLARGE
    # local (0,0) is the knot; hang it from (0, +LATKAN_KNOT_DY) in design units
    frag = (f'<g transform="translate(0 {svg.num(LATKAN_KNOT_DY)}) scale({svg.num(k)} '
            f'{svg.num(-k)})">{local}</g>')
    pts = [(px * k, LATKAN_KNOT_DY - py * k) for px, py in cut.box_points(box)]
    return _fit_layer(frag, d.text(), pts, place, LATKAN_SCALE, pose=cut.DESIGN)


WORN = {
    "necklace": necklace_image, "earring": earring_image, "bindi": bindi_image,
    "tika": tika_image, "nosering": nosering_image, "latkan": latkan_image,
}


def worn(family, n):
    return WORN[family](n)


# ---------------------------------------------------------------- thumbnails

# Thin pieces are shown close up, so the pendant fills about 70 % of the tile's height.
THIN_NECKLACES = ("haar", "layered", "coins", "lotus", "pearl_long", "half_moon")
# Bindis and nose rings are shown on her face as they are worn: crops in figure units.
FACE_CROPS = {"bindi": (-124.0, -176.0, 124.0, -26.0), "nosering": (-56.0, 52.0, 108.0, 150.0)}


def _bottom_crop(box, height):
    x0, _, x1, y1 = box
    return (x0, y1 - height, x1, y1)


def _on_her_face(d, family, n):
    ids = Ids("h")
    face = ch.head(ids, brow=True, blush=True, mouth=True) + ch.eyes_open(ids)
    if family == "bindi":
        local, box = J.bindi(d, n)
        jewel = _at_figure(local, ch.POINTS["bindi"], zoom=bindi_zoom(box))
    else:
        local, _ = J.nosering(d, n, ear=_nose_ear_local())
        jewel = _at_figure(local, ch.POINTS["nostril_r"])
    return face + jewel, FACE_CROPS[family]


def jewel_thumb(family, n):
    d = svg.defs("j")
    fill = 0.8
    if family == "earring":
        local, box = J.earring(d, n)
        w = box[2] - box[0]
        gap = w * 0.35
        frag = (svg.group(local, transform=f"translate({svg.num(-(box[2] + gap))} 0)")
                + svg.group(local, transform=f"translate({svg.num(box[2] + gap)} 0) scale(-1 1)"))
        box = (-(box[2] + gap) + box[0], box[1], box[2] + gap - box[0], box[3])
    elif family in FACE_CROPS:
        frag, box = _on_her_face(d, family, n)
        fill = 1.0
    elif family == "tika":
        local, box = J.tika(d, n)
        frag = local
        box = _bottom_crop(box, max(1.5 * (box[2] - box[0]), 10.0))
        fill = 0.92
    elif family == "latkan":
        local, box = J.latkan(d, n)
        frag = local
        box = _bottom_crop(box, box[3] - min(box[3], 10.0))
        fill = 0.92
    else:
        local, box = J.necklace(d, n)
        frag = local
        if J.TABLE["necklace"][n - 1]["style"] in THIN_NECKLACES:
            half = (box[2] - box[0]) * 0.26
            box = (-half, box[3] - (box[3] - box[1]) * 0.6, half, box[3])
            fill = 1.0
    return thumbs.tile_image(thumbs.DRESSUP_TILE, frag, box, d, fill=fill)
