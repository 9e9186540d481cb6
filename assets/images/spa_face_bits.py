"""Small spa layers on her face: pimples, the hint ring, stray brow hairs, water drops, the
eye pads and the cucumber slices, on the panel and on her eyes."""
import math

from artkit import character as ch, cut
from artkit.svg import Ids, path, circle, ellipse, linear, radial, smooth, star4, f
from spa_kit import C, POSE, doc


# ---------------------------------------------------------------------------------------
# Small face layers: pimples, hint ring, stray brow hairs, water drops

def _pimple(canvas, r):
    ids = Ids("pm")
    gid = ids("p")
    c = canvas / 2
    defs = radial(gid, [(0, "#FFE2D8"), (0.35, "#E0707A"), (0.8, "#C0505C"), (1, "#B35A5A", 0)], cx=0.45, cy=0.4, r=0.55)
    body = circle(c, c, r, fill="url(#%s)" % gid)
    return doc(canvas, canvas, body, defs)


def spa_pimpal1():
    # 8 px: this canvas is also the rubbing probe's box (times the tool's scale)
    return _pimple(8, 2.0)


def spa_pimpal2():
    return _pimple(16, 3.6)


def spa_pimpal3():
    # padded canvas: a wider catch box for the remover, same look
    return _pimple(16, 3.0)


def circle_png():
    ids = Ids("ci")
    s = 44
    gid = ids("g")
    defs = radial(gid, [(0, "#FFFFFF", 0), (0.7, "#FFFFFF", 0), (0.82, C("rani_pink"), 0.9), (0.9, "#FFFFFF", 0.95), (1, "#FFFFFF", 0)])
    body = circle(22, 22, 20, fill="url(#%s)" % gid) + circle(22, 22, 16.5, fill="none", stroke=C("rani_pink"), stroke_width=2.2)
    body += path(star4(36, 8, 5, 0.3), fill="#FFFFFF")
    return doc(s, s, body, defs)


HAIRS = {  # curve per variant in a 14 x 22 canvas
    1: "M5 19 C6 13 7 8 10 3",
    2: "M9 19 C8 14 5 9 4 4",
    3: "M4 18 C7 15 9 10 9 4",
    4: "M7 19 C5 14 9 9 7 3",
}


def r_eye_hair(variant):
    w, h = 14, 22
    body = path(HAIRS[variant], fill="none", stroke="#2A1A14", stroke_width=1.6, stroke_linecap="round")
    body += path(HAIRS[variant], fill="none", stroke="#5A4034", stroke_width=0.5, stroke_linecap="round", opacity=0.6)
    return doc(w, h, body)


def hv_sprywater():
    ids = Ids("hw")
    w, h = 8, 11
    gid = ids("d")
    defs = radial(gid, [(0, "#FFFFFF", 0.95), (0.5, "#CFEFFF", 0.8), (1, "#7CC4E8", 0.85)], cx=0.4, cy=0.6, r=0.6)
    body = path("M4 2.2 C5.2 4.4 6 5.8 6 7 A2 2 0 0 1 2 7 C2 5.8 2.8 4.4 4 2.2 Z", fill="url(#%s)" % gid)
    body += circle(3.4, 7, 0.6, fill="#FFFFFF")
    return doc(w, h, body, defs)


# ---------------------------------------------------------------------------------------
# Eye pads (under-eye gel patches) and cucumber slices

PAD_A_PLACE = (222, 542)   # viewer's left eye, drawn turned -5 degrees
PAD_B_PLACE = (449, 496)
CUCUMBER_PLACES = ((228, 558), (443, 526))


def _pad_shape(cx, cy, mirror=False):
    """A crescent patch lying under an eye, about 96 x 38; the outer end sits a little higher."""
    pts = [(-50, -12), (-24, 2), (0, 7), (24, 3), (48, -8), (50, 2), (30, 24), (0, 31), (-30, 26), (-50, -2)]
    if mirror:
        pts = [(-x, y) for x, y in pts]
    return [(cx + x, cy + y) for x, y in pts]


def _pad_fragment(ids, pts):
    """A pale pink gel patch: translucent, so her skin glows through, with a glossy streak
    along its upper edge and a few tiny bubbles in the gel."""
    gid = ids("pad")
    defs = linear(gid, [(0, "#FFF2F6", 0.84), (0.55, "#FBD0DD", 0.82), (1, "#F4AFC4", 0.86)], 0, 0, 0, 1)
    out = "<defs>%s</defs>" % defs
    out += path(smooth(pts, tension=0.9), fill="url(#%s)" % gid, stroke="#E893AE", stroke_width=2,
                stroke_opacity=0.9)
    cx = sum(p[0] for p in pts) / len(pts)
    cy = sum(p[1] for p in pts) / len(pts)
    out += ellipse(cx - 10, cy + 2, 26, 3.5, fill="#FFFFFF", opacity=0.75)
    out += ellipse(cx + 22, cy + 6, 7, 2.2, fill="#FFFFFF", opacity=0.6)
    for k, (dx, dy, r) in enumerate(((-26, 14, 1.8), (-8, 17, 1.3), (12, 15, 1.6), (28, 9, 1.2))):
        out += circle(cx + dx, cy + dy, r, fill="#FFFFFF", opacity=0.65 - 0.08 * k)
    return out


