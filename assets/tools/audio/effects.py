"""One sound effect from its recipe."""
import os
import tempfile

from .common import RATE
from .loudness import fade, level, trim_tail
from .output import publish
from .synth import synthesise
from .wavfile import write_wav


def build_effect(job):
    name, recipe, defaults, out = job
    r = dict(defaults)
    r.update(recipe)
    s = synthesise(r)
    if "length" in r:
        n = int(round(r["length"] * RATE))
        s = (s + [0.0] * n)[:n]
    else:
        s = trim_tail(s, r["tail_db"])
    s = level(s, r["level_db"], r["peak_db"])
    s = fade(s, r["fade_in"], r["fade_out"], power=r.get("power_fades", False))
    with tempfile.TemporaryDirectory(prefix="effect-") as work:
        wav = os.path.join(work, "effect.wav")
        write_wav(wav, s)
        publish(wav, out, name, r, stereo=False)
    return [name]
