#!/usr/bin/env python3
"""Contact sheet of the generated images, and previews of screens built from them.

Usage:
  contact_sheet.py [--assets DIR] [--out FILE] [--only GLOB] [--columns N]
  contact_sheet.py --screen {loading,menu,spa,spa-stage2,spa-stage6,spa-layers} [--assets DIR] [--out FILE]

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

MAGICK = "/usr/bin/convert" if os.path.exists("/usr/bin/convert") else "convert"
MONTAGE = "/usr/bin/montage" if os.path.exists("/usr/bin/montage") else "montage"
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"   # fonts-dejavu-core

# (file, design x, design y, scale, rotation, flip) ; y offsets already applied (spa adds 60)
SCREENS = {
    "loading": ("BG_Loading.jpg", [("Title.png", 320, 568, 1, 0, False)]),
    "menu": ("bg_Spalsh.png", [
        ("Charecter.png", 180, 432, 1, 0, False), ("Charecter_open_eye.png", 180, 432, 1, 0, False),
        ("Title.png", 316, 955, 1, 0, False),
        ("Star_2.png", 321, 859, 1, 0, False), ("Star_2.png", 557, 945, 0.8, 0, False), ("Star_2.png", 274, 909, 0.6, 0, False),
        ("BT_Play.png", 491, 396, 1, 0, False), ("BT_moregame.png", 493, 218, 1, 0, False)]),
    "spa": ("Spa_BG.jpg", [
        ("Charecters_Spa.png", 320, 584, 1, 0, False), ("Open_Eye.png", 320, 584, 1, 0, False),
        ("SpaMask_Dirt.png", 353, 582, 1, 0, False), ("SpaMask_Dirt3.png", 353, 582, 1, 0, False),
        ("Spa_pimpal1.png", 290, 741, 1.8, 0, False), ("Spa_pimpal2.png", 343, 651, 1.8, 0, False),
        ("Spa_pimpal3.png", 196, 536, 1.8, 0, False), ("Spa_pimpal1.png", 222, 420, 1.8, 0, False),
        ("Spa_pimpal1.png", 393, 512, 1.8, 0, False), ("Spa_pimpal3.png", 461, 436, 1.8, 0, False),
        ("R_eye_Hair_1.png", 198, 731, 1.5, 0, False), ("R_eye_Hair_2.png", 232, 731, 1.5, 0, False),
        ("R_eye_Hair_3.png", 236, 707, 1.5, 0, False), ("R_eye_Hair_4.png", 266, 710, 1.5, 0, False),
        ("R_eye_Hair_1.png", 268, 713, 1.5, 0, False), ("R_eye_Hair_2.png", 499, 707, 1.5, 0, False),
        ("R_eye_Hair_3.png", 399, 699, 1.5, 0, False), ("R_eye_Hair_1.png", 437, 699, 1.5, 0, True),
        ("R_eye_Hair_2.png", 473, 713, 1.5, 0, False), ("R_eye_Hair_3.png", 447, 711, 1.5, 0, False),
        ("Penel.png", 320, 120, 1, 0, False), ("AddPannel.png", 320, 50, 1, 0, False),
        ("Soap_Thumb1.png", 165, 190, 1, 0, False), ("Shower_Thumb.png", 323, 235, 1, 0, False),
        ("Spa_Towel_Thumb.png", 490, 185, 1, 0, False),
        ("BT_Back.png", 45, 215, 1, 0, False), ("BT_Prive.png", 595, 215, 1, 0, False),
        ("Next_Bt.png", 585, 1075, 1, 0, False), ("bt_Setting.png", 55, 1075, 1, 0, False)]),
    "spa-stage2": ("Spa_BG.jpg", [
        ("Charecters_Spa.png", 320, 584, 1, 0, False), ("Close_eye.png", 320, 584, 1, 0, False),
        ("Spa_Char_Mask2.png", 353, 582, 1, 0, False), ("SpaMask_Dirt1.png", 353, 582, 1, 0, False),
        ("Penel.png", 320, 120, 1, 0, False), ("AddPannel.png", 320, 50, 1, 0, False),
        ("Spa_Panel_Mask2.png", 165, 210, 1, 0, False), ("Spa_Panel_Brush2.png", 210, 240, 1, 0, False),
        ("Shower_Thumb.png", 323, 235, 1, 0, False), ("Spa_Towel_Thumb.png", 490, 185, 1, 0, False),
        ("BT_Back.png", 45, 215, 1, 0, False), ("BT_Prive.png", 595, 215, 1, 0, False),
        ("Spa_UseBrush2.png", 420, 470, 1, 0, False), ("ShowerPipe.png", 202, 340, 1, 0, False),
        ("ShowerUse.png", 200, 690, 1, 0, False)]),
    "spa-stage6": ("Spa_BG.jpg", [
        ("Charecters_Spa.png", 320, 584, 1, 0, False), ("Close_eye.png", 320, 584, 1, 0, False),
        ("Spa_use_cucumber1.png", 228, 618, 2.5, 0, False), ("Spa_use_cucumber1.png", 443, 586, 2.5, 0, False),
        ("Penel.png", 320, 120, 1, 0, False), ("AddPannel.png", 320, 50, 1, 0, False),
        ("Spa_Plate_EyeDut.png", 175, 180, 1, 0, False), ("Spa_Panel_cucumber.png", 145, 188, 1.5, 0, False),
        ("Spa_SteamerThumb.png", 333, 222, 1, 0, False), ("Spa_Towel_Thumb.png", 490, 185, 1, 0, False),
        ("BT_Back.png", 45, 215, 1, 0, False), ("BT_Prive.png", 595, 215, 1, 0, False),
        ("Spa_SteamerUse.png", 470, 330, 1, 0, False), ("Spa_Towel_Use.png", 560, 650, 1, 0, False),
        ("Spa_Twizzer_use1.png", 300, 760, 1, 0, False), ("Pimple_Use.png", 330, 380, 1, 20, False)]),
    "spa-layers": ("Spa_BG.jpg", [
        ("Charecters_Spa.png", 320, 584, 1, 0, False), ("Close_eye.png", 320, 584, 1, 0, False),
        ("Spa_Char_Mask1.png", 353, 582, 1, 0, False),
        ("Spa_Right_eyeUse2.png", 222, 602, 2.5, -5, False), ("Spa_Right_eyeUse.png", 449, 556, 2.5, 0, False),
        ("HV_sprywater.png", 323, 737, 1.8, 0, False), ("HV_sprywater.png", 379, 645, 1.8, 0, False),
        ("HV_sprywater.png", 170, 580, 1.8, 0, False), ("HV_sprywater.png", 381, 552, 1.8, 0, False),
        ("HV_sprywater.png", 260, 418, 1.8, 0, False), ("HV_sprywater.png", 389, 375, 1.8, 0, False),
        ("HV_sprywater.png", 485, 505, 1.8, 0, False), ("HV_sprywater.png", 333, 572, 1.8, 0, False),
        ("Circle.png", 290, 741, 1, 0, False),
        ("Penel.png", 320, 120, 1, 0, False), ("AddPannel.png", 320, 50, 1, 0, False),
        ("Spa_Plate_EyeDut.png", 175, 180, 1, 0, False), ("Spa_panel_Left_eye.png", 154, 186, 1, 0, False),
        ("Spa_panel_Left_eye.png", 202, 192, 1, 45, True), ("Spa_Twizzer_Thumb.png", 343, 180, 1, 0, False),
        ("Pimpl_Thumb.png", 485, 180, 1, 20, False),
        ("SoapUse.png", 420, 330, 1, 0, False), ("Clock.png", 90, 428, 1, 0, False), ("Clock_Kato.png", 90, 418, 1, 0, False),
        ("bt_like.png", 55, 775, 1, 0, False), ("bt_music_on.png", 55, 875, 1, 0, False),
        ("Next_Bt.png", 55, 975, 1, 0, True), ("bt_Setting.png", 55, 1075, 1, 0, False), ("Next_Bt.png", 585, 1075, 1, 0, False)]),
}


def _size(path):
    out = subprocess.check_output([MAGICK, path, "-format", "%w %h", "info:"])
    w, h = out.split()
    return int(w), int(h)


def screen(assets, name, out):
    bg, layers = SCREENS[name]
    cmd = [MAGICK, os.path.join(assets, bg), "-resize", "640x1136!"]
    for fname, x, y, k, rot, flip in layers:
        p = os.path.join(assets, fname)
        w, h = _size(p)
        sw, sh = max(1, round(w * k)), max(1, round(h * k))
        sub = ["(", p, "-filter", "Triangle", "-resize", "%dx%d!" % (sw, sh)]
        if flip:
            sub.append("-flop")
        if rot:
            sub += ["-background", "none", "-rotate", str(rot)]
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
