"""The spa's washing tools, on the panel and in the hand: soap, brushes and masks, the hand
shower and its pipe, the towel and the steamer."""
import math

from artkit import style
from artkit.svg import Ids, path, circle, ellipse, rect, group, linear, radial, star4, f
from spa_kit import C, MASKS, doc


# ---------------------------------------------------------------------------------------
# Washing tools on the panel and in the hand

def _soap_bar(ids, cx, cy, w, h, colour="#F6A8C6"):
    gid = ids("soap")
    defs = linear(gid, [(0, style.tint(colour, 0.4)), (0.6, colour), (1, style.shade(colour, 0.85))], 0, 0, 0, 1)
    out = "<defs>%s</defs>" % defs
    out += rect(cx - w / 2, cy - h / 2 + 5, w, h, h * 0.38, fill=style.shade(colour, 0.75))
    out += rect(cx - w / 2, cy - h / 2, w, h - 4, h * 0.38, fill="url(#%s)" % gid, stroke=style.outline(colour), stroke_width=2)
    out += rect(cx - w * 0.32, cy - h * 0.2, w * 0.64, h * 0.34, h * 0.17, fill="none", stroke="#FFFFFF", stroke_width=2, opacity=0.7)
    out += path(star4(cx, cy - h * 0.03, h * 0.12, 0.3), fill="#FFFFFF", opacity=0.85)
    return out


def _dish(ids, cx, cy, w, h):
    gid = ids("dish")
    defs = linear(gid, [(0, "#E8FAF7"), (1, C("peacock_teal"))], 0, 0, 0, 1)
    out = "<defs>%s</defs>" % defs
    out += ellipse(cx, cy + 5, w / 2, h / 2, fill="#000000", opacity=0.15)
    out += path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(cx - w / 2), f(cy - h * 0.1), f(cx), f(cy + h * 0.9), f(cx + w / 2), f(cy - h * 0.1),
                                                       f(cx), f(cy + h * 0.15), f(cx - w / 2), f(cy - h * 0.1)),
                fill="url(#%s)" % gid, stroke=style.outline(C("peacock_teal")), stroke_width=2)
    out += ellipse(cx, cy - h * 0.08, w / 2 - 2, h * 0.2, fill="#D5F2EE", stroke=style.outline(C("peacock_teal")), stroke_width=1.5)
    return out


def soap_thumb(with_soap):
    ids = Ids("sth")
    w, h = 124, 92
    body = _dish(ids, 62, 60, 116, 44)
    if with_soap:
        body += _soap_bar(ids, 62, 40, 86, 48)
        body += circle(30, 24, 6, fill="#FFFFFF", stroke="#BFDDE6", stroke_width=1.2) + circle(96, 20, 4, fill="#FFFFFF", stroke="#BFDDE6", stroke_width=1)
    else:
        body += ellipse(62, 50, 30, 6, fill="#FFFFFF", opacity=0.6)
        for x, y, r in ((40, 48, 5), (52, 44, 4), (80, 47, 6)):
            body += circle(x, y, r, fill="#FFFFFF", stroke="#BFDDE6", stroke_width=1.2)
    return doc(w, h, body)


def soap_use():
    # the game rubs with the point 2 right of and 20 above the canvas centre: the bar's middle
    ids = Ids("su")
    w, h = 112, 112
    cx, cy = w / 2 + 2, h / 2 - 20
    body = _soap_bar(ids, cx, cy, 100, 62)
    for x, y, r in ((cx - 44, cy - 22, 8), (cx - 30, cy - 27, 5), (cx + 40, cy - 24, 6), (cx + 30, cy + 34, 5), (cx - 20, cy + 40, 7)):
        body += circle(x, y, r, fill="#FFFFFF", stroke="#BFDDE6", stroke_width=1.2)
    return doc(w, h, body)


