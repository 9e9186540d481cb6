"""Loudness: measuring it, reaching a target under a peak ceiling, fades and trimming."""
import math
from collections import deque

from .common import RATE, BuildError, amp_to_db, db_to_amp, peak

# Short-term loudness window: short sounds are heard over about this span, so a
# 60 ms click and a 1 s word at the same value sound about equally loud.
LOUDNESS_WINDOW = 0.2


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


def trim_tail(s, rel_db, rate=RATE):
    """Drops the inaudible end of a decay (below rel_db under the peak)."""
    thr = peak(s) * db_to_amp(rel_db)
    last = len(s)
    while last > 0 and abs(s[last - 1]) < thr:
        last -= 1
    return s[:last + int(rate * 0.005)]
