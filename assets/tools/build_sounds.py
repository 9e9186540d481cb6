#!/usr/bin/python3
"""Builds every sound of the game from the sources in assets/sounds/.

  praise.json      spoken praise: voice settings and one text per file
  effects.json     effect recipes for the small synthesiser below
  *.score.json     music scores, rendered through a General MIDI synthesiser

Tools: festival (text2wave), sox, fluidsynth with the FluidR3 GM sound font, lame.
The output is deterministic: no noise without a fixed seed, no dither, no tags
carrying dates. Run from assets/ (CMake does):  python3 tools/build_sounds.py --out DIR
Exit status: 0 built, 1 failed, 2 bad command line.
"""

import argparse
import array
import concurrent.futures
import json
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile
import wave
from collections import deque

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TOOLS = ("text2wave", "sox", "fluidsynth", "lame")
# Short-term loudness window: short sounds are heard over about this span, so a
# 60 ms click and a 1 s word at the same value sound about equally loud.
LOUDNESS_WINDOW = 0.2


class BuildError(Exception):
    pass


# ---------------------------------------------------------------- small helpers

def db_to_amp(db):
    return 10.0 ** (db / 20.0)


def amp_to_db(a):
    return 20.0 * math.log10(a) if a > 0 else -200.0


def run(cmd, cwd=None):
    try:
        res = subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    except OSError as e:
        raise BuildError("cannot run %s: %s" % (cmd[0], e))
    if res.returncode != 0:
        err = res.stderr.decode("utf-8", "replace").strip().splitlines()
        raise BuildError("%s failed (exit %d): %s" % (" ".join(cmd), res.returncode,
                                                      " / ".join(err[-4:])))
    return res


def read_wav(path):
    """Returns (rate, channels, list of float samples interleaved, -1..1)."""
    try:
        with wave.open(path, "rb") as w:
            if w.getsampwidth() != 2:
                raise BuildError("%s: expected 16-bit PCM" % path)
            rate, ch, n = w.getframerate(), w.getnchannels(), w.getnframes()
            data = array.array("h", w.readframes(n))
    except wave.Error as e:
        raise BuildError("%s: %s" % (path, e))
    if sys.byteorder == "big":
        data.byteswap()
    scale = 1.0 / 32768.0
    return rate, ch, [s * scale for s in data]


