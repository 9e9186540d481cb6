#!/usr/bin/env python3
"""Contact sheet of the generated images, and previews of screens built from them.

Usage:
  contact_sheet.py [--assets DIR] [--out FILE] [--only GLOB] [--columns N]
  contact_sheet.py --screen {loading,menu,spa,spa-stage2,spa-stage6,spa-layers,makeup,dressup} [--assets DIR] [--out FILE]

The sheet shows every .png/.jpg of DIR (default: the first of build/assets and
build/{dev,release,ci}/assets that exists) on a checkered tile with its
name and pixel size. A screen preview places sprites by their design point and scale on a
640 x 1136 picture (a quick look before the game itself can take screenshots).
Exit status: 0 ok, 1 failure, 2 bad usage.
"""
import argparse
import fnmatch
import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ beside the generator sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit.programs import FONT, MAGICK, MONTAGE  # noqa: E402
from screen_layouts import SCREENS  # noqa: E402


def _size(path):
    out = subprocess.check_output([MAGICK, path, "-format", "%w %h", "info:"])
    w, h = out.split()
    return int(w), int(h)


def screen(assets, name, out):
    bg, layers = SCREENS[name]
    cmd = [MAGICK, os.path.join(assets, bg), "-resize", "640x1136!"]
    for row in layers:
        fname, x, y, k, rot, flip = row[:6]
        opacity = row[6] if len(row) > 6 else 255
        p = os.path.join(assets, fname)
        w, h = _size(p)
        sw, sh = max(1, round(w * k)), max(1, round(h * k))
        sub = ["(", p, "-filter", "Triangle", "-resize", "%dx%d!" % (sw, sh)]
        if flip:
            sub.append("-flop")
        if rot:
            sub += ["-background", "none", "-rotate", str(rot)]
        if opacity < 255:
            sub += ["-channel", "A", "-evaluate", "multiply", "%.4f" % (opacity / 255.0), "+channel"]
        sub.append(")")
        # -rotate grows the canvas; keep the centre where the game keeps it
        cmd += sub + ["-gravity", "center", "-geometry", "%+d%+d" % (round(x - 320), round((1136 - y) - 568)), "-composite"]
    cmd += ["-gravity", "northwest", out]
    subprocess.check_call(cmd)


def sheet(assets, out, only, columns):
    files = sorted(f for f in os.listdir(assets) if f.lower().endswith((".png", ".jpg")))
    if only:
        files = [f for f in files if any(fnmatch.fnmatch(f, g) for g in only)]
    if not files:
        print("contact_sheet: no images in %s" % assets, file=sys.stderr)
        return 1
    with tempfile.TemporaryDirectory() as tmp:
        tiles = []
        for i, fname in enumerate(files):
            p = os.path.join(assets, fname)
            w, h = _size(p)
            t = os.path.join(tmp, "%04d.png" % i)
            # a checkered ground shows the transparent margin and any stray pixels
            subprocess.check_call([MAGICK, "-size", "180x180", "pattern:checkerboard", "-fill", "#F3F3F3", "-opaque", "white",
                                   "(", p, "-resize", "176x176>", ")", "-gravity", "center", "-composite",
                                   "-set", "label", "%s\n%dx%d" % (fname, w, h), t])
            tiles.append(t)
        font = ["-font", FONT] if os.path.exists(FONT) else []
        subprocess.check_call([MONTAGE] + tiles + font + ["-tile", "%dx" % columns, "-geometry", "+6+6", "-pointsize", "11",
                                                          "-background", "#FFFFFF", out])
    print("contact_sheet: %d images -> %s" % (len(files), out))
    return 0


def main(argv=None):
    p = argparse.ArgumentParser(prog="contact_sheet.py", description=__doc__.split("\n\n")[0])
    here = os.path.dirname(os.path.abspath(__file__))
    build = os.path.normpath(os.path.join(here, "..", "..", "build"))
    guesses = [os.path.join(build, "assets")] + [os.path.join(build, p_, "assets") for p_ in ("dev", "release", "ci")]
    default = next((g for g in guesses if os.path.isdir(g)), guesses[0])
    p.add_argument("--assets", default=default, help="generated assets folder (default: %(default)s)")
    p.add_argument("--out", default=None)
    p.add_argument("--only", action="append", default=[])
    p.add_argument("--columns", type=int, default=8)
    p.add_argument("--screen", choices=sorted(SCREENS))
    try:
        a = p.parse_args(argv)
    except SystemExit as e:
        return 0 if e.code == 0 else 2
    if not os.path.isdir(a.assets):
        print("contact_sheet: no folder %s (build the assets target first)" % a.assets, file=sys.stderr)
        return 1
    try:
        if a.screen:
            out = a.out or "screen-%s.png" % a.screen
            screen(a.assets, a.screen, out)
            print("contact_sheet: %s -> %s" % (a.screen, out))
            return 0
        return sheet(a.assets, a.out or "contact-sheet.png", a.only, max(1, a.columns))
    except subprocess.CalledProcessError as e:
        print("contact_sheet: %s failed with status %d" % (os.path.basename(e.cmd[0]), e.returncode), file=sys.stderr)
        return 1
    except OSError as e:
        print("contact_sheet: %s" % e, file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