# The game rests pad A 16 px under its eye's centre and pad B 30 px under its own (her head
# tilts): pad B is drawn 14 px above its anchor so both pads sit alike against the eyes.
PAD_B_LIFT = 14.0


def _pad_target(place, rotation, mirror, lift=0.0):
    ids = Ids("pt")
    cx, cy = ch.from_design((place[0], place[1] + lift), POSE)
    pts = _pad_shape(cx, cy, mirror)
    size = cut.fit(cut.ellipse_points(cx, cy + 9, 52, 24, 36), place, 2.5, rotation, pose=POSE)
    return (cut.layer(_pad_fragment(ids, pts), place, 2.5, size, pose=POSE, rotation=rotation),) + size


def spa_right_eyeuse2():
    return _pad_target(PAD_A_PLACE, -5.0, False)


def spa_right_eyeuse():
    return _pad_target(PAD_B_PLACE, 0.0, True, lift=PAD_B_LIFT)


def spa_panel_left_eye():
    """The tray's pad at 1x, the same patch as the left target, untilted."""
    ids = Ids("pl")
    w, h = 112, 50
    pts = _pad_shape(w / 2, h / 2 - 9)
    return doc(w, h, _pad_fragment(ids, pts))


def _cucumber(cx, cy, r, ids):
    sid, fid = ids("cs"), ids("cf")
    defs = (radial(fid, [(0, "#F4FBD8"), (0.55, "#D8EEA0"), (1, "#A9D46A")])
            + linear(sid, [(0, "#4E9A3A"), (1, "#2C6A24")], 0, 0, 1, 1))
    out = "<defs>%s</defs>" % defs
    out += circle(cx, cy, r, fill="url(#%s)" % sid, stroke="#24561E", stroke_width=max(1, r * 0.04))
    out += circle(cx, cy, r * 0.86, fill="#C6E48E")
    out += circle(cx, cy, r * 0.8, fill="url(#%s)" % fid)
    for i in range(3):
        a = i * 2 * math.pi / 3 - math.pi / 2
        out += ellipse(cx + r * 0.3 * math.cos(a), cy + r * 0.3 * math.sin(a), r * 0.2, r * 0.12, fill="#EEF8CC",
                       transform="rotate(%s %s %s)" % (f(math.degrees(a)), f(cx + r * 0.3 * math.cos(a)), f(cy + r * 0.3 * math.sin(a))))
        for k in (-1, 1):
            b = a + k * 0.35
            out += ellipse(cx + r * 0.34 * math.cos(b), cy + r * 0.34 * math.sin(b), r * 0.05, r * 0.03, fill="#F8FCE8")
    out += ellipse(cx - r * 0.3, cy - r * 0.42, r * 0.35, r * 0.14, fill="#FFFFFF", opacity=0.45,
                   transform="rotate(-30 %s %s)" % (f(cx - r * 0.3), f(cy - r * 0.42)))
    return out


def spa_use_cucumber1():
    # one image for both eyes: drawn round so the head's tilt does not matter; 2.5x -> 120 on screen
    ids = Ids("uc")
    s = 52
    return doc(s, s, _cucumber(s / 2, s / 2, 23, ids))


def spa_panel_cucumber():
    ids = Ids("pc")
    s = 84     # 1.5x: the same 115 px slice on screen as the target
    return doc(s, s, _cucumber(s / 2, s / 2, 38.5, ids))


def spa_plate_eyedut():
    ids = Ids("pe")
    w, h = 200, 96
    gid, rid = ids("g"), ids("r")
    defs = (radial(gid, [(0, "#FFFFFF"), (0.7, C("ivory")), (1, C("cream"))])
            + linear(rid, [(0, C("gold_light")), (1, C("gold_dark"))], 0, 0, 1, 1))
    body = ellipse(100, 54, 96, 36, fill="#000000", opacity=0.15)
    body += ellipse(100, 48, 96, 40, fill="url(#%s)" % rid)
    body += ellipse(100, 47, 88, 34, fill="url(#%s)" % gid, stroke=C("gold"), stroke_width=1.5)
    body += ellipse(100, 50, 62, 22, fill="none", stroke=C("peacock_teal"), stroke_width=2, opacity=0.5)
    for i in range(12):
        a = i * math.pi / 6
        body += circle(100 + 76 * math.cos(a), 48 + 29 * math.sin(a), 2.2, fill=C("peacock_teal"), opacity=0.6)
    return doc(w, h, body, defs)