def _brush(ids, mask_colour, tip, angle, length=128):
    """A flat mask brush whose bristle tip is at `tip`, handle running down at `angle` degrees."""
    tx, ty = tip
    hid = ids("hd")
    defs = linear(hid, [(0, "#D9A066"), (1, "#8B5A2B")], 0, 0, 1, 0)
    g = ('<defs>%s</defs>' % defs
         + path("M-13 4 L13 4 L10 30 L-10 30 Z", fill="#F4F0EA", stroke="#B8AFA6", stroke_width=1.5)
         + path("M-13 4 Q0 -8 13 4 L13 14 L-13 14 Z", fill=mask_colour, stroke=style.outline(mask_colour), stroke_width=1.5)
         + rect(-11, 30, 22, 16, 3, fill="#C9CED6", stroke="#8A9099", stroke_width=1.5)
         + rect(-8, 46, 16, length - 46, 8, fill="url(#%s)" % hid, stroke="#6B4320", stroke_width=1.5)
         + circle(0, length - 10, 3, fill="#6B4320"))
    return group(g, transform="translate(%s %s) rotate(%s)" % (f(tx), f(ty), f(angle)))


def spa_usebrush(variant):
    # bristle tip 2 right of and 50 above the canvas centre
    ids = Ids("ub")
    w, h = 64, 152
    body = _brush(ids, MASKS[variant][0], (w / 2 + 2, h / 2 - 50 - 4), 8)
    return doc(w, h, body)


def spa_panel_brush(variant):
    ids = Ids("pbr")
    w, h = 96, 132
    body = _brush(ids, MASKS[variant][0], (26, 12), -28, 120)
    return doc(w, h, body)


def spa_panel_mask(variant):
    ids = Ids("pm")
    base, light, dark = MASKS[variant]
    w, h = 124, 90
    gid, pid = ids("b"), ids("p")
    defs = (linear(gid, [(0, C("ivory")), (1, C("cream"))], 0, 0, 0, 1)
            + radial(pid, [(0, light), (1, base)], cx=0.4, cy=0.3))
    body = ellipse(62, 78, 54, 8, fill="#000000", opacity=0.15)
    body += path("M8 38 Q62 120 116 38 Z", fill="url(#%s)" % gid, stroke=style.outline(C("cream")), stroke_width=2)
    body += ellipse(62, 38, 54, 14, fill="url(#%s)" % pid, stroke=C("gold"), stroke_width=3)
    body += path("M40 34 q10 -10 22 -2 q12 8 22 -2", fill="none", stroke=dark, stroke_width=3, stroke_linecap="round", opacity=0.6)
    body += path("M20 56 Q62 70 104 56", fill="none", stroke=C("peacock_teal"), stroke_width=2.5, opacity=0.6)
    for x in (34, 62, 90):
        body += circle(x, 62 + (4 if x == 62 else 0), 2.5, fill=C("rani_pink"), opacity=0.6)
    return doc(w, h, body, defs)


def _chrome_stops():
    return [(0, "#FFFFFF"), (0.45, "#D3DCE3"), (1, "#8896A4")]


