"""Splash and title-menu images."""
import math

from artkit.images import image
from artkit import character as ch, cut, decor, style, ui
from artkit.svg import (Ids, document, path, circle, ellipse, rect, group, linear, radial, smooth, star4, f, blur,
                        drop_shadow)

C = style.c
W, H = 640, 1136

# The menu draws her at (180, 432), scale 1; the eye layers use the same canvas and centre.
MENU_PLACE = (180, 432)
MENU_SIZE = (360, 864)
POSE = "menu"


# ---------------------------------------------------------------------------------------
# Backgrounds

def _front_ground(ids, top="#FFD98A", mid="#F9B27A", bottom="#F28DB8"):
    gid = ids("bg")
    g = linear(gid, [(0, top), (0.55, mid), (1, bottom)], 0, 0, 0, 1)
    glow = ids("glow")
    g += radial(glow, [(0, "#FFF7E0", 0.85), (1, "#FFF7E0", 0)])
    return g, rect(0, 0, W, H, 0, fill="url(#%s)" % gid), glow


def bg_loading():
    ids = Ids("bl")
    defs, body, glow = _front_ground(ids, "#FFCF70", "#F8A25E", "#EC6FA8")
    body += ellipse(320, 568, 420, 360, fill="url(#%s)" % glow)
    body += decor.mandala(ids, 320, 568, 300, "#FFFFFF", 0.22, 20)
    body += decor.mandala(ids, 320, 568, 180, "#FFFFFF", 0.16, 12)
    for i, (x, y) in enumerate(((60, 140), (580, 160), (80, 1000), (560, 980), (320, 100), (320, 1040))):
        body += decor.paisley(x, y, 0.9, 30 * i, "#FFFFFF", 0.18)
    body += decor.sparkles(ids, [(90, 300, 10), (560, 330, 12), (130, 860, 9), (520, 800, 11), (320, 260, 8), (330, 880, 9)],
                           "#FFFFFF", 0.6)
    body += decor.garland(ids, -10, 650, 20, 60, 16)
    body += decor.garland(ids, -10, 650, 1116, -60, 16)
    return document(W, H, body, defs), W, H


def bg_spalsh():
    ids = Ids("bs")
    defs, body, glow = _front_ground(ids)
    body += ellipse(180, 560, 300, 420, fill="url(#%s)" % glow)
    # a row of soft arches, like a palace hall behind her
    for x in (80, 240, 400, 560):
        body += decor.arch(x, 1136, 140, 760, "#FFFFFF", 0.22, 4)
        body += decor.arch(x, 1136, 116, 720, "#FFFFFF", 0.12, 2)
    body += decor.mandala(ids, 490, 420, 200, "#FFFFFF", 0.14, 16)
    # a palace window framing the bride (she stands at x 180): ivory glow, gold edge
    aid = ids("arch")
    defs += linear(aid, [(0, "#FFFFFF", 0.35), (1, "#FFFFFF", 0.08)], 0, 0, 0, 1)
    frame = ("M10 1136 L10 470 C10 380 60 330 120 300 C150 284 170 262 180 230 C190 262 210 284 240 300 "
             "C300 330 350 380 350 470 L350 1136 Z")
    body += path(frame, fill="url(#%s)" % aid, stroke=C("gold"), stroke_width=5, opacity=0.9)
    body += path(frame, fill="none", stroke=C("gold_light"), stroke_width=2, opacity=0.8, transform="translate(180 683) scale(0.94 0.94) translate(-180 -683)")
    body += path(star4(180, 214, 16, 0.3), fill=C("gold_light"))
    # small garlands along the top edge, above where the title lands
    for x0, x1 in ((-20, 220), (200, 440), (420, 660)):
        body += decor.garland(ids, x0, x1, 6, 22, 10, ("marigold", "saffron", "rani_pink"))
    body += rect(0, 1060, W, 76, 0, fill=C("rani_pink"), opacity=0.18)
    body += decor.sparkles(ids, [(600, 640, 10), (420, 760, 8), (60, 900, 9), (620, 300, 9), (360, 560, 7)], "#FFFFFF", 0.65)
    return document(W, H, body, defs), W, H


