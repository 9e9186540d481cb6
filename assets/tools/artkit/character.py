"""The bride, drawn once.

Figure units: origin halfway between her eyes, x to the viewer's right, y DOWN (as in SVG),
1 unit = 1 design pixel on the spa screen, where her face is largest. Every screen shows the
same drawing under a pose (place, uniform scale, head tilt); every layer that sits on her is
cut from these functions with artkit.cut, so layers line up by construction.

Stable API (the station generators rely on it; extend, do not rename):
    POINTS                   key points in figure units (see the table below)
    POSES                    {"spa", "makeup", "dressup", "menu"} -> Pose of the head;
                             "<screen>_body": the upright body under it (meets at the neck)
    upright(pose, at)        an untilted pose agreeing with `pose` at a key point
    to_design(pt, pose)      a figure point -> design point (y up) on that screen
    from_design(pt, pose)    the inverse
    point(name, pose)        to_design(POINTS[name], pose)
    FACE_BOX, HEAD_BOX, BODY_BOX   (x0, y0, x1, y1) boxes in figure units
    Drawing functions returning SVG fragments in figure units; each takes an Ids:
      head(ids, ...)         ears, face skin, nose, mouth, cheeks, brows (no eyes)
      eyes_open(ids, ...)    both eyes open: whites, irises, lashes
      eyes_closed(ids)       both eyes closed: lids and lash curves over the openings
      eye_opening(side)      path data of one eye opening ("l" / "r"), to clip irises etc.
      lash_line(side)        the upper lash line's Bezier points (the opening's upper edge)
      iris(ids, colour, side)  one iris with pupil and glints (clip it to eye_opening)
      lashes(ids, side, length, volume, colour)
      brows(ids, colour, thickness, arch)
      lips(ids, colour, gloss)  and mouth_path() / lips_path()
      face_path()            path data of the face outline (ears excluded)
      coat_path()            the part of the face a mask or foam may cover (under the hair)
      neck_shoulders(ids, skin)  neck, collarbones and shoulders
      body(ids)              the full figure's skin (arms, hands, feet) for whole-body screens
      hair_back(ids, style), hair_front(ids, style)   styles: "open", "spa", "bun"
      hair_outline(style)    the back hair's outline points
"""
# The drawing lives in four modules; this one is the stable face the generators import.
from .figure import (  # noqa: F401
    BODY_BOX, EYE_DOWN, EYE_HALF_W, EYE_UP, FACE_BOX, HAIR, HAIR_LINE, HAIR_SHEEN, HEAD_BOX, IRIS_R, POINTS,
    POSES, SKIN, SKIN_LIGHT, SKIN_LINE, SKIN_SHADOW, Pose, from_design, point, to_design, upright)
from .character_face import (  # noqa: F401
    brows, cheeks, coat_outline_points, coat_path, ear, face_path, head, lips, lips_path, mouth_path, nose)
from .character_eyes import (  # noqa: F401
    eye_opening, eyes_closed, eyes_open, iris, lash_line, lashes)
from .character_body import (  # noqa: F401
    HAIR_BACK, body, hair_back, hair_front, hair_outline, neck_shoulders)