def _shower(ids, head, end, r, k=0.76, depth=7, hole_tone="#4D7391"):
    """A hand shower: a round head seen a little from the side (so its rim has depth), a
    grid of water holes on its face, and a handle that flares into the head's back and ends
    in the hose nut at `end`."""
    hx, hy = head
    dx, dy = end[0] - hx, end[1] - hy
    length = math.hypot(dx, dy)
    theta = math.degrees(math.atan2(dy, dx))
    # light from the top left, expressed in the rotated frame of the drawing
    la = math.radians(45 - theta)
    lx, ly = 0.5 * math.cos(la), 0.5 * math.sin(la)
    lit = dict(x1=0.5 - lx, y1=0.5 - ly, x2=0.5 + lx, y2=0.5 + ly)
    face_g, back_g, plate_g, grip_g = ids("shf"), ids("shb"), ids("shp"), ids("shg")
    defs = (linear(face_g, _chrome_stops(), **lit)
            + linear(back_g, [(0, "#B9C4CE"), (1, "#6F7E8C")], **lit)
            + radial(plate_g, [(0, "#F4F8FB"), (0.7, "#DCE5EC"), (1, "#BCC9D4")], cx=0.42, cy=0.4, r=0.62)
            # across the handle: its left side (+y here) faces the light
            + linear(grip_g, [(0, "#7C8A98"), (0.45, "#D8E0E6"), (0.7, "#FFFFFF"), (1, "#A9B5C0")], 0, 0, 0, 1))
    line = "#66747F"
    rx, ry = r * k, r
    out = "<defs>%s</defs>" % defs
    # handle: wide where it meets the back of the head, a slim grip, a collar for the hose
    x0, neck = rx * 0.4, rx + depth
    nut = length - 5
    hw = max(5.5, r * 0.19)
    d = ("M{a} {b} C{c} {b} {e} {g} {h} {g} L{n} {gn} L{n} {pn} L{h} {p} C{e} {p} {c} {q} {a} {q} Z").format(
        a=f(x0), b=f(-r * 0.45), c=f(neck + 2), e=f(neck + 6), g=f(-hw), h=f(neck + 14), n=f(nut - 2),
        gn=f(-hw - 0.8), pn=f(hw + 0.8), p=f(hw), q=f(r * 0.45))
    g = path(d, fill="url(#%s)" % grip_g, stroke=line, stroke_width=1.8, stroke_linejoin="round")
    g += path("M%s %s L%s %s" % (f(neck + 8), f(hw * 0.4), f(nut - 5), f(hw * 0.45)), stroke="#FFFFFF", stroke_width=2,
              stroke_linecap="round", opacity=0.8)
    g += rect(nut - 3, -hw - 2, 9, 2 * hw + 4, 3, fill="url(#%s)" % grip_g, stroke=line, stroke_width=1.6)
    g += path("M%s %s V%s" % (f(nut + 1.5), f(-hw - 1), f(hw + 1)), stroke=line, stroke_width=1, opacity=0.7)
    # the back of the head shows as a crescent on the handle's side
    g += path("M0 %s L%s %s A%s %s 0 0 1 %s %s L0 %s Z" % (f(-ry), f(depth), f(-ry), f(rx), f(ry), f(depth), f(ry), f(ry)),
              fill="url(#%s)" % back_g, stroke=line, stroke_width=1.8, stroke_linejoin="round")
    # the face: a chrome rim round a pale plate of nozzles
    g += ellipse(0, 0, rx, ry, fill="url(#%s)" % face_g, stroke=line, stroke_width=1.8)
    g += ellipse(0, 0, rx * 0.8, ry * 0.8, fill="url(#%s)" % plate_g, stroke="#8E9CA9", stroke_width=1.2)
    step = r * 0.19
    hole = max(1.3, r * 0.052)
    reach = r * 0.66
    rows = int(reach / (step * 0.866)) + 1
    for j in range(-rows, rows + 1):
        yy = j * step * 0.866
        shift = step / 2 if j % 2 else 0.0
        cols = int(reach / step) + 2
        for i in range(-cols, cols + 1):
            xx = i * step + shift
            if xx * xx + yy * yy <= reach * reach:
                g += circle(xx * k, yy, hole, fill=hole_tone)
    # the rim's gleam, towards the light
    ga = math.radians(-135 - theta)
    a1, a2 = ga - 0.55, ga + 0.55
    g += path("M%s %s A%s %s 0 0 1 %s %s" % (f(rx * 0.9 * math.cos(a1)), f(ry * 0.9 * math.sin(a1)), f(rx * 0.9), f(ry * 0.9),
                                            f(rx * 0.9 * math.cos(a2)), f(ry * 0.9 * math.sin(a2))),
              fill="none", stroke="#FFFFFF", stroke_width=2.4, stroke_linecap="round", opacity=0.9)
    out += group(g, transform="translate(%s %s) rotate(%s)" % (f(hx), f(hy), f(theta)))
    return out


# The game hangs the pipe canvas 2 px right of the head's centre; its tube sits HOSE_X from
# that canvas's middle, and the handle's nut is drawn straight above the tube
HOSE_X = -1


def shower_use():
    # rose at (-20, +10) from the centre; the hose hangs from the handle's nut, straight below
    # the canvas centre (the pipe canvas's top is the head's centre)
    ids = Ids("shu")
    w, h = 120, 100
    cx, cy = w / 2, h / 2
    rose = (cx - 20, cy - 10)
    end = (cx + 2 + HOSE_X, cy + 40)
    body = _shower(ids, rose, end, 30)
    return doc(w, h, body)