# ---------------------------------------------------------------------------------------
# The bride on the menu: an anarkali in bridal red and gold, a dupatta, jewellery

RED = C("bridal_red")
GOLD = C("gold")


def _gold_grad(ids):
    gid = ids("gold")
    return gid, linear(gid, [(0, C("gold_light")), (0.5, C("gold")), (1, C("gold_dark"))], 0, 0, 1, 1)


def _butta(cx, cy, s, rot):
    """A filled gold paisley: a teardrop whose tip curls over, a red heart and a gold seed.
    Solid shapes, because a line drawing of one shrinks to a loop at skirt size."""
    outer = ("M-2 46 C-32 46 -44 20 -38 -4 C-33 -26 -12 -44 14 -56 C26 -62 40 -58 40 -47 "
             "C40 -38 30 -35 25 -40 C22 -43 24 -47 27 -47 "
             "C18 -36 34 -24 34 2 C34 30 20 46 -2 46 Z")
    heart = "M-2 28 C-17 28 -23 16 -21 4 C-19 -8 -10 -18 6 -28 C8 -16 18 -8 17 8 C16 20 9 28 -2 28 Z"
    g = path(outer, fill=C("gold_light"), stroke=C("gold_dark"), stroke_width=4, stroke_linejoin="round")
    g += path(heart, fill=RED)
    g += circle(-3, 12, 7, fill=C("gold_light"))
    return group(g, transform="translate(%s %s) rotate(%s) scale(%s)" % (f(cx), f(cy), f(rot), f(s)))


