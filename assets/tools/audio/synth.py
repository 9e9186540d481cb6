"""The small effect synthesiser: layers of tones, bells, filtered noise and drops."""
import math
import random

from .common import RATE, BuildError
from .notes import note_freq


def events(layer):
    """A layer sounds once at 'start', or at every time of 'at' (with 'freqs'/'gains' per hit)."""
    times = layer.get("at", [layer.get("start", 0.0)])
    freqs = layer.get("freqs")
    gains = layer.get("gains")
    rnd = random.Random(layer.get("seed", 1))
    jitter = layer.get("jitter", 0.0)
    for k, t in enumerate(times):
        f = note_freq(freqs[k % len(freqs)]) if freqs else None
        g = gains[k % len(gains)] if gains else 1.0
        yield max(0.0, t + rnd.uniform(-jitter, jitter)), f, g


def add_into(buf, start, values):
    i0 = int(round(start * RATE))
    need = i0 + len(values)
    if need > len(buf):
        buf.extend([0.0] * (need - len(buf)))
    for i, v in enumerate(values):
        buf[i0 + i] += v


def decaying_partial(freq, amp, tau, dur, attack, sweep_to=None, sweep_time=0.0, phase=0.0):
    """A sine that rises in `attack`, decays with time constant `tau`, optionally gliding."""
    n = int(dur * RATE)
    out = [0.0] * n
    decay = math.exp(-1.0 / (tau * RATE))
    env = amp
    na = max(1, int(attack * RATE))
    ph = phase
    two_pi = 2.0 * math.pi
    ns = int(sweep_time * RATE)
    ratio = (sweep_to / freq) ** (1.0 / max(1, ns)) if sweep_to else 1.0
    f = freq
    for i in range(n):
        a = env * (i / na if i < na else 1.0)
        out[i] = a * math.sin(ph)
        ph += two_pi * f / RATE
        if i < ns:
            f *= ratio
        env *= decay
        if env < 1e-5 * amp and i > na:
            del out[i + 1:]
            break
    return out


def layer_tone(layer):
    """Gliding tone with harmonics: clicks, pops and bubbles."""
    buf = []
    harmonics = layer.get("harmonics", [1.0])
    for t, f, g in events(layer):
        f0 = f or note_freq(layer["freq"])
        f1 = layer.get("glide_to")
        f1 = note_freq(f1) if f1 is not None else None
        for h, ha in enumerate(harmonics, start=1):
            if ha == 0:
                continue
            p = decaying_partial(f0 * h, g * ha * layer.get("gain", 1.0), layer["decay"],
                                 layer["dur"], layer.get("attack", 0.001),
                                 f1 * h if f1 else None, layer.get("glide_time", 0.0))
            add_into(buf, t, p)
    return buf


def layer_bell(layer):
    """Inharmonic partials, each with its own decay: chimes and sparkles."""
    buf = []
    for t, f, g in events(layer):
        f0 = f or note_freq(layer["freq"])
        for ratio, amp, tau in layer["partials"]:
            if f0 * ratio > 0.45 * RATE:
                continue
            p = decaying_partial(f0 * ratio, g * amp * layer.get("gain", 1.0), tau,
                                 layer["dur"], layer.get("attack", 0.0015))
            add_into(buf, t, p)
    return buf


class Biquad:
    """RBJ cookbook filter, direct form I."""

    def __init__(self, kind, freq, q=0.707):
        w = 2 * math.pi * freq / RATE
        alpha = math.sin(w) / (2 * q)
        cw = math.cos(w)
        if kind == "lowpass":
            b = [(1 - cw) / 2, 1 - cw, (1 - cw) / 2]
        elif kind == "highpass":
            b = [(1 + cw) / 2, -(1 + cw), (1 + cw) / 2]
        elif kind == "bandpass":
            b = [alpha, 0.0, -alpha]
        else:
            raise BuildError("unknown filter %r" % kind)
        a0 = 1 + alpha
        self.b = [x / a0 for x in b]
        self.a = [-2 * cw / a0, (1 - alpha) / a0]
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0

    def run(self, xs):
        b0, b1, b2 = self.b
        a1, a2 = self.a
        x1, x2, y1, y2 = self.x1, self.x2, self.y1, self.y2
        out = []
        for x in xs:
            y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, x, y1, y
            out.append(y)
        self.x1, self.x2, self.y1, self.y2 = x1, x2, y1, y2
        return out


def layer_noise(layer):
    """Seeded filtered noise with an attack/hold/decay shape and a slow random sway."""
    rnd = random.Random(layer.get("seed", 1))
    buf = []
    for t, _, g in events(layer):
        n = int(layer["dur"] * RATE)
        xs = [rnd.uniform(-1.0, 1.0) for _ in range(n)]
        for band in layer.get("filters", []):
            kind, freq = band[0], band[1]
            q = band[2] if len(band) > 2 else 0.707
            xs = Biquad(kind, freq, q).run(xs)
        attack = max(1, int(layer.get("attack", 0.001) * RATE))
        tau = layer.get("decay")
        sway = layer.get("sway", 0.0)
        sway_rate = layer.get("sway_rate", 6.0)
        # The sway is a sum of two slow seeded sines: a stream's level never holds still.
        p1, p2 = rnd.uniform(0, 6.3), rnd.uniform(0, 6.3)
        amp = g * layer.get("gain", 1.0)
        dec = math.exp(-1.0 / (tau * RATE)) if tau else 1.0
        env = 1.0
        for i in range(n):
            a = i / attack if i < attack else 1.0
            if i >= attack:
                env *= dec
            s = 1.0
            if sway:
                ti = i / RATE
                s = 1.0 + sway * 0.5 * (math.sin(2 * math.pi * sway_rate * ti + p1)
                                        + math.sin(2 * math.pi * sway_rate * 1.618 * ti + p2))
            xs[i] *= amp * a * env * s
        add_into(buf, t, xs)
    return buf


def layer_drops(layer):
    """Random little upward-gliding blips: droplets landing in a spray of water."""
    rnd = random.Random(layer.get("seed", 1))
    buf = []
    lo, hi = layer["freq_range"]
    for _ in range(layer["count"]):
        t = rnd.uniform(0.0, layer["dur"])
        f = lo * (hi / lo) ** rnd.random()
        g = layer.get("gain", 1.0) * rnd.uniform(0.35, 1.0)
        p = decaying_partial(f, g, layer["decay"], layer["decay"] * 8, 0.0008,
                             f * layer.get("glide", 1.6), layer["decay"] * 2,
                             rnd.uniform(0, 6.28))
        add_into(buf, t, p)
    return buf


LAYERS = {"tone": layer_tone, "bell": layer_bell, "noise": layer_noise, "drops": layer_drops}



def synthesise(recipe):
    mix = []
    for layer in recipe["layers"]:
        kind = layer.get("type")
        if kind not in LAYERS:
            raise BuildError("unknown layer type %r" % kind)
        part = LAYERS[kind](layer)
        if len(part) > len(mix):
            mix.extend([0.0] * (len(part) - len(mix)))
        for i, v in enumerate(part):
            mix[i] += v
    for band in recipe.get("filters", []):
        mix = Biquad(band[0], band[1], band[2] if len(band) > 2 else 0.707).run(mix)
    return mix
