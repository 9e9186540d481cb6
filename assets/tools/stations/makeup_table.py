"""The make-up items' table (assets/stations/makeup.json) and what all their drawings share."""
import json
import os

_DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "stations",
                     "makeup.json")
with open(_DATA, encoding="utf-8") as _f:
    TABLE = json.load(_f)

# The lashes, liner and iris are drawn at half resolution (scale 2): line
# widths below about 5.5 figure units would fall under 1.5 image pixels.
MIN_LINE = 5.5


def rng(seed):
    """A small deterministic generator (no global random state)."""
    state = [seed * 2654435761 % 4294967296 or 1]

    def nxt():
        state[0] = (1103515245 * state[0] + 12345) % 2147483648
        return state[0] / 2147483648
    return nxt
