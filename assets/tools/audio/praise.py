"""Spoken praise: festival's voice, brightened and bent by sox, trimmed and levelled."""
import os
import tempfile

from .common import RATE, BuildError, db_to_amp, peak, run, to_mono
from .loudness import fade, level
from .output import encode_mp3
from .wavfile import read_wav, wav_seconds, write_wav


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