def menu_outfit(ids):
    gg, gdef = _gold_grad(ids)
    rid = ids("red")
    sk = ids("skirt")
    defs = gdef + linear(rid, [(0, "#D0223E"), (1, "#8E0E26")], 0, 0, 1, 1)
    defs += linear(sk, [(0, "#C81A36"), (0.5, RED), (1, "#7E0C22")], 0, 0, 1, 0)
    out = "<defs>%s</defs>" % defs
    line = style.outline(RED)
    # flared skirt with pleat lines and a wide gold hem
    skirt = [(-168, 960), (-250, 1400), (-360, 2000), (-420, 2330), (-200, 2380), (0, 2390), (200, 2380), (420, 2330),
             (360, 2000), (250, 1400), (168, 960)]
    out += path(smooth(skirt, tension=0.8), fill="url(#%s)" % sk, stroke=line, stroke_width=5)
    for x in (-260, -150, -50, 50, 150, 260):
        out += path("M%s 1010 Q%s 1700 %s 2340" % (f(x * 0.35), f(x * 0.8), f(x * 1.35)), fill="none", stroke="#7E0C22",
                    stroke_width=6, opacity=0.45)
    out += path("M-418 2300 Q0 2370 418 2300 L420 2340 Q0 2420 -420 2340 Z", fill="url(#%s)" % gg, stroke=C("gold_dark"), stroke_width=3)
    # a second, finer border higher up the skirt, and paisley buttas between the pleats
    out += path("M-330 1860 Q0 1920 330 1860", fill="none", stroke="url(#%s)" % gg, stroke_width=16)
    for i in range(9):
        x = -280 + i * 70
        out += _butta(x, 1700 + 20 * ((i % 2)), 0.55, 12)
        out += circle(x + 35, 1440, 8, fill=C("gold_light"), opacity=0.85) if i < 8 else ""
    for i in range(13):
        x = -360 + i * 60
        out += circle(x, 2300 + 40 * (1 - (x / 420.0) ** 2) * 0.6, 9, fill=C("gold_light"), stroke=C("gold_dark"), stroke_width=2)
    # fitted bodice up to a modest neckline, sleeves to the elbow
    bodice = [(-84, 440), (-200, 470), (-262, 520), (-240, 760), (-170, 980), (170, 980), (240, 760), (262, 520), (200, 470),
              (84, 440), (40, 500), (-40, 500)]
    out += path(smooth(bodice, tension=0.85), fill="url(#%s)" % rid, stroke=line, stroke_width=5)
    for side in (-1, 1):
        # wide enough at the shoulder to cover her arm's outline, which bulges out there
        sleeve = [(side * 248, 496), (side * 360, 546), (side * 398, 670), (side * 378, 800), (side * 300, 812),
                  (side * 268, 640)]
        out += path(smooth(sleeve, tension=0.8), fill="url(#%s)" % rid, stroke=line, stroke_width=5)
        out += path("M%s 800 L%s 812" % (f(side * 376), f(side * 300)), stroke="url(#%s)" % gg, stroke_width=22, stroke_linecap="round")
        # bangles
        for k in range(3):
            out += path("M%s %s L%s %s" % (f(side * 370), f(1150 + k * 22), f(side * 310), f(1150 + k * 22)), stroke="url(#%s)" % gg,
                        stroke_width=12, stroke_linecap="round")
    out += path("M-40 500 Q0 540 40 500", fill="none", stroke="url(#%s)" % gg, stroke_width=14, stroke_linecap="round")
    out += path("M-172 960 Q0 1000 172 960 L170 1000 Q0 1040 -170 1000 Z", fill="url(#%s)" % gg, stroke=C("gold_dark"), stroke_width=3)
    # small gold dots over the bodice
    for y in range(600, 940, 70):
        for x in range(-200, 220, 70):
            if abs(x) < 240 - (y - 600) * 0.2:
                out += circle(x + (35 if (y // 70) % 2 else 0), y, 6, fill=C("gold_light"), opacity=0.9)
    return out


def dupatta(ids):
    """A sheer pink dupatta from her left shoulder across the skirt, with a gold border."""
    gg, gdef = _gold_grad(ids)
    did = ids("dup")
    out = "<defs>%s%s</defs>" % (gdef, linear(did, [(0, "#F26BA8", 0.85), (1, C("rani_pink"), 0.75)], 0, 0, 0, 1))
    d = "M200 470 C300 520 330 900 300 1300 C280 1700 240 2000 160 2220 L60 2190 C150 1900 200 1500 190 1100 C180 800 150 600 120 480 Z"
    out += path(d, fill="url(#%s)" % did, stroke=style.outline(C("rani_pink")), stroke_width=4)
    out += path("M160 2220 L60 2190", stroke="url(#%s)" % gg, stroke_width=26, stroke_linecap="round")
    for y in range(700, 2100, 160):
        out += path(star4(240 - (y - 700) * 0.04, y, 22, 0.3), fill=C("gold_light"), opacity=0.9)
    return out


def jewellery(ids):
    gg, gdef = _gold_grad(ids)
    out = "<defs>%s</defs>" % gdef
    # choker with red stones and a drop
    out += path("M-84 420 Q0 500 84 420", fill="none", stroke="url(#%s)" % gg, stroke_width=26, stroke_linecap="round")
    for i in range(7):
        t = (i - 3) / 3.0
        out += circle(t * 70, 446 + 30 * (1 - t * t), 9, fill=RED, stroke=C("gold_dark"), stroke_width=2)
    out += path("M-16 470 L0 520 L16 470 Z", fill=C("emerald"), stroke=C("gold_dark"), stroke_width=3)
    # jhumka earrings
    for side in ("l", "r"):
        x, y = ch.POINTS["earlobe_" + side]
        out += circle(x, y + 4, 9, fill="url(#%s)" % gg)
        out += path("M%s %s Q%s %s %s %s Z" % (f(x - 22), f(y + 60), f(x), f(y + 4), f(x + 22), f(y + 60)),
                    fill="url(#%s)" % gg, stroke=C("gold_dark"), stroke_width=3)
        for k in range(5):
            out += circle(x - 18 + k * 9, y + 66, 5, fill="#FFF4E0", stroke=C("gold_dark"), stroke_width=1.5)
    # maang tikka on the parting, bindi between the brows
    px, py = ch.POINTS["parting"]
    out += path("M%s %s Q%s %s 0 -210" % (f(px), f(py), f(px - 4), f(-250)), fill="none", stroke="url(#%s)" % gg, stroke_width=7)
    out += circle(0, -196, 16, fill="url(#%s)" % gg, stroke=C("gold_dark"), stroke_width=3)
    out += circle(0, -196, 8, fill=RED)
    bx, by = ch.POINTS["bindi"]
    out += circle(bx, by, 7, fill=RED)
    # a few flowers tucked into the hair
    out += decor.marigold(ids, -212, -170, 28, "#FFFFFF") + decor.marigold(ids, -228, -110, 20, "#FFE9F0")
    return out


def hands(ids):
    """Forearms bent at the elbow, hands resting together at the waist, with bangles and mehndi."""
    gg, gdef = _gold_grad(ids)
    skin = ch.SKIN
    line = dict(stroke=ch.SKIN_LINE, stroke_width=4, stroke_linejoin="round")
    out = "<defs>%s</defs>" % gdef
    for o in (-1, 1):
        arm = [(o * 360, 790), (o * 300, 812), (o * 200, 930), (o * 110, 1010), (o * 80, 1050), (o * 130, 1070),
               (o * 230, 990), (o * 340, 880)]
        out += path(smooth(arm, tension=0.8), fill=skin, **line)
        for k in range(3):
            out += path("M%s %s L%s %s" % (f(o * (150 + k * 16)), f(960 + k * 14), f(o * (112 + k * 16)), f(1010 + k * 14)),
                        stroke="url(#%s)" % gg, stroke_width=13, stroke_linecap="round")
        out += circle(o * 170, 968, 5, fill=RED)
    # the hands, one over the other, with a mehndi pattern
    out += path(smooth([(-100, 1030), (-20, 1012), (70, 1030), (96, 1060), (40, 1096), (-60, 1094), (-104, 1064)]), fill=skin, **line)
    out += path(smooth([(-40, 1040), (50, 1024), (110, 1046), (100, 1078), (20, 1092), (-50, 1074)]), fill=skin, **line)
    for x, y in ((30, 1052), (54, 1060), (70, 1048), (10, 1064)):
        out += circle(x, y, 5, fill="none", stroke="#8A3A1C", stroke_width=2.5, opacity=0.8)
    out += circle(44, 1058, 3, fill="#8A3A1C", opacity=0.8)
    return out


def menu_figure(ids):
    return (ch.hair_back(ids, "open") + ch.neck_shoulders(ids) + menu_outfit(ids) + dupatta(ids) + hands(ids) + ch.head(ids, lip_colour="#B8323E")
            + ch.hair_front(ids, "open") + jewellery(ids))


def charecter():
    ids = Ids("mc")
    return cut.layer(menu_figure(ids), MENU_PLACE, 1.0, MENU_SIZE, pose=POSE), MENU_SIZE[0], MENU_SIZE[1]


def charecter_open_eye():
    ids = Ids("mo")
    return cut.layer(ch.eyes_open(ids), MENU_PLACE, 1.0, MENU_SIZE, pose=POSE), MENU_SIZE[0], MENU_SIZE[1]


def charecter_close_eye():
    ids = Ids("mx")
    return cut.layer(ch.eyes_closed(ids), MENU_PLACE, 1.0, MENU_SIZE, pose=POSE), MENU_SIZE[0], MENU_SIZE[1]


# ---------------------------------------------------------------------------------------
# Title and buttons

def _word(text, x, y, size, fill, stroke, stroke_w, anchor="middle"):
    d, w, base = ui.word(text)
    k = size / 100.0
    dx = -w * k / 2 if anchor == "middle" else 0
    tr = "translate(%s %s) scale(%s)" % (f(x + dx), f(y - base * k), f(k))
    return (path(d, fill="none", stroke=stroke, stroke_width=stroke_w / k, stroke_linejoin="round", transform=tr)
            + path(d, fill=fill, transform=tr))


def title():
    ids = Ids("ti")
    w, h = 580, 280
    gid = ids("g")
    sid = ids("s")
    defs = linear(gid, [(0, "#FFF3B0"), (0.45, C("gold_light")), (0.6, C("gold")), (1, C("gold_dark"))], 0, 0, 0, 1)
    defs += drop_shadow(sid, 0, 4, 3, 0.35, "#7A1030")
    body = ""
    body += _word("Marigold", 270, 118, 112, "url(#%s)" % gid, C("rani_pink"), 16)
    body += _word("Bride", 300, 226, 96, "url(#%s)" % gid, C("rani_pink"), 16)
    body += decor.marigold(ids, 92, 186, 34, "marigold") + decor.marigold(ids, 140, 214, 22, "saffron")
    body += decor.sparkles(ids, [(506, 40, 16), (470, 190, 10), (34, 40, 10)], "#FFFFFF", 0.95)
    return document(w, h, group(group(body, transform="translate(20 8)"), filter="url(#%s)" % sid), defs), w, h


def _pill_button(w, h, colour, words, icon):
    ids = Ids("pb")
    sid = ids("s")
    gid, rim, hl = ids("g"), ids("r"), ids("h")
    col = C(colour)
    m = style.MARGIN
    r = (h - 2 * m - 12) / 2
    x0, y0, x1 = m + 5, m + 3, w - m - 5
    defs = (linear(gid, [(0, style.tint(col, 0.25)), (0.6, col), (1, style.shade(col, 0.8))], 0, 0, 0, 1)
            + linear(rim, [(0, C("gold_light")), (0.5, C("gold")), (1, C("gold_dark"))], 0, 0, 1, 1)
            + linear(hl, [(0, "#FFFFFF", 0.6), (1, "#FFFFFF", 0)], 0, 0, 0, 1)
            + drop_shadow(sid, 0, 2.5, 2, 0.4))
    bw = x1 - x0
    bh = 2 * r
    body = rect(x0, y0, bw, bh, r, fill="url(#%s)" % rim, stroke=C("gold_dark"), stroke_width=1.5)
    body += rect(x0 + 5, y0 + 5, bw - 10, bh - 10, r - 5, fill="url(#%s)" % gid, stroke=style.outline(col), stroke_width=1.2)
    body += rect(x0 + 16, y0 + 8, bw - 32, bh * 0.36, bh * 0.18, fill="url(#%s)" % hl)
    body += icon(x0 + r + 2, y0 + r, r * 0.55)
    tx = (x0 + r * 2 + x1 - 14) / 2
    n = len(words)
    size = min(bh * 0.52 / n * 1.5, 44)
    for i, wd in enumerate(words):
        d, ww, base = ui.word(wd)
        k = min(size / 100.0, (x1 - x0 - 2 * r - 26) / ww)
        ty = y0 + r + (i - (n - 1) / 2.0) * (100 * k * 1.05) + 78 * k / 2
        tr = "translate(%s %s) scale(%s)" % (f(tx - ww * k / 2), f(ty - base * k), f(k))
        body += path(d, fill="none", stroke=style.outline(col), stroke_width=6 / k, stroke_linejoin="round", transform=tr)
        body += path(d, fill="#FFFFFF", transform=tr)
    return document(w, h, group(body, filter="url(#%s)" % sid), defs), w, h


def _play_icon(cx, cy, r):
    return (circle(cx, cy, r * 1.25, fill="#FFFFFF") +
            path("M%s %s L%s %s L%s %s Z" % (f(cx - r * 0.42), f(cy - r * 0.7), f(cx + r * 0.78), f(cy), f(cx - r * 0.42), f(cy + r * 0.7)),
                 fill=C("rani_pink"), stroke=C("rani_pink"), stroke_width=3, stroke_linejoin="round"))


def _more_icon(cx, cy, r):
    out = circle(cx, cy, r * 1.25, fill="#FFFFFF")
    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        out += rect(cx + dx * r * 0.42 - r * 0.32, cy + dy * r * 0.42 - r * 0.32, r * 0.64, r * 0.64, r * 0.16, fill=C("peacock_teal"))
    return out


def bt_play():
    return _pill_button(236, 112, "rani_pink", ["PLAY"], _play_icon)


def bt_moregame():
    return _pill_button(220, 96, "peacock_teal", ["MORE", "GAMES"], _more_icon)


IMAGES = [
    image("BG_Loading.jpg", bg_loading),
    image("bg_Spalsh.png", bg_spalsh),
    image("Title.png", title),
    image("Charecter.png", charecter),
    image("Charecter_open_eye.png", charecter_open_eye),
    image("Charecter_close_eye.png", charecter_close_eye),
    image("BT_Play.png", bt_play),
    image("BT_moregame.png", bt_moregame),
]
