"""What every spa image shares: the palette, the places the spa draws her at, the document
wrapper of a drawing and a small seeded generator."""
from artkit import content, style
from artkit.svg import document

C = style.c
POSE = "spa"
FIGURE_PLACE = content.layer("spa", "figure")[0]  # character and eye layers
FACE_PLACE = content.layer("spa", "face")[0]      # masks, foam, dirt share one canvas
FIGURE_SIZE = (640, 1000)
W, H = 640, 1136

MASKS = {  # variant -> (base, light, dark) : green herbal, pink clay, turmeric
    1: ("#8CC66A", "#C2E4A4", "#5E9A48"),
    2: ("#E9A5B4", "#F7CFD8", "#C47A8C"),
    3: ("#F2C240", "#FBE08A", "#C99422"),
}


def doc(w, h, body, defs=""):
    return document(w, h, body, defs), w, h


class Rand:
    """A tiny seeded generator (the output must not depend on Python's random module version)."""

    def __init__(self, seed):
        self.s = seed * 2654435761 % 2 ** 32 or 1

    def uniform(self, a, b):
        self.s = (1103515245 * self.s + 12345) % 2 ** 31
        return a + (b - a) * self.s / 2 ** 31
