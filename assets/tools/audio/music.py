"""Music: a score's MIDI rendered by fluidsynth, cut into a seamless loop or a jingle."""
import os
import tempfile

from .common import RATE, BuildError, peak, run, to_mono
from .loudness import fade, level, trim_tail
from .midi import score_to_midi
from .output import publish
from .wavfile import read_wav, write_wav

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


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
        publish(wav, out, name, score, stereo=channels == 2)
    return [name]
