"""What every part of the sound build shares: the sample rate, its error, decibels, running
a tool."""
import math
import subprocess

RATE = 44100


class BuildError(Exception):
    pass


def explain_failure(e):
    """A failed job's one-line reason when the fault is in its source, else None."""
    if isinstance(e, BuildError):
        return str(e)
    if isinstance(e, (KeyError, ValueError, TypeError, IndexError)):
        # A recipe or score without a field it needs, or with one of the wrong kind.
        return "bad source (%s: %s)" % (type(e).__name__, e)
    return None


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


def to_mono(samples, channels):
    if channels == 1:
        return samples
    return [sum(samples[i:i + channels]) / channels for i in range(0, len(samples), channels)]


def peak(samples):
    return max((abs(s) for s in samples), default=0.0)
