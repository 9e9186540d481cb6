"""The make-up station: her base, the seven families of worn make-up and their
thumbnails.

Every worn layer is drawn in the character drawing's figure units and cut by
artkit.cut at the place and scale where the station draws it, so it lands on
her face at every window size.  The station's layers (figure points, scales)
are the content catalogue's (assets/catalogue.json, "layers"); shadow, liner,
iris and lashes share the one eye canvas.
"""
from artkit import character as ch
from artkit import content
from artkit import cut
from artkit.style import c, darken, mix, tint
from artkit.svg import Ids, STATION as svg

from . import thumbs
from .makeup_eyes import iris_fragment, lash_fragment, liner_fragment, shadow_fragment
from .makeup_face import blush_fragment, brow_fragment, lips_fragment

POSE = "makeup"
# (place, scale) of each layer, as the station draws it (assets/catalogue.json)
BODY, LIPS, EYES, BROWS, BLUSH = (content.layer("makeup", name)[:2]
                                  for name in ("body", "lips", "eyes", "brows", "blush"))

# Extents (figure units) each layer's canvas must hold.
EYE_BOX = (-222.0, -92.0, 222.0, 52.0)
BROW_BOX = (-182.0, -132.0, 182.0, -58.0)
BLUSH_BOX = (-214.0, 30.0, 214.0, 172.0)
LIPS_BOX = (-66.0, 150.0, 66.0, 212.0)
# The body canvas reaches from the hair on the right to window y ~30 below her
# shoulders (the bottom panel covers the rest); with her head level her body stands right
# under her face, so the canvas reaches past her right shoulder to the window's edge.
BODY_SIZE = (720, 1016)


def _size(box, layer):
    (place, scale) = layer
    return cut.fit(cut.box_points(box), place, scale, pose=POSE)


def _layer(fragment, defs, box, layer):
    place, scale = layer
    return cut.layer(fragment, place, scale, _size(box, layer), pose=POSE, defs=defs)


# ---------------------------------------------------------------- her base

def eye_whites():
    """Both eye openings, white, with the crease above each lid: what the iris and the lashes
    are drawn over."""
    out = []
    for side in ("l", "r"):
        op = ch.eye_opening(side)
        out.append(svg.path(op, fill=c("eye_white"), stroke=darken(c("skin_shadow"), 0.2),
                            stroke_width=1.5))
        cx = ch.POINTS["eye_" + side][0]
        o = 1 if side == "r" else -1
        out.append(svg.path(
            f"M{svg.num(cx - o * 40)},-30 C{svg.num(cx - o * 10)},-50 {svg.num(cx + o * 32)},-48 "
            f"{svg.num(cx + o * 52)},-22", fill="none", stroke=c("skin_shadow"), stroke_width=2.2,
            stroke_linecap="round", opacity=0.75))
    return "".join(out)


def _robe(d):
    """A satin make-up robe over her shoulders, V-necked, with a gold border."""
    base = c("rani_pink")
    fill = d.lin([(0, tint(base, 0.55)), (0.6, tint(base, 0.3)), (1, tint(base, 0.1))], 0, 0, 1, 1)
    edge = darken(base, 0.25)
    # the outer edge runs outside her shoulders' outline (which reaches x 352 and bulges a
    # little beyond it), so no skin shows beside the robe
    left = [(-150, 466), (-272, 486), (-356, 540), (-384, 680), (-390, 900), (-392, 1500),
            (40, 1500), (14, 800), (-60, 660)]
    # a satin slip under the robe fills the V below her collarbones
    slip = d.lin([(0, c("ivory")), (1, mix(c("ivory"), c("blush"), 0.5))], 0, 0, 0, 1)
    parts = [svg.path("M-120,600 Q0,660 120,600 L150,1500 L-150,1500 Z", fill=slip,
                      stroke=mix(c("ivory"), c("gold_dark"), 0.3), stroke_width=2)]
    for sx in (1, -1):
        pts = [(sx * x, y) for x, y in left]
        parts.append(svg.path(svg.smooth(pts, tension=0.7), fill=fill, stroke=edge,
                              stroke_width=2.5, stroke_linejoin="round"))
    border = "M-150,470 C-110,560 -50,690 -8,800 M150,470 C110,560 50,690 8,800"
    parts.append(svg.path(border, fill="none", stroke=c("gold_dark"), stroke_width=16,
                          stroke_linecap="round"))
    parts.append(svg.path(border, fill="none", stroke=c("gold"), stroke_width=11,
                          stroke_linecap="round"))
    parts.append(svg.path(border, fill="none", stroke=c("gold_light"), stroke_width=3,
                          stroke_linecap="round", stroke_dasharray="2 9"))
    for x, y in ((-250, 700), (-300, 880), (240, 720), (296, 900)):
        parts.append(svg.path(f"M{x},{y} q12,90 -6,190", fill="none", stroke=tint(base, 0.7),
                              stroke_width=6, stroke_linecap="round", opacity=0.7))
    return "".join(parts)


