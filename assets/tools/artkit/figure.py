"""The bride's geometry and colours: her key points in figure units, the pose of each screen,
the conversions to and from design points (see artkit.character for the whole drawing)."""
import math

from . import style

# ---------------------------------------------------------------------------------------
# Geometry

POINTS = {
    "eye_mid": (0.0, 0.0),
    "eye_l": (-108.0, 0.0), "eye_r": (108.0, 0.0),          # eye centres (viewer's left/right)
    "iris_l": (-108.0, 2.0), "iris_r": (108.0, 2.0),
    "brow_l": (-96.0, -88.0), "brow_r": (96.0, -88.0),       # brow centres
    "brow_inner_l": (-42.0, -78.0), "brow_inner_r": (42.0, -78.0),
    "brow_outer_l": (-152.0, -82.0), "brow_outer_r": (152.0, -82.0),
    "lash_outer_l": (-160.0, -12.0), "lash_outer_r": (160.0, -12.0),
    "nose_tip": (0.0, 96.0), "nostril_l": (-20.0, 102.0), "nostril_r": (20.0, 102.0),
    "lips": (0.0, 184.0), "mouth_l": (-60.0, 177.0), "mouth_r": (60.0, 177.0),
    "cheek_l": (-122.0, 92.0), "cheek_r": (122.0, 92.0),
    "forehead": (0.0, -140.0), "bindi": (0.0, -112.0), "hairline": (0.0, -212.0),
    "parting": (14.0, -300.0),
    "ear_l": (-200.0, 30.0), "ear_r": (200.0, 30.0),          # ear centres
    "earlobe_l": (-196.0, 78.0), "earlobe_r": (196.0, 78.0),  # where earrings hang
    "chin": (0.0, 280.0), "face_centre": (0.0, 40.0),
    "neck": (0.0, 360.0), "neck_base": (0.0, 440.0),
    "shoulder_l": (-300.0, 520.0), "shoulder_r": (300.0, 520.0),
    "chest": (0.0, 640.0), "waist": (0.0, 1000.0), "hips": (0.0, 1180.0),
    "knee_l": (-90.0, 1750.0), "knee_r": (90.0, 1750.0),
    "foot_l": (-90.0, 2420.0), "foot_r": (90.0, 2420.0),
    "hand_l": (-330.0, 1220.0), "hand_r": (330.0, 1220.0),
}

EYE_HALF_W = 55.0
EYE_UP = 35.0      # height of the upper lid's arch above the eye centre
EYE_DOWN = 24.0    # depth of the lower lid below it
IRIS_R = 25.0

FACE_BOX = (-198.0, -218.0, 198.0, 284.0)      # face outline
HEAD_BOX = (-260.0, -330.0, 260.0, 300.0)      # with ears and hair volume
BODY_BOX = (-380.0, -330.0, 380.0, 2480.0)     # whole figure


class Pose:
    """Where a screen shows the drawing: design point of the figure origin, scale, tilt.

    tilt is in degrees, clockwise on screen (as the engine's rotation), about the figure
    point `pivot` (default the origin between the eyes); `origin` is where the figure origin
    would be with no tilt, so a tilt about the origin leaves the eyes' midpoint in place.
    """

    def __init__(self, origin, scale, tilt, pivot=(0.0, 0.0)):
        self.origin = origin
        self.scale = scale
        self.tilt = tilt
        self.pivot = pivot

    def matrix(self):
        """(a, b, c, d, e, f): design = (a*x + c*y + e, b*x + d*y + f) for a figure point."""
        t = math.radians(self.tilt)
        s = self.scale
        # figure x axis -> (cos t, -sin t); figure y (down) axis -> (-sin t, -cos t), y up
        a, b, c, d = s * math.cos(t), -s * math.sin(t), -s * math.sin(t), -s * math.cos(t)
        px, py = self.pivot
        # the pivot lands where the untilted pose puts it
        ux, uy = self.origin[0] + s * px, self.origin[1] - s * py
        e = ux - (a * px + c * py)
        f_ = uy - (b * px + d * py)
        return (a, b, c, d, e, f_)


def upright(pose, at="neck"):
    """The same pose with no tilt, agreeing with `pose` at the key point `at`: for a body
    that stands straight under a tilted head (the two meet at the neck)."""
    if isinstance(pose, str):
        pose = POSES[pose]
    a, b, c, d, e, f_ = pose.matrix()
    x, y = POINTS[at]
    X, Y = a * x + c * y + e, b * x + d * y + f_
    s = pose.scale
    return Pose((X - s * x, Y + s * y), s, 0.0)


# The spa places cucumber slices on her eyes at (228,558) and (443,526) and scatters stray
# brow hairs, pimples and drops over the face: those fix the spa pose. The make-up layers
# centre the eye layers at (395,662); there her head is level, so that both eyes sit on one
# line and every pair of make-up reads as a mirrored pair.
# The dress-up figure is small (bindi near (335,1008), earrings rotated -4 degrees); her head
# tilts about the neck there, over a body that stands straight ("dressup_body"). Her head is
# drawn large, as on the menu (about six heads tall), and a little under the bindi's anchor so
# that her hair keeps 6 px clear of the banner (y 1041).
# "<screen>_body" poses are upright and meet the head's pose at the neck.
POSES = {
    "spa": Pose((335.5, 542.0), 1.0, 8.5),
    "makeup": Pose((395.0, 662.0), 0.56, 0.0),
    "dressup": Pose((334.0, 971.0), 0.245, -4.0, pivot=(0.0, 380.0)),
    "menu": Pose((178.0, 746.0), 0.295, 0.0),
}
POSES["spa_body"] = upright(POSES["spa"])
POSES["makeup_body"] = upright(POSES["makeup"])
POSES["dressup_body"] = upright(POSES["dressup"])


def to_design(pt, pose):
    if isinstance(pose, str):
        pose = POSES[pose]
    a, b, c, d, e, f_ = pose.matrix()
    x, y = pt
    return (a * x + c * y + e, b * x + d * y + f_)


def from_design(pt, pose):
    if isinstance(pose, str):
        pose = POSES[pose]
    a, b, c, d, e, f_ = pose.matrix()
    det = a * d - b * c
    x, y = pt[0] - e, pt[1] - f_
    return ((d * x - c * y) / det, (-b * x + a * y) / det)


def point(name, pose):
    return to_design(POINTS[name], pose)


# ---------------------------------------------------------------------------------------
# Colours

def _p(name):
    return style.c(name)


SKIN = _p("skin")
SKIN_SHADOW = _p("skin_shadow")
SKIN_LIGHT = _p("skin_highlight")
SKIN_LINE = style.outline(SKIN)
HAIR = _p("hair")
HAIR_SHEEN = _p("hair_sheen")
HAIR_LINE = "#120A08"


def _mirror(points):
    return [(-x, y) for x, y in points]