def shower_thumb():
    ids = Ids("sht")
    w, h = 120, 120
    hose = "M87 102 C89 112 66 114 48 108"
    body = path(hose, fill="none", stroke="#66747F", stroke_width=11, stroke_linecap="round")
    body += path(hose, fill="none", stroke="#C9D3DB", stroke_width=8, stroke_linecap="round")
    body += path(hose, fill="none", stroke="#8E9CA9", stroke_width=8, stroke_dasharray="1.5 3.5")
    body += _shower(ids, (50, 44), (86, 100), 35)
    for x, y in ((14, 84), (24, 98), (10, 104), (34, 90)):
        body += path("M%s %s c-3 5 -3 8 0 8 c3 0 3 -3 0 -8 Z" % (f(x), f(y)), fill="#8FD3F4", stroke="#4F9FCC", stroke_width=1)
    return doc(w, h, body)


def shower_pipe():
    # hangs from the head: the canvas top is the head's centre, hidden under the head; the
    # tube shows from the handle's nut down
    ids = Ids("pp")
    w, h = 24, 700
    gid = ids("p")
    x = w / 2 + HOSE_X - 5
    top = 36
    defs = linear(gid, [(0, "#7E8C98"), (0.35, "#F2F5F8"), (0.7, "#B6C2CC"), (1, "#6E7C8A")], 0, 0, 1, 0)
    body = rect(x, top, 10, h - 2 - top, 5, fill="url(#%s)" % gid, stroke="#5E6C78", stroke_width=1.2)
    for y in range(top + 14, h - 4, 8):
        body += path("M%s %d H%s" % (f(x), y, f(x + 10)), stroke="#6E7C8A", stroke_width=1, opacity=0.6)
    body += rect(x - 1.5, top, 13, 12, 3, fill="url(#%s)" % gid, stroke="#5E6C78", stroke_width=1.2)
    return doc(w, h, body, defs)


def _towel(ids, x, y, w, h, colour="#FFFFFF", stripe=None):
    stripe = stripe or C("peacock_teal")
    gid = ids("tw")
    defs = linear(gid, [(0, "#FFFFFF"), (1, "#E2EEF0")], 0, 0, 0, 1)
    out = "<defs>%s</defs>" % defs
    out += rect(x, y, w, h, 14, fill="url(#%s)" % gid, stroke="#A8C4C8", stroke_width=2)
    out += rect(x, y + h * 0.72, w, h * 0.1, 0, fill=stripe, opacity=0.85)
    out += rect(x, y + h * 0.86, w, h * 0.04, 0, fill=C("gold"), opacity=0.85)
    for i in range(5):
        out += path("M%s %s q6 4 12 0" % (f(x + 10 + i * (w - 30) / 4), f(y + h * 0.3)), fill="none", stroke="#C8DADC", stroke_width=2)
    return out


def spa_towel_thumb():
    ids = Ids("tt")
    w, h = 132, 96
    body = ellipse(66, 88, 58, 6, fill="#000000", opacity=0.15)
    body += _towel(ids, 10, 50, 112, 38, stripe=C("rani_pink"))
    body += _towel(ids, 14, 14, 104, 40)
    body += path(star4(110, 14, 8, 0.3), fill="#FFFFFF")
    return doc(w, h, body)


def spa_towel_use():
    # rubbing point 60 above the canvas centre: the middle of the folded towel; the corner
    # hangs down to the fingertip at the canvas centre
    ids = Ids("tu")
    w, h = 124, 214
    cx, cy = w / 2, h / 2 - 60
    gid = ids("t")
    defs = linear(gid, [(0, "#FFFFFF"), (1, "#D6EAEB")], 0, 0, 1, 1)
    g = "<defs>%s</defs>" % defs
    g += rect(-50, -36, 100, 76, 14, fill="url(#%s)" % gid, stroke="#A0C0C4", stroke_width=2)
    g += rect(-49, 14, 98, 8, 0, fill=C("peacock_teal"), opacity=0.85)
    g += rect(-49, 25, 98, 3, 0, fill=C("gold"), opacity=0.9)
    g += path("M-44 -14 Q0 -22 44 -14", fill="none", stroke="#C4D8DA", stroke_width=2.5)
    for i in range(6):
        g += path("M%s -2 q5 4 10 0" % f(-38 + i * 13), fill="none", stroke="#C4D8DA", stroke_width=2)
    # the held corner
    g += path("M14 40 L44 40 Q40 76 22 96 Q12 74 14 40 Z", fill="#EAF4F4", stroke="#A0C0C4", stroke_width=2, stroke_linejoin="round")
    g += path(star4(36, -28, 7, 0.3), fill="#FFFFFF")
    body = group(g, transform="translate(%s %s) rotate(-8)" % (f(cx), f(cy)))
    return doc(w, h, body)


