"""Her body and hair in figure units: neck and shoulders, the whole figure's skin, the back
and front hair of the spa, bun and open styles."""

from . import style
from .svg import path, circle, smooth, linear
from .figure import HAIR, HAIR_LINE, HAIR_SHEEN, SKIN, SKIN_LINE, SKIN_SHADOW, _mirror, _p
from .character_face import _skin_grad


# ---------------------------------------------------------------------------------------
# Body

def neck_shoulders(ids, skin=SKIN):
    gid, g = _skin_grad(ids, skin)
    pts = [(-80, 220), (-84, 330), (-96, 420), (-176, 462), (-290, 500), (-340, 560), (-352, 700),
           (352, 700), (340, 560), (290, 500), (176, 462), (96, 420), (84, 330), (80, 220)]
    out = "<defs>%s</defs>" % g
    out += path(smooth(pts), fill="url(#%s)" % gid, stroke=SKIN_LINE, stroke_width=2, stroke_linejoin="round")
    sid = ids("neck")
    out += "<defs>%s</defs>" % linear(sid, [(0, SKIN_SHADOW, 0.7), (1, SKIN_SHADOW, 0)], 0, 0, 0, 1)
    out += path("M-82 250 C-40 300 40 300 82 250 L86 330 C40 350 -40 350 -86 330 Z", fill="url(#%s)" % sid)
    out += path("M-130 490 C-90 500 -50 496 -26 486 M130 490 C90 500 50 496 26 486", fill="none", stroke=SKIN_SHADOW,
                stroke_width=3, stroke_linecap="round", opacity=0.5)
    return out


def body(ids, skin=SKIN):
    """The whole figure's skin: neck, shoulders, arms, hands and feet (clothes go over it)."""
    gid, g = _skin_grad(ids, skin)
    line = dict(stroke=SKIN_LINE, stroke_width=2, stroke_linejoin="round")
    out = "<defs>%s</defs>" % g
    arm_r = [(280, 510), (336, 560), (360, 760), (372, 960), (366, 1120), (352, 1230), (318, 1250), (310, 1120),
             (300, 960), (282, 780), (250, 620)]
    out += path(smooth(arm_r), fill="url(#%s)" % gid, **line)
    out += path(smooth(_mirror(arm_r)), fill="url(#%s)" % gid, **line)
    legs = [(-150, 1200), (-140, 1750), (-120, 2380), (-60, 2440), (-40, 2380), (-20, 1760), (0, 1300),
            (20, 1760), (40, 2380), (60, 2440), (120, 2380), (140, 1750), (150, 1200)]
    out += path(smooth(legs), fill="url(#%s)" % gid, **line)
    torso = [(-84, 420), (-200, 470), (-270, 520), (-250, 760), (-170, 980), (-200, 1200), (200, 1200), (170, 980),
             (250, 760), (270, 520), (200, 470), (84, 420)]
    out += path(smooth(torso), fill="url(#%s)" % gid, **line)
    out += neck_shoulders(ids, skin)
    return out


# ---------------------------------------------------------------------------------------
# Hair

def _hair_grad(ids):
    gid = ids("hair")
    return gid, linear(gid, [(0, HAIR_SHEEN), (0.45, HAIR), (1, "#150D0B")], 0, 0, 1, 1)


HAIR_BACK = {   # outline of the hair behind the head, per style (figure units)
    "spa": [(-214, 40), (-240, -120), (-190, -262), (-60, -320), (60, -322), (196, -262), (244, -120), (216, 40),
            (180, 120), (-180, 120)],
    "bun": [(-214, 40), (-238, -130), (-186, -268), (-60, -322), (64, -324), (192, -266), (240, -130), (214, 40),
            (150, 160), (-150, 160)],
    "open": [(-210, 60), (-246, -120), (-196, -268), (-60, -326), (64, -328), (200, -268), (250, -120), (216, 60),
             (250, 300), (300, 620), (330, 900), (250, 980), (160, 760), (110, 520), (-110, 520), (-160, 760),
             (-250, 980), (-330, 900), (-300, 620), (-250, 300)],
}


def hair_outline(style_name="open"):
    """Points of the back hair's outline for a style (the front fringe stays above the brows)."""
    return list(HAIR_BACK[style_name])


def hair_back(ids, style_name="open"):
    """Hair behind the head (drawn before the head)."""
    gid, g = _hair_grad(ids)
    out = "<defs>%s</defs>" % g
    if style_name == "spa":
        # a soft bun on top, out of the way of the spa work
        out += circle(30, -322, 64, fill="url(#%s)" % gid, stroke=HAIR_LINE, stroke_width=2)
        out += path("M-20 -345 C6 -384 60 -384 82 -336", fill="none", stroke=HAIR_SHEEN, stroke_width=8, stroke_linecap="round")
    elif style_name == "bun":
        out += circle(0, -340, 92, fill="url(#%s)" % gid, stroke=HAIR_LINE, stroke_width=2)
    out += path(smooth(HAIR_BACK[style_name]), fill="url(#%s)" % gid, stroke=HAIR_LINE, stroke_width=2, stroke_linejoin="round")
    return out


def hair_front(ids, style_name="open"):
    """Hair over the forehead, parted off-centre; frames the face, keeps eyes and brows clear."""
    gid, g = _hair_grad(ids)
    out = "<defs>%s</defs>" % g
    # the fringe is cut back to the hairline, well above the brows
    right = [(14, -300), (110, -288), (190, -230), (222, -120), (214, -20), (198, 30), (186, -40), (176, -120),
             (140, -186), (70, -206), (14, -262)]
    left = [(14, -300), (14, -262), (-50, -210), (-130, -192), (-176, -132), (-188, -40), (-200, 30), (-216, -20),
            (-226, -120), (-196, -232), (-110, -290)]
    line = dict(stroke=HAIR_LINE, stroke_width=2, stroke_linejoin="round")
    out += path(smooth(right, tension=0.9), fill="url(#%s)" % gid, **line)
    out += path(smooth(left, tension=0.9), fill="url(#%s)" % gid, **line)
    # sheen strands catch the light from the top left
    for d in ("M-40 -282 C-110 -262 -170 -210 -196 -130", "M60 -286 C130 -270 180 -230 200 -160",
              "M-20 -270 C-80 -240 -120 -214 -150 -180"):
        out += path(d, fill="none", stroke=HAIR_SHEEN, stroke_width=7, stroke_linecap="round", opacity=0.9)
        out += path(d, fill="none", stroke="#6A5878", stroke_width=2, stroke_linecap="round", opacity=0.7)
    if style_name == "spa":
        bid = ids("band")
        out += "<defs>%s</defs>" % linear(bid, [(0, "#FFFFFF"), (1, _p("spa_mint"))], 0, 0, 0, 1)
        out += path("M-222 -150 C-170 -280 170 -286 224 -150 L206 -118 C150 -236 -150 -234 -204 -118 Z",
                    fill="url(#%s)" % bid, stroke=style.outline(_p("spa_mint")), stroke_width=2, stroke_linejoin="round")
        # a little bow on the band
        out += path("M150 -226 C176 -262 214 -250 200 -214 C214 -190 178 -176 150 -206 Z", fill=_p("spa_mint"),
                    stroke=style.outline(_p("spa_mint")), stroke_width=2)
        out += circle(152, -214, 9, fill="#FFFFFF", stroke=style.outline(_p("spa_mint")), stroke_width=2)
    return out
