"""Buttons and strips shared by the stations' frames, and the twinkle star."""
import math

from artkit.images import image
from artkit import style, ui
from artkit.svg import Ids, document, path, circle, ellipse, rect, group, linear, radial, star4, blur, f

C = style.c
# 78 px: two of these stacked 80 apart (download over settings in the dress-up frame) must
# not overlap, and 44 px is the least a fingertip needs.
BUTTON = 78
ARROW = 76


def bt_music_on():
    return ui.round_button(BUTTON, "rani_pink", ui.pict_music())


def bt_music_off():
    return ui.round_button(BUTTON, "#B07A92", ui.pict_music(off=True))


def bt_setting():
    return ui.round_button(BUTTON, "violet", ui.pict_gear("violet"))


def bt_like():
    return ui.round_button(BUTTON, "saffron", ui.pict_heart())


def next_bt():
    # its own colour and a doorway, so "next room" never reads as the teal stage arrows
    return ui.round_button(BUTTON, "marigold", ui.pict_next_room(C("saffron")))


def bt_back():
    return ui.round_button(ARROW, "peacock_teal", ui.pict_arrow("left"))


def bt_prive():
    return ui.round_button(ARROW, "peacock_teal", ui.pict_arrow("right"))


def star_2():
    ids = Ids("st")
    s = 48
    gid = ids("g")
    glow = ids("glow")
    defs = (radial(gid, [(0, "#FFFFFF"), (0.35, C("gold_light")), (1, C("gold"))])
            + radial(glow, [(0, "#FFF6D0", 0.8), (1, "#FFF6D0", 0)]))
    body = (circle(24, 24, 14, fill="url(#%s)" % glow)
            + path(star4(24, 24, 21, 0.22), fill="url(#%s)" % gid, stroke=C("gold"), stroke_width=1)
            + path(star4(24, 24, 10, 0.3, 45), fill="#FFFFFF", opacity=0.7)
            + circle(24, 24, 3.5, fill="#FFFFFF"))
    return document(s, s, body, defs), s, s


def penel():
    """The tool panel at the bottom of the spa and make-up screens (stretched to the width)."""
    ids = Ids("pn")
    w, h = 640, 230
    gid, eid, sid = ids("p"), ids("e"), ids("s")
    defs = (linear(gid, [(0, C("ivory"), 0.93), (1, C("cream"), 0.97)], 0, 0, 0, 1)
            + linear(eid, [(0, C("gold_light")), (0.5, C("gold")), (1, C("gold_dark"))], 0, 0, 0, 1)
            + blur(sid, 3))
    top = 26
    body = rect(0, top + 4, w, h - top - 4, 0, fill="#000000", opacity=0.18, filter="url(#%s)" % sid)
    body += path("M0 %s Q320 %s 640 %s L640 %s L0 %s Z" % (top + 12, top - 14, top + 12, h, h), fill="url(#%s)" % gid)
    body += path("M0 %s Q320 %s 640 %s" % (top + 12, top - 14, top + 12), fill="none", stroke="url(#%s)" % eid, stroke_width=7)
    body += path("M0 %s Q320 %s 640 %s" % (top + 21, top - 5, top + 21), fill="none", stroke=C("gold"), stroke_width=1.5, opacity=0.8)
    # a faint scallop of small gold dots under the edge, the panel's only ornament
    for i in range(17):
        x = 20 + i * 37.5
        y = top + 30 + 10 * ((x - 320) / 320.0) ** 2 - 10
        body += circle(x, y + 8, 2.4, fill=C("gold"), opacity=0.55)
    return document(w, h, body, defs), w, h


def add_pannel():
    """The decorative strip at the screen's edge (top at dress-up, bottom elsewhere): light
    ivory so it sits with every station's ground, symmetric top to bottom, so it reads the same
    both ways up, and no words."""
    ids = Ids("ad")
    w, h = 640, 100
    gid, bid = ids("g"), ids("b")
    defs = (linear(gid, [(0, C("cream")), (0.5, C("ivory")), (1, C("cream"))], 0, 0, 0, 1)
            + linear(bid, [(0, C("gold_dark")), (0.5, C("gold_light")), (1, C("gold_dark"))], 0, 0, 0, 1))
    body = rect(0, 0, w, h, 0, fill="url(#%s)" % gid)
    for y in (4, h - 10):
        body += rect(0, y, w, 6, 0, fill="url(#%s)" % bid)
    for y in (15, h - 15):
        body += path("M0 %s H640" % y, stroke=C("gold"), stroke_width=1.2, opacity=0.7)
    # marigolds between rani-pink diamonds along the middle
    for i in range(16):
        x = 20 + i * 40
        for k in range(8):
            body += circle(x + 5 * math.cos(k * math.pi / 4), 50 + 5 * math.sin(k * math.pi / 4), 3.4, fill=C("marigold"))
        body += circle(x, 50, 3, fill=C("saffron"))
        body += path("M%s 50 l6 -8 l6 8 l-6 8 Z" % f(x + 14), fill=style.tint(C("rani_pink"), 0.2), opacity=0.85)
        body += circle(x + 20, 30, 2, fill=C("gold"), opacity=0.8)
        body += circle(x + 20, 70, 2, fill=C("gold"), opacity=0.8)
    return document(w, h, body, defs), w, h


