"""Paints shared by jewellery, make-up boxes and fabrics: gold, gems, pearls."""
from artkit.style import c, darken, mix, tint

GEMS = {
    "ruby": "bridal_red", "emerald": "emerald", "white": "ivory", "pink": "rani_pink",
    "blue": "royal_blue", "violet": "violet", "teal": "peacock_teal", "maroon": "maroon",
}


def gem_colour(name):
    if name.startswith("#"):
        return name
    return c(GEMS.get(name, name))


def gold(d, light_from_top_left=True):
    stops = [(0, c("gold_light")), (0.45, c("gold")), (1, c("gold_dark"))]
    return d.lin(stops, 0, 0, 1, 1) if light_from_top_left else d.lin(stops, 1, 1, 0, 0)


def gold_edge():
    return c("gold_dark")


def gem(d, name):
    col = gem_colour(name)
    if name == "white":
        stops = [(0, "#FFFFFF"), (0.6, "#F3F0F8"), (1, "#C9C4D6")]
    else:
        stops = [(0, tint(col, 0.45)), (0.55, col), (1, darken(col, 0.35))]
    return d.rad(stops, cx=0.38, cy=0.35, r=0.7)


def gem_edge(name):
    col = gem_colour(name)
    return darken(col, 0.45) if name != "white" else "#A9A2B8"


def pearl(d):
    return d.rad([(0, "#FFFFFF"), (0.55, c("ivory")), (1, mix(c("cream"), c("soft_grey"), 0.5))],
                 cx=0.35, cy=0.32, r=0.75)


def pearl_edge():
    return darken(c("cream"), 0.3)


def silk(d, name):
    col = gem_colour(name)
    return d.lin([(0, tint(col, 0.3)), (0.5, col), (1, darken(col, 0.3))], 0, 0, 1, 0)