def _steamer(ids, w, h, on):
    # the steam leaves the wide hood at 60 above the canvas centre. A squat round base with a
    # dial, a bent neck and a bell-shaped hood: a facial steamer, nothing like a spray bottle
    cx = w / 2
    ny = h / 2 - 60
    gid, hid = ids("st"), ids("sh")
    teal_line = style.outline(C("peacock_teal"))
    defs = (linear(gid, [(0, "#FFFFFF"), (0.5, C("spa_mint")), (1, C("peacock_teal"))], 0, 0, 1, 0)
            + linear(hid, [(0, "#FFFFFF"), (1, C("spa_aqua"))], 0, 0, 0, 1))
    out = "<defs>%s</defs>" % defs
    # base: a wide, low dome on a foot
    out += ellipse(cx, ny + 138, 40, 7, fill=style.shade(C("peacock_teal"), 0.2), opacity=0.5)
    out += path("M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z" % (
        f(cx - 40), f(ny + 134), f(cx - 42), f(ny + 96), f(cx - 20), f(ny + 86), f(cx), f(ny + 86),
        f(cx), f(ny + 86), f(cx + 20), f(ny + 86), f(cx + 42), f(ny + 96), f(cx + 40), f(ny + 134)),
        fill="url(#%s)" % gid, stroke=teal_line, stroke_width=2, stroke_linejoin="round")
    out += circle(cx, ny + 112, 10, fill="#FFFFFF", stroke=teal_line, stroke_width=2)
    out += path("M%s %s l5 -5" % (f(cx), f(ny + 112)), stroke=C("rani_pink") if on else "#9FB8BC", stroke_width=3,
                stroke_linecap="round")
    # the neck: a soft bent tube up to the hood
    out += path("M%s %s C%s %s %s %s %s %s" % (f(cx), f(ny + 88), f(cx + 2), f(ny + 60), f(cx + 22), f(ny + 52), f(cx + 6), f(ny + 26)),
                fill="none", stroke=teal_line, stroke_width=11, stroke_linecap="round")
    out += path("M%s %s C%s %s %s %s %s %s" % (f(cx), f(ny + 88), f(cx + 2), f(ny + 60), f(cx + 22), f(ny + 52), f(cx + 6), f(ny + 26)),
                fill="none", stroke=C("spa_mint"), stroke_width=7, stroke_linecap="round")
    # the hood, open upwards, wider than the base of the neck
    out += path("M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z" % (
        f(cx - 30), f(ny), f(cx - 22), f(ny + 14), f(cx - 10), f(ny + 24), f(cx - 2), f(ny + 28),
        f(cx + 10), f(ny + 28), f(cx + 18), f(ny + 24), f(cx + 30), f(ny + 14), f(cx + 38), f(ny)),
        fill="url(#%s)" % hid, stroke=teal_line, stroke_width=2, stroke_linejoin="round")
    out += ellipse(cx + 4, ny, 34, 6, fill=C("spa_aqua") if not on else "#FFFFFF", stroke=teal_line, stroke_width=2)
    if on:
        for k, dx in enumerate((-12, 4, 18)):
            out += path("M%s %s q-5 -4 0 -8 q5 -4 0 -8" % (f(cx + dx), f(ny - 4 - k)), fill="none", stroke="#FFFFFF",
                        stroke_width=3.5, stroke_linecap="round", opacity=0.9)
    return out


def spa_steamer_thumb():
    ids = Ids("sth")
    return doc(92, 176, _steamer(ids, 92, 176, False))


def spa_steamer_use():
    ids = Ids("stu")
    return doc(92, 176, _steamer(ids, 92, 176, True))
