"""The make-up as the wardrobe's figure wears it: every item of the make-up families drawn
again, from the make-up table's own drawings, for her face at the dress-up station.

The fragments are the make-up station's (stations/makeup.py), in the character drawing's
figure units; here they are cut under the dress-up pose, so they tilt with her head and land
on the face layer's features. Each family sits on the dress-up layer its catalogue row names
("wardrobe_layer"), drawn at the face's own scale so its pixels fall on the face's pixels.
"""
from artkit import content
from artkit import cut
from artkit.svg import STATION as svg

from . import makeup
from .dressup import POSE
from .makeup_face import blush_fragment

# Her cheeks are a quarter of their size at the table here: blushes laid on as thinly do not
# tell one shade from the next at a glance, so they go on a fifth stronger.
BLUSH_BOOST = 1.2


def _place(row):
    place, scale, _ = content.layer("dressup", row["wardrobe_layer"])
    return place, scale


def worn(family, n):
    """Item n of a make-up family, cut for the wardrobe's face."""
    fragment, box, _ = makeup.WORN[family]
    place, scale = _place(content.family(family))
    d = svg.defs("m")
    size = cut.fit(cut.box_points(box), place, scale, pose=POSE)
    drawn = blush_fragment(d, n, boost=BLUSH_BOOST) if family == "blush" else fragment(d, n)
    return cut.layer(drawn, place, scale, size, pose=POSE, defs=d.text())


def eyes_shut():
    """What the iris and lash layers show while her lids are closed: nothing, on the smallest
    canvas the margin allows."""
    side = 2 * 2 + 2
    return cut.layer("", (0.0, 0.0), 1.0, (side, side), pose=cut.DESIGN)
