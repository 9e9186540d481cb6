"""16-bit PCM WAV files in and out."""
import array
import os
import sys
import wave

from .common import RATE, BuildError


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


def wav_seconds(path):
    try:
        with wave.open(path, "rb") as w:
            return w.getnframes() / float(w.getframerate())
    except (OSError, wave.Error) as e:
        raise BuildError("%s: %s" % (path, e))
