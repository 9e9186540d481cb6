"""The spa's fine tools, tweezers and the pimple remover, and the clock shown while the pads
rest."""
import math

from artkit import style
from artkit.svg import Ids, path, circle, ellipse, rect, group, linear, radial, star4, f
from spa_kit import C, doc


# ---------------------------------------------------------------------------------------
# Tweezers and the pimple remover

def _tweezers(ids, w, h, opening):
    # tip at (-78, +60) from the canvas centre; tail down to the right. Two flat blades that
    # taper to fine tips and meet in a rounded joint, so the V of an open pair reads at a glance
    cx, cy = w / 2, h / 2
    tip = (cx - 78, cy - 60)
    tail = (cx + 70, cy + 56)
    ang = math.degrees(math.atan2(tail[1] - tip[1], tail[0] - tip[0]))
    ln = math.hypot(tail[0] - tip[0], tail[1] - tip[1])
    gid = ids("tz")
    defs = linear(gid, [(0, "#FFFFFF"), (0.5, "#C7CDD4"), (1, "#8A949E")], 0, 0, 0, 1)
    out = "<defs>%s</defs>" % defs
    line = "#6E7882"
    joint = ln - 12
    spread = math.degrees(math.atan2(0.2 + opening * 0.8, joint))
    g = ""
    for side in (-1, 1):
        s = side
        # outer edge widens from the tip to the grip, then runs on to the joint
        blade = ("M1 %s L%s %s C%s %s %s %s %s %s L%s %s L%s %s Z" % (
            f(s * 0.7), f(ln * 0.18), f(s * 4), f(ln * 0.3), f(s * 7), f(ln * 0.4), f(s * 7.5), f(ln * 0.5), f(s * 7.5),
            f(ln - 4), f(s * 7.5), f(ln - 4), f(s * 0.6)))
        b = path(blade, fill="url(#%s)" % gid, stroke=line, stroke_width=1.5, stroke_linejoin="round")
        b += rect(ln * 0.42, s * 4.2 - 1.8, ln * 0.28, 3.6, 1.8, fill=C("rani_pink"))
        for k in range(5):
            x = ln * 0.45 + k * ln * 0.055
            b += path("M%s %s v3" % (f(x), f(s * 4.2 - 1.5)), stroke="#A8125E", stroke_width=1, opacity=0.7)
        g += group(b, transform="rotate(%s %s 0)" % (f(-s * spread), f(joint)))
    # the joint: both blades folded from one strip
    g += path("M%s -7.5 L%s -7.5 A7.5 7.5 0 0 1 %s 7.5 L%s 7.5 Z" % (f(ln - 6), f(ln - 4), f(ln - 4), f(ln - 6)),
              fill="#AEB7C0", stroke=line, stroke_width=1.5, stroke_linejoin="round")
    g += path("M%s -4 A4 4 0 0 1 %s 4" % (f(ln - 4), f(ln - 4)), fill="none", stroke="#FFFFFF", stroke_width=1.2, opacity=0.7)
    out += group(g, transform="translate(%s %s) rotate(%s)" % (f(tip[0]), f(tip[1]), f(ang)))
    return out


def spa_twizzer(opening):
    ids = Ids("tw")
    w, h = 172, 140
    return doc(w, h, _tweezers(ids, w, h, opening))


