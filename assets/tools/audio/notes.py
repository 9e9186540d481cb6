"""Note names ('C4', 'F#5', 'Bb3') to MIDI numbers and frequencies."""
from .common import BuildError

NOTE_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}



def note_number(name):
    """'C4' is 60; '#' and 'b' alter; a plain number is taken as it is."""
    if isinstance(name, (int, float)):
        return int(name)
    if name.lstrip("-").isdigit():
        return int(name)
    try:
        step = NOTE_STEPS[name[0].upper()]
        rest = name[1:]
        while rest and rest[0] in "#b":
            step += 1 if rest[0] == "#" else -1
            rest = rest[1:]
        return 12 * (int(rest) + 1) + step
    except (KeyError, ValueError, IndexError):
        raise BuildError("bad note name %r" % name)


def note_freq(name):
    if isinstance(name, (int, float)) and not isinstance(name, bool) and name > 127:
        return float(name)
    return 440.0 * 2.0 ** ((note_number(name) - 69) / 12.0)