def write_wav(path, samples, channels=1, rate=RATE):
    """16-bit PCM, rounded without dither so the bytes only depend on the input."""
    out = array.array("h", (max(-32767, min(32767, int(round(s * 32767.0)))) for s in samples))
    if sys.byteorder == "big":
        out.byteswap()
    tmp = path + ".part"
    with wave.open(tmp, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(out.tobytes())
    os.replace(tmp, path)


def to_mono(samples, channels):
    if channels == 1:
        return samples
    return [sum(samples[i:i + channels]) / channels for i in range(0, len(samples), channels)]


def peak(samples):
    return max((abs(s) for s in samples), default=0.0)


def short_term_loudness(samples, channels=1, rate=RATE):
    """Highest RMS over any LOUDNESS_WINDOW span (zero-padded for shorter sounds), in dBFS."""
    frames = len(samples) // channels
    win = int(rate * LOUDNESS_WINDOW)
    energy = [0.0] * frames
    for c in range(channels):
        for i in range(frames):
            s = samples[i * channels + c]
            energy[i] += s * s
    best = 0.0
    acc = 0.0
    for i in range(frames):
        acc += energy[i]
        if i >= win:
            acc -= energy[i - win]
        if acc > best:
            best = acc
    return amp_to_db(math.sqrt(best / (win * channels)))


def rms_db(samples):
    if not samples:
        return -200.0
    return amp_to_db(math.sqrt(sum(s * s for s in samples) / len(samples)))


def limit(samples, ceiling, channels=1, rate=RATE, lookahead=0.003):
    """Look-ahead peak limiter: the gain dips smoothly before a peak instead of clipping it."""
    frames = len(samples) // channels
    need = [1.0] * frames
    for i in range(frames):
        m = max(abs(samples[i * channels + c]) for c in range(channels))
        if m > ceiling:
            need[i] = ceiling / m
    if min(need, default=1.0) >= 1.0:
        return samples
    la = max(1, int(rate * lookahead))
    # Sliding minimum over [i - la, i + la], then a centred average of half that width:
    # every value averaged around a peak is at most the gain that peak needs.
    mins = [1.0] * frames
    dq = deque()
    for j in range(frames + la):
        if j < frames:
            while dq and need[dq[-1]] >= need[j]:
                dq.pop()
            dq.append(j)
        i = j - la
        if i >= 0:
            while dq[0] < i - la:
                dq.popleft()
            mins[i] = need[dq[0]]
    half = la // 2
    prefix = [0.0]
    for m in mins:
        prefix.append(prefix[-1] + m)
    out = list(samples)
    for k in range(frames):
        lo, hi = max(0, k - half), min(frames, k + half + 1)
        g = (prefix[hi] - prefix[lo]) / (hi - lo)
        for c in range(channels):
            out[k * channels + c] *= g
    return out


def fade(samples, fade_in, fade_out, channels=1, rate=RATE, power=False):
    """Raised-cosine fades (equal-power shape with power=True, for crossfading repeats)."""
    frames = len(samples) // channels
    out = list(samples)
    nin = min(frames, int(rate * fade_in))
    nout = min(frames, int(rate * fade_out))
    for i in range(nin):
        x = (i + 0.5) / nin
        g = math.sin(0.5 * math.pi * x) if power else 0.5 - 0.5 * math.cos(math.pi * x)
        for c in range(channels):
            out[i * channels + c] *= g
    for i in range(nout):
        x = (i + 0.5) / nout
        g = math.cos(0.5 * math.pi * x) if power else 0.5 + 0.5 * math.cos(math.pi * x)
        k = frames - nout + i
        for c in range(channels):
            out[k * channels + c] *= g
    return out


def level(samples, target_db, ceiling_db, channels=1, measure="short"):
    """Scales to the target loudness, then keeps every peak under the ceiling."""
    now = short_term_loudness(samples, channels) if measure == "short" else rms_db(samples)
    if now < -120:
        raise BuildError("sound is silent")
    g = db_to_amp(target_db - now)
    out = limit([s * g for s in samples], db_to_amp(ceiling_db), channels)
    after = short_term_loudness(out, channels) if measure == "short" else rms_db(out)
    if target_db - after > 1.0:
        # More than a touch of limiting dulls attacks: the recipe should change instead.
        raise BuildError("the limiter takes %.1f dB off to stay under %g dBFS: soften the "
                         "peaks or lower the level" % (target_db - after, ceiling_db))
    return out


def encode_mp3(wav_path, mp3_path, bitrate, stereo):
    # No ReplayGain scan and no ID3 tag: the LAME header keeps the encoder delay and
    # padding (so decoders cut them and loops stay gapless) and holds no date.
    tmp = mp3_path + ".part"
    run(["lame", "--quiet", "--noreplaygain", "-q", "2", "--cbr", "-b", str(bitrate),
         "-m", "j" if stereo else "m", "--resample", "44.1", wav_path, tmp])
    os.replace(tmp, mp3_path)


# ---------------------------------------------------------------- spoken praise

def wav_seconds(path):
    try:
        with wave.open(path, "rb") as w:
            return w.getnframes() / float(w.getframerate())
    except (OSError, wave.Error) as e:
        raise BuildError("%s: %s" % (path, e))


def intonation(bends, seconds):
    """sox bend arguments from [start, cents, length] rows given as fractions of the word.

    sox counts each bend's delay from the end of the one before, so the rows are chained.
    """
    if not bends:
        return []
    args, at = ["bend"], 0.0
    for start, cents, length in bends:
        if start < at:
            raise BuildError("intonation bends overlap or run backwards")
        args.append("%.3f,%d,%.3f" % ((start - at) * seconds, cents, length * seconds))
        at = start + length
    if at > 1.0:
        raise BuildError("intonation bends run past the end of the word")
    return args


def speak(text, voice, work):
    """Festival's HTS voice, brightened, trimmed and returned at 44.1 kHz mono."""
    scm = os.path.join(work, "voice.scm")
    with open(scm, "w", encoding="utf-8") as f:
        f.write("(voice_%s)\n" % voice["festival_voice"])
        f.write("(set! hts_engine_params (cons '(\"-r\" %r) hts_engine_params))\n"
                % float(voice["speed_rate"]))
    txt = os.path.join(work, "text.txt")
    with open(txt, "w", encoding="utf-8") as f:
        f.write(text + "\n")
    raw = os.path.join(work, "raw.wav")
    run(["text2wave", "-eval", scm, txt, "-o", raw])
    bright = os.path.join(work, "bright.wav")
    # A pitch lift (in cents) makes the voice brighter and younger; the intonation bends
    # widen her melody so that an exclamation rises and falls like a delighted child's.
    lift = ["pitch", str(voice["pitch_cents"])] if voice.get("pitch_cents") else []
    run(["sox", "-R", "-D", raw, "-b", "16", bright, "remix", "-"] + lift
        + intonation(voice.get("intonation", []), wav_seconds(raw)) + voice["brighten"]
        + voice.get("deess", []) + voice["dynamics"] + ["rate", "-v", str(RATE)])
    _, ch, s = read_wav(bright)
    return to_mono(s, ch)


def trim_speech(s, start_rel_db, end_rel_db, tail, rate=RATE):
    """Cuts the silence around a word, keeping soft consonant releases and `tail` s after."""
    win = int(rate * 0.005)
    top = peak(s)
    start_thr, end_thr = top * db_to_amp(start_rel_db), top * db_to_amp(end_rel_db)
    blocks = [peak(s[i:i + win]) for i in range(0, len(s), win)]
    first = next((i for i, b in enumerate(blocks) if b > start_thr), 0)
    last = max((i for i, b in enumerate(blocks) if b > end_thr), default=len(blocks) - 1)
    begin = max(0, first * win - int(rate * 0.002))
    end = min(len(s), (last + 1) * win + int(rate * tail))
    return s[begin:end]


def build_praise(job):
    text, files, voice, loud, out = job
    with tempfile.TemporaryDirectory(prefix="praise-") as work:
        s = speak(text, voice, work)
        s = trim_speech(s, loud["start_rel_db"], loud["end_rel_db"], loud["fade_out"])
        s = level(s, loud["level_db"], loud["peak_db"])
        s = fade(s, loud["fade_in"], loud["fade_out"])
        if len(s) / RATE > loud["max_seconds"]:
            raise BuildError("%s: %.2f s is longer than %.2f s" % (files[0], len(s) / RATE,
                                                                   loud["max_seconds"]))
        wav = os.path.join(work, "praise.wav")
        write_wav(wav, s)
        for name in files:
            encode_mp3(wav, os.path.join(out, name), loud["bitrate"], stereo=False)
    return files


# ---------------------------------------------------------------- effect synthesiser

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


def trim_tail(s, rel_db, rate=RATE):
    """Drops the inaudible end of a decay (below rel_db under the peak)."""
    thr = peak(s) * db_to_amp(rel_db)
    last = len(s)
    while last > 0 and abs(s[last - 1]) < thr:
        last -= 1
    return s[:last + int(rate * 0.005)]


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
        if name.endswith(".wav"):
            shutil.copyfile(wav, os.path.join(out, name + ".part"))
            os.replace(os.path.join(out, name + ".part"), os.path.join(out, name))
        else:
            encode_mp3(wav, os.path.join(out, name), r["bitrate"], stereo=False)
    return [name]


# ---------------------------------------------------------------- music

PPQ = 480


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def parse_bar(text, names, where):
    """'E5:1 G5:.5 C4+E4+G4:2 r:1 na:.5@70' -> [(beats, [notes], velocity or None)]."""
    items = []
    for tok in text.split():
        vel = None
        if "@" in tok:
            tok, v = tok.split("@", 1)
            vel = int(v)
        if ":" not in tok:
            raise BuildError("%s: %r needs ':beats'" % (where, tok))
        pitch, beats = tok.split(":", 1)
        try:
            beats = float(beats)
        except ValueError:
            raise BuildError("%s: bad length in %r" % (where, tok))
        notes = []
        if pitch != "r":
            for p in pitch.split("+"):
                if p in names:
                    mapped = names[p]
                    notes.extend(mapped if isinstance(mapped, list) else [mapped])
                else:
                    notes.append(note_number(p))
        items.append((beats, notes, vel))
    return items


def score_to_midi(score, repeats, tail_beats):
    """A type-1 MIDI file of the score played `repeats` times, then `tail_beats` of rest."""
    bpb = score["beats_per_bar"]
    bars = score["bars"]
    tempo_us = int(round(60_000_000 / score["tempo"]))
    tracks = []
    meta = [(0, b"\xff\x51\x03" + tempo_us.to_bytes(3, "big")),
            (0, b"\xff\x58\x04" + bytes([bpb, 2, 24, 8]))]
    end_tick = int((bars * bpb * repeats + tail_beats) * PPQ)
    tracks.append(meta + [(end_tick, b"\xff\x2f\x00")])
    for tr in score["tracks"]:
        ch = tr["channel"]
        ev = [(0, bytes([0xC0 | ch, tr.get("program", 0)])),
              (0, bytes([0xB0 | ch, 7, tr.get("volume", 100)])),
              (0, bytes([0xB0 | ch, 10, tr.get("pan", 64)])),
              (0, bytes([0xB0 | ch, 91, tr.get("reverb", 40)])),
              (0, bytes([0xB0 | ch, 93, tr.get("chorus", 0)]))]
        names = score.get("names", {}) if tr.get("drums") else {}
        parsed = []
        if len(tr["bars"]) != bars:
            raise BuildError("track %s has %d bars, the score %d" % (tr["name"], len(tr["bars"]), bars))
        for b, text in enumerate(tr["bars"]):
            where = "track %s bar %d" % (tr["name"], b + 1)
            items = parse_bar(text, names, where)
            total = sum(i[0] for i in items)
            if abs(total - bpb) > 1e-6:
                raise BuildError("%s: %g beats, a bar has %d" % (where, total, bpb))
            parsed.append(items)
        legato = tr.get("legato", 0.95)
        for rep in range(repeats):
            tick = rep * bars * bpb * PPQ
            for items in parsed:
                for beats, notes, vel in items:
                    length = int(round(beats * PPQ))
                    v = vel if vel is not None else tr.get("velocity", 80)
                    off = tick + max(1, int(length * legato)) if not tr.get("drums") else tick + PPQ // 8
                    for n in notes:
                        ev.append((tick, bytes([0x90 | ch, n, v])))
                        ev.append((off, bytes([0x80 | ch, n, 0])))
                    tick += length
        ev.append((end_tick, b"\xff\x2f\x00"))
        tracks.append(ev)
    out = bytearray(b"MThd" + (6).to_bytes(4, "big") + (1).to_bytes(2, "big")
                    + len(tracks).to_bytes(2, "big") + PPQ.to_bytes(2, "big"))
    for ev in tracks:
        # Note-offs sort before note-ons at the same tick so repeated notes retrigger.
        ev.sort(key=lambda e: (e[0], 0 if (e[1][0] & 0xF0) == 0x80 else 1))
        body = bytearray()
        last = 0
        for t, data in ev:
            body += vlq(t - last) + data
            last = t
        out += b"MTrk" + len(body).to_bytes(4, "big") + body
    return bytes(out)


def render_midi(midi_bytes, gain, work, name):
    mid = os.path.join(work, name + ".mid")
    with open(mid, "wb") as f:
        f.write(midi_bytes)
    wav = os.path.join(work, name + ".wav")
    # Chorus off: its LFO would make the second pass differ from the first at the loop seam.
    run(["fluidsynth", "-n", "-i", "-q", "-C", "0", "-R", "1", "-g", str(gain), "-r", str(RATE),
         "-O", "s16", "-T", "wav", "-F", wav, SOUND_FONT, mid])
    rate, ch, s = read_wav(wav)
    if rate != RATE or ch != 2:
        raise BuildError("fluidsynth gave %d Hz, %d channels" % (rate, ch))
    if peak(s) > 0.99:
        raise BuildError("%s: the synthesiser clipped; lower the score's gain" % name)
    return s


def first_sound(s, channels, thr=1e-3):
    for i, v in enumerate(s):
        if abs(v) > thr:
            return i // channels
    raise BuildError("rendered music is silent")


def build_music(job):
    name, score, out = job
    with tempfile.TemporaryDirectory(prefix="music-") as work:
        bar_seconds = score["beats_per_bar"] * 60.0 / score["tempo"]
        if score.get("loop"):
            # Play the score twice and keep the second pass: it begins with the reverb and
            # release tails of the first, just as a loop does when it wraps around, so the
            # end runs into the start with no click or gap.
            s = render_midi(score_to_midi(score, 2, 2), score["gain"], work, "m")
            d = first_sound(s, 2)
            n = int(round(score["bars"] * bar_seconds * RATE))
            s = s[2 * (d + n):2 * (d + 2 * n)]
            if len(s) != 2 * n:
                raise BuildError("%s: render too short" % name)
            s = level(s, score["level_db"], score["peak_db"], channels=2, measure="rms")
            channels = 2
        else:
            s = render_midi(score_to_midi(score, 1, score.get("tail_beats", 4)), score["gain"],
                            work, "j")
            d = first_sound(s, 2)
            s = to_mono(s[2 * d:], 2) if score.get("mono") else s[2 * d:]
            channels = 1 if score.get("mono") else 2
            s = s[:channels * int(score["max_seconds"] * RATE)]
            s = trim_tail(s, score.get("tail_db", -50))
            s = level(s, score["level_db"], score["peak_db"], channels=channels)
            s = fade(s, 0.002, score.get("fade_out", 0.25), channels=channels)
        wav = os.path.join(work, "out.wav")
        write_wav(wav, s, channels=channels)
        if name.endswith(".wav"):
            shutil.copyfile(wav, os.path.join(out, name + ".part"))
            os.replace(os.path.join(out, name + ".part"), os.path.join(out, name))
        else:
            encode_mp3(wav, os.path.join(out, name), score["bitrate"], stereo=channels == 2)
    return [name]


# ---------------------------------------------------------------- driver

def load_json(path):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except OSError as e:
        raise BuildError("cannot read %s: %s" % (path, e))
    except json.JSONDecodeError as e:
        raise BuildError("%s: %s" % (path, e))


def read_manifest(path):
    names = []
    try:
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.split("#", 1)[0].strip()
                if line:
                    names.append(line.split()[0])
    except OSError as e:
        raise BuildError("cannot read %s: %s" % (path, e))
    return names


def plan(src, out):
    """Every job, as (function, argument, names it makes)."""
    jobs = []
    praise = load_json(os.path.join(src, "praise.json"))
    by_text = {}
    for p in praise["phrases"]:
        by_text.setdefault(p["text"], []).append(p["file"])
    for text, files in by_text.items():
        jobs.append((build_praise, (text, files, praise["voice"], praise["loudness"], out), files))
    effects = load_json(os.path.join(src, "effects.json"))
    for name, recipe in effects["effects"].items():
        jobs.append((build_effect, (name, recipe, effects["defaults"], out), [name]))
    for entry in sorted(os.listdir(src)):
        if entry.endswith(".score.json"):
            score = load_json(os.path.join(src, entry))
            jobs.append((build_music, (score["file"], score, out), [score["file"]]))
    return jobs


def main(argv):
    ap = argparse.ArgumentParser(
        description="Build the game's sounds (praise, effects, music) into DIR.",
        epilog="Exit status: 0 built, 1 failed, 2 bad command line.")
    ap.add_argument("--out", metavar="DIR", help="output folder (created; needed unless --list)")
    ap.add_argument("--src", default="sounds", help="source folder (default: sounds)")
    ap.add_argument("--manifest", default="manifest/sounds.txt",
                    help="names the game needs; each must be built (default: %(default)s)")
    ap.add_argument("--only", action="append", metavar="NAME", help="build just this file (repeatable)")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2, help="parallel jobs")
    ap.add_argument("--list", action="store_true", help="print the names that would be built")
    args = ap.parse_args(argv)
    if not args.out and not args.list:
        ap.error("--out DIR is required")
    if args.jobs < 1:
        ap.error("--jobs must be at least 1")

    try:
        try:
            jobs = plan(args.src, args.out)
        except (KeyError, TypeError) as e:
            raise BuildError("bad source in %s (%s: %s)" % (args.src, type(e).__name__, e))
        made = [n for _, _, names in jobs for n in names]
        if args.list:
            print("\n".join(made))
            return 0
        if os.path.exists(args.manifest):
            missing = [n for n in read_manifest(args.manifest) if n not in made]
            if missing:
                raise BuildError("no source makes %s (named in %s)" % (", ".join(missing), args.manifest))
        if args.only:
            unknown = [n for n in args.only if n not in made]
            if unknown:
                raise BuildError("no source makes %s" % ", ".join(unknown))
            jobs = [j for j in jobs if set(j[2]) & set(args.only)]
        absent = [t for t in TOOLS if shutil.which(t) is None]
        if absent:
            raise BuildError("missing tool(s) %s: run scripts/setup.sh" % ", ".join(absent))
        if not os.path.exists(SOUND_FONT):
            raise BuildError("missing %s: run scripts/setup.sh" % SOUND_FONT)
        os.makedirs(args.out, exist_ok=True)
        # The longest jobs (music) first, so two cores stay busy to the end.
        jobs.sort(key=lambda j: 0 if j[0] is build_music else 1)
        failed = []
        with concurrent.futures.ProcessPoolExecutor(max_workers=args.jobs) as pool:
            futures = {pool.submit(fn, arg): names for fn, arg, names in jobs}
            for fut in concurrent.futures.as_completed(futures):
                try:
                    fut.result()
                except BuildError as e:
                    failed.append("%s: %s" % (futures[fut][0], e))
                except (KeyError, ValueError, TypeError, IndexError) as e:
                    # A recipe or score without a field it needs, or with one of the wrong kind.
                    failed.append("%s: bad source (%s: %s)" % (futures[fut][0], type(e).__name__, e))
        if failed:
            raise BuildError("; ".join(sorted(failed)))
    except BuildError as e:
        print("build_sounds: error: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