def selected_glow():
    """The mark on the chosen category button and the worn item's thumbnail: a warm gold ring
    with a soft glow, open in the middle so the button or thumbnail shows through."""
    ids = Ids("sg")
    s = 120
    glow = ids("glow")
    rim = ids("rim")
    defs = (blur(glow, 3.5)
            + linear(rim, [(0, C("gold_light")), (0.5, C("gold")), (1, C("gold_dark"))], 0, 0, 1, 1))
    body = circle(60, 60, 46, fill="none", stroke="#FFF2B0", stroke_width=10, opacity=0.75, filter="url(#%s)" % glow)
    body += circle(60, 60, 46, fill="none", stroke="url(#%s)" % rim, stroke_width=5)
    body += circle(60, 60, 46, fill="none", stroke="#FFFFFF", stroke_width=1.2, opacity=0.8)
    # a little tick badge at the lower right, so the mark also reads without colour
    body += circle(92, 90, 12, fill=C("rani_pink"), stroke=C("gold_dark"), stroke_width=1.5)
    body += path("M85.5 90 L90.5 95 L98.5 85", fill="none", stroke="#FFFFFF", stroke_width=3.2,
                 stroke_linecap="round", stroke_linejoin="round")
    return document(s, s, body, defs), s, s


def camera_flash():
    """A soft white bloom; the wardrobe scales it past the window's corners for the flash."""
    ids = Ids("cf")
    s = 128
    gid = ids("g")
    defs = radial(gid, [(0, "#FFFFFF", 1), (0.55, "#FFFFFF", 1), (0.8, "#FFF8E8", 0.6), (1, "#FFF8E8", 0)])
    body = circle(64, 64, 62, fill="url(#%s)" % gid)
    return document(s, s, body, defs), s, s


def gate_shade():
    """The dimming laid over a screen while the grown-up gate asks (stretched to the window)."""
    s = 32
    return document(s, s, rect(0, 0, s, s, 0, fill="#2A1030", opacity=0.55)), s, s


def _words(text, x_centre, y_top, height, colour):
    d, width, _ = ui.word(text)
    k = height / 100.0
    return group(path(d, fill=colour), transform="translate(%s %s) scale(%s)" % (f(x_centre - width * k / 2), f(y_top), f(k)))


def gate_panel():
    """The grown-up gate's card: who it asks at the top, what to do under the ring."""
    ids = Ids("gp")
    w, h = 520, 440
    gid, eid, sid = ids("p"), ids("e"), ids("s")
    defs = (linear(gid, [(0, C("ivory")), (1, C("cream"))], 0, 0, 0, 1)
            + linear(eid, [(0, C("gold_light")), (0.5, C("gold")), (1, C("gold_dark"))], 0, 0, 1, 1)
            + blur(sid, 4))
    body = rect(14, 18, w - 28, h - 30, 36, fill="#000000", opacity=0.25, filter="url(#%s)" % sid)
    body += rect(12, 10, w - 24, h - 26, 34, fill="url(#%s)" % gid, stroke="url(#%s)" % eid, stroke_width=7)
    body += rect(26, 24, w - 52, h - 54, 24, fill="none", stroke=C("gold"), stroke_width=1.5, opacity=0.7)
    body += _words("GROWN-UPS", w / 2, 44, 44, C("maroon"))
    body += _words("HOLD 3 SECONDS", w / 2, h - 84, 30, C("violet"))
    return document(w, h, body, defs), w, h


def gate_hold():
    """The button a grown-up holds: a fingertip pressing a round button."""
    pict = (circle(50, 50, 30, fill="none", stroke="#FFFFFF", stroke_width=5, opacity=0.6)
            + circle(50, 50, 17, fill="none", stroke="#FFFFFF", stroke_width=5, opacity=0.8)
            + circle(50, 50, 6, fill="#FFFFFF"))
    return ui.round_button(150, "rani_pink", pict)


def gate_ring(step):
    """Step `step` of twelve of the ring that fills round the hold button, clockwise from the top
    (0: the empty track)."""
    ids = Ids("gr%d" % step)
    s = 200
    rid = ids("r")
    defs = linear(rid, [(0, C("marigold")), (1, C("saffron"))], 0, 0, 1, 1)
    body = circle(100, 100, 88, fill="none", stroke=C("soft_grey"), stroke_width=14, opacity=0.55)
    if step >= 12:
        body += circle(100, 100, 88, fill="none", stroke="url(#%s)" % rid, stroke_width=14)
    elif step > 0:
        a = 2 * math.pi * step / 12.0
        x, y = 100 + 88 * math.sin(a), 100 - 88 * math.cos(a)
        large = 1 if step > 6 else 0
        body += path("M100 12 A88 88 0 %d 1 %s %s" % (large, f(x), f(y)), fill="none",
                     stroke="url(#%s)" % rid, stroke_width=14, stroke_linecap="round")
    return document(s, s, body, defs), s, s


IMAGES = [
    image("bt_music_on.png", bt_music_on),
    image("bt_music_off.png", bt_music_off),
    image("bt_Setting.png", bt_setting),
    image("bt_like.png", bt_like),
    image("Next_Bt.png", next_bt),
    image("BT_Back.png", bt_back),
    image("BT_Prive.png", bt_prive),
    image("Star_2.png", star_2),
    image("Penel.png", penel),
    image("AddPannel.png", add_pannel),
    image("Selected_Glow.png", selected_glow),
    image("Camera_Flash.png", camera_flash),
    image("Gate_Shade.png", gate_shade),
    image("Gate_Panel.png", gate_panel),
    image("Gate_Hold.png", gate_hold),
] + [image("Gate_Ring%d.png" % n, gate_ring, n) for n in range(0, 13)]
