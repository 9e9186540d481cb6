"""Contact sheets of each family and previews of her wearing the items, for
looking at the art (build_images.py --sheets DIR).

A preview puts the images together the way the stations draw them on a
640 x 1136 window: canvas centre at the window point, at the layer's scale.
"""
import os

from artkit import content
from artkit.programs import FONT, MAGICK, MONTAGE, run

# Singles (no number) go together on one sheet per station.
SINGLES = [("makeup-panel", ("Panel_", "Mackup_panel", "Mackup_Side", "Body_", "BG_")),
           ("dressup-panel", ("dress_Panel", "UnSelected", "download", "Face_", "DressUP",
                              "dressup_dress1_Thumb11"))]


def _natural(name):
    import re
    return [int(t) if t.isdigit() else t for t in re.split(r"(\d+)", name)]


def contact_sheet(asset_dir, names, out_path, tile=None):
    files = [os.path.join(asset_dir, n) for n in names]
    cmd = [MONTAGE, "-background", "#9A8C98", "-fill", "#FFFFFF", "-pointsize", "10", "-font", FONT,
           "-label", "%t"]
    cmd += files
    cmd += ["-geometry", (tile or "+4+4"), "-tile", "10x", out_path]
    run(cmd)


# station, background, [(image, window point, scale, rotation)] for a preview
def makeup_layers(choice):
    """choice: family -> item number."""
    y0 = 60
    (bx, by), bs, _ = content.layer("makeup", "body")
    layers = [("Body_Makeup_1.png", (bx, by + y0), bs, 0)]
    # bottom to top, as the station stacks them
    for fam in ("lipstick", "eyeshadow", "eyeliner", "eyeball", "eyelash", "eyebrow", "blush"):
        row = content.family(fam)
        (x, y), s, _ = content.layer("makeup", row["layer"])
        layers.append((content.file_name(row["worn"], choice[fam]), (x, y + y0), s, 0))
    layers.append(("Mackup_SidePanel.png", (92, 713), 1.0, 0))
    return "BG_Makeup.jpg", layers


def _worn(key, n, dress_kind, dress_n):
    """(image, window point, scale, rotation) of item n of a dress-up family."""
    row = content.family(key)
    at, s, r = content.layer("dressup", row["layer"])
    if at is None:  # placed per dress: the tassel
        at = content.tassels(dress_kind)[dress_n - 1]
    return content.file_name(row["worn"], content.wears(row).get(n, n)), at, s, r


def dressup_layers(choice, look):
    """choice: the outfit; look: the make-up worn with it (family -> item number)."""
    dress_type, dress_n = choice["dress"]
    kind = ("saree", "salwar")[dress_type - 1]
    face_at, face_scale, _ = content.layer("dressup", "face")
    layers = [_worn(kind, dress_n, kind, dress_n), ("Face_New_2.png", face_at, face_scale, 0)]
    for fam in ("lipstick", "eyeshadow", "eyeliner", "eyeball", "eyelash", "eyebrow", "blush"):
        row = content.family(fam)
        at, s, r = content.layer("dressup", row["wardrobe_layer"])
        layers.append((content.file_name(row["wardrobe_worn"], look[fam]), at, s, r))
    # bottom to top, as the station stacks them
    for key in ("necklace", "bindi", "hair", "earring", "tika", "latkan", "nosering"):
        if choice.get(key):
            layers.append(_worn(key, choice[key], kind, dress_n))
    layers.append(("Mackup_SidePanel.png", (561, 570), 1.0, 0))
    return "DressUP_BG.jpg", layers


def preview(asset_dir, background, layers, out_path, width=640, height=1136):
    cmd = [MAGICK, os.path.join(asset_dir, background), "-resize", f"{width}x{height}!"]
    for name, (x, y), s, rot in layers:
        path = os.path.join(asset_dir, name)
        if not os.path.exists(path):
            continue
        sub = ["(", path, "-background", "none"]
        if s != 1.0:
            sub += ["-resize", f"{s * 100:.3f}%"]
        if rot:
            sub += ["-rotate", f"{rot:g}"]
        sub += [")"]
        # centre of the scaled canvas at the window point (y up -> image rows)
        ident = run([MAGICK, path, "-format", "%w %h", "info:"]).split()
        w, h = float(ident[0]) * s, float(ident[1]) * s
        if rot:
            import math
            a = math.radians(rot)
            w, h = abs(w * math.cos(a)) + abs(h * math.sin(a)), abs(w * math.sin(a)) + abs(h * math.cos(a))
        gx = int(round(x - w / 2))
        gy = int(round((height - y) - h / 2))
        cmd += sub + ["-geometry", f"{gx:+d}{gy:+d}", "-composite"]
    cmd += [out_path]
    run(cmd)


def _stem(name):
    import re
    return re.sub(r"\d+\.png$", "", name)


def write_all(asset_dir, out_dir, jobs):
    """One sheet per family of ten, one per station for the single images, and previews."""
    os.makedirs(out_dir, exist_ok=True)
    names = sorted((j.name for j in jobs), key=_natural)
    present = [n for n in names if os.path.exists(os.path.join(asset_dir, n))]
    families = {}
    for n in present:
        families.setdefault(_stem(n), []).append(n)
    for stem, members in families.items():
        if len(members) >= 9:
            contact_sheet(asset_dir, members, os.path.join(out_dir, f"sheet-{stem}.png"))
    for title, prefixes in SINGLES:
        sel = [n for n in present if n.startswith(prefixes) and len(families[_stem(n)]) < 9
               and not n.endswith(".jpg")]
        if sel:
            contact_sheet(asset_dir, sel, os.path.join(out_dir, f"sheet-{title}.png"))
    looks = [
        {"eyeball": 1, "lipstick": 8, "eyebrow": 2, "eyeshadow": 5, "eyeliner": 9, "eyelash": 1,
         "blush": 4},
        {"eyeball": 7, "lipstick": 2, "eyebrow": 5, "eyeshadow": 3, "eyeliner": 2, "eyelash": 6,
         "blush": 2},
        {"eyeball": 4, "lipstick": 1, "eyebrow": 9, "eyeshadow": 10, "eyeliner": 8, "eyelash": 10,
         "blush": 9},
    ]
    for i, look in enumerate(looks, 1):
        bg, layers = makeup_layers(look)
        if all(os.path.exists(os.path.join(asset_dir, n)) for n, *_ in layers):
            preview(asset_dir, bg, layers, os.path.join(out_dir, f"preview-makeup-{i}.png"))
    outfits = [
        {"dress": (1, 10), "hair": 1},
        {"dress": (1, 3), "hair": 4, "necklace": 2, "bindi": 1, "earring": 1, "tika": 2,
         "nosering": 1, "latkan": 1},
        {"dress": (2, 5), "hair": 7, "necklace": 5, "bindi": 4, "earring": 5, "tika": 7,
         "nosering": 3, "latkan": 6},
        {"dress": (1, 9), "hair": 9, "necklace": 10, "bindi": 8, "earring": 9, "tika": 5,
         "nosering": 9, "latkan": 2},
        {"dress": (2, 8), "hair": 3, "necklace": 7, "bindi": 6, "earring": 2, "tika": 9,
         "nosering": 5, "latkan": 10},
    ]
    for i, outfit in enumerate(outfits, 1):
        bg, layers = dressup_layers(outfit, looks[(i - 1) % len(looks)])
        preview(asset_dir, bg, layers, os.path.join(out_dir, f"preview-dressup-{i}.png"))