def _extractor(ids, w, h):
    # the loop tip at (-94, +3) from the centre when unrotated (the game turns it 20 degrees):
    # a little wire loop on a short neck and a chunky, rounded pastel handle, so it reads as a
    # gentle beauty tool rather than anything with a point
    cx, cy = w / 2, h / 2
    tx, ty = cx - 94, cy - 3
    mid = ids("ex")
    hid = ids("hd")
    defs = (linear(mid, [(0, "#FFFFFF"), (0.5, "#C7CDD4"), (1, "#8A949E")], 0, 0, 0, 1)
            + linear(hid, [(0, style.tint(C("violet"), 0.75)), (0.55, style.tint(C("violet"), 0.55)),
                           (1, style.tint(C("violet"), 0.3))], 0, 0, 0, 1))
    out = "<defs>%s</defs>" % defs
    out += ellipse(tx, ty, 4.4, 4.4, fill="none", stroke="#6E7882", stroke_width=2.4)
    out += path("M%s %s C%s %s %s %s %s %s" % (f(tx + 5), f(ty), f(tx + 18), f(ty - 1), f(tx + 26), f(ty + 3), f(tx + 40), f(ty + 3)),
                fill="none", stroke="url(#%s)" % mid, stroke_width=4, stroke_linecap="round")
    out += path("M%s %s C%s %s %s %s %s %s" % (f(tx + 5), f(ty), f(tx + 18), f(ty - 1), f(tx + 26), f(ty + 3), f(tx + 40), f(ty + 3)),
                fill="none", stroke="#6E7882", stroke_width=1, stroke_linecap="round", opacity=0.6)
    # a soft collar, then the handle: 40 px thick, swelling in the middle, rounded at the end
    out += rect(tx + 38, ty - 6, 14, 18, 5, fill=C("gold_light"), stroke=C("gold_dark"), stroke_width=1.5)
    handle = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        f(tx + 50), f(ty - 12), f(tx + 90), f(ty - 22), f(tx + 150), f(ty - 21), f(tx + 176), f(ty - 12),
        f(tx + 196), f(ty - 4), f(tx + 196), f(ty + 14), f(tx + 176), f(ty + 20),
        f(tx + 150), f(ty + 27), f(tx + 90), f(ty + 28), f(tx + 50), f(ty + 16))
    out += path(handle, fill="url(#%s)" % hid, stroke=style.outline(style.tint(C("violet"), 0.4)), stroke_width=2,
                stroke_linejoin="round")
    out += ellipse(tx + 118, ty - 10, 48, 5, fill="#FFFFFF", opacity=0.55)
    for k in range(3):
        out += circle(tx + 96 + k * 22, ty + 9, 4.5, fill=C("rani_pink"), opacity=0.35 + 0.15 * k)
    out += path(star4(tx + 176, ty + 3, 6, 0.3), fill="#FFFFFF", opacity=0.9)
    return out


EXTRACTOR_SIZE = (204, 58)


def pimple_use():
    ids = Ids("pu")
    w, h = EXTRACTOR_SIZE
    return doc(w, h, _extractor(ids, w, h))


def pimpl_thumb():
    ids = Ids("pt")
    w, h = EXTRACTOR_SIZE
    return doc(w, h, _extractor(ids, w, h))


# ---------------------------------------------------------------------------------------
# Clock shown while the pads rest

def clock():
    # the hub sits 10 px below the canvas centre, where the hand turns
    ids = Ids("ck")
    w, h = 124, 144
    cx, cy = w / 2, h / 2 + 10
    gid, fid = ids("c"), ids("f")
    defs = (linear(gid, [(0, style.tint(C("rani_pink"), 0.3)), (1, style.shade(C("rani_pink"), 0.8))], 0, 0, 1, 1)
            + radial(fid, [(0, "#FFFFFF"), (1, C("ivory"))]))
    body = ""
    for side in (-1, 1):
        body += path("M%s %s a22 22 0 0 1 %s %s Z" % (f(cx + side * 24), f(cy - 50), f(side * 30), f(20)), fill=C("gold"),
                     stroke=C("gold_dark"), stroke_width=2, transform="rotate(%s %s %s)" % (side * 8, f(cx), f(cy)))
        body += path("M%s %s l%s 14" % (f(cx + side * 30), f(cy + 42), f(side * 10)), stroke=C("gold_dark"), stroke_width=6, stroke_linecap="round")
    body += circle(cx, cy, 50, fill="url(#%s)" % gid, stroke=style.outline(C("rani_pink")), stroke_width=2)
    body += circle(cx, cy, 41, fill="url(#%s)" % fid, stroke=C("gold"), stroke_width=2)
    for i in range(12):
        a = math.radians(i * 30)
        r0 = 33 if i % 3 else 29
        body += path("M%s %s L%s %s" % (f(cx + r0 * math.sin(a)), f(cy - r0 * math.cos(a)), f(cx + 37 * math.sin(a)), f(cy - 37 * math.cos(a))),
                     stroke=C("maroon"), stroke_width=2.5 if i % 3 == 0 else 1.5, stroke_linecap="round")
    body += circle(cx, cy - 58, 6, fill=C("gold"), stroke=C("gold_dark"), stroke_width=2)
    body += circle(cx, cy, 4, fill=C("maroon"))
    return doc(w, h, body, defs)


def clock_kato():
    # the pivot is the canvas centre; the lower half is padding so the hand turns about it
    w, h = 18, 84
    cx, cy = w / 2, h / 2
    body = path("M%s %s L%s %s" % (f(cx), f(cy + 6), f(cx), f(cy - 34)), stroke=C("maroon"), stroke_width=3.5, stroke_linecap="round")
    body += path("M%s %s l-5 9 h10 Z" % (f(cx), f(cy - 38)), fill=C("maroon"))
    body += circle(cx, cy, 4.5, fill=C("gold"), stroke=C("gold_dark"), stroke_width=1.5)
    return doc(w, h, body)
