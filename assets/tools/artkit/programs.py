"""The outside programs the generators run (all from Debian, installed by scripts/setup.sh),
and one way to run them that turns a missing or failing program into a RenderError."""
import os
import shutil
import subprocess


def _debian(name):
    # Debian's own binary by its full path first: a user's PATH may shadow it with another build.
    full = "/usr/bin/" + name
    return full if os.path.exists(full) else (shutil.which(name) or name)


RSVG = _debian("rsvg-convert")
MAGICK = _debian("convert")
MONTAGE = _debian("montage")
OPTIPNG = _debian("optipng")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"   # fonts-dejavu-core


class RenderError(RuntimeError):
    pass


def run(cmd, data=None):
    """stdout of cmd fed `data` on stdin; RenderError with the program's own message on failure."""
    try:
        p = subprocess.run(cmd, input=data, stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False)
    except FileNotFoundError as e:
        raise RenderError("%s not found (install it with scripts/setup.sh)" % cmd[0]) from e
    if p.returncode != 0:
        msg = p.stderr.decode("utf-8", "replace").strip()
        raise RenderError("%s failed: %s" % (os.path.basename(cmd[0]), msg[:400]))
    return p.stdout