def base_face(ids, d, with_eyes=True):
    """Her face as the make-up station shows it before any make-up layer."""
    out = ch.head(ids, brow=False, blush=False, mouth=True)
    if with_eyes:
        out += eye_whites()
    return out


def body_image():
    ids = Ids("h")
    d = svg.defs("m")
    # the shoulders' outline swings out past x 352 where it turns into its lower edge: cut
    # there, so no bare skin shows beside the robe
    shoulders = svg.group(ch.neck_shoulders(ids), clip_path=d.clip(svg.rect(-356, -1000, 712, 3000)))
    frag = (ch.hair_back(ids, "open") + shoulders + _robe(d) + base_face(ids, d)
            + ch.hair_front(ids, "open"))
    place, scale = BODY
    return cut.layer(frag, place, scale, BODY_SIZE, pose=POSE, defs=d.text())


# ---------------------------------------------------------------- worn images

# family -> (its fragment, the extents its canvas must hold, the station's layer)
WORN = {
    "eyeball": (iris_fragment, EYE_BOX, EYES),
    "eyelash": (lash_fragment, EYE_BOX, EYES),
    "eyeshadow": (shadow_fragment, EYE_BOX, EYES),
    "eyeliner": (liner_fragment, EYE_BOX, EYES),
    "eyebrow": (brow_fragment, BROW_BOX, BROWS),
    "blush": (blush_fragment, BLUSH_BOX, BLUSH),
    "lipstick": (lips_fragment, LIPS_BOX, LIPS),
}


def worn(family, n):
    if family not in WORN:
        raise ValueError(f"unknown make-up family {family}")
    fragment, box, layer = WORN[family]
    d = svg.defs("m")
    return _layer(fragment(d, n), d.text(), box, layer)


# ---------------------------------------------------------------- thumbnails

# Crops of her face (figure units) that each family's thumbnail shows, the
# tile's proportions (150 x 86 with a 3 px rim).
_EYE_CROP = (-202.0, -74.0, -14.0, 34.0)
_CROPS = {
    "eyeball": _EYE_CROP, "eyelash": _EYE_CROP, "eyeshadow": _EYE_CROP, "eyeliner": _EYE_CROP,
    "eyebrow": (-204.0, -128.0, -12.0, -20.0),
    "blush": (-206.0, 30.0, -38.0, 124.0),
    "lipstick": (-96.0, 134.0, 96.0, 240.0),
}


def thumb(family, n):
    ids = Ids("h")
    d = svg.defs("m")
    face = base_face(ids, d)
    default_iris = iris_fragment(d, 1)
    default_lash = lash_fragment(d, 2)
    if family == "eyeball":
        item = iris_fragment(d, n) + default_lash
    elif family == "eyelash":
        item = default_iris + lash_fragment(d, n)
    elif family == "eyeshadow":
        item = shadow_fragment(d, n) + default_iris + default_lash
    elif family == "eyeliner":
        item = liner_fragment(d, n) + default_iris + lash_fragment(d, 1)
    elif family == "eyebrow":
        item = default_iris + default_lash + brow_fragment(d, n)
    elif family == "blush":
        # twice over: at slot size a light blush would not read at all
        item = default_iris + default_lash + blush_fragment(d, n) * 2
    elif family == "lipstick":
        item = lips_fragment(d, n)
    else:
        raise ValueError(f"unknown make-up family {family}")
    content = face + item
    return thumbs.tile_image(thumbs.MAKEUP_TILE, content, _CROPS[family], d, fill=1.0,
                             ground=c("skin"))
