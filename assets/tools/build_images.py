#!/usr/bin/env python3
"""Render every image of the game into an output folder: front screens, frame, spa, stations.

Usage: build_images.py --out DIR [--only GLOB] [--density N] [--jobs N] [--index FILE] [-v]

Every image is one row (artkit.images): assets/images/{front,frame,spa}.py and
tools/stations/catalogue.py each list IMAGES; the stations' item families come from the
content catalogue (assets/catalogue.json). All are drawn with the toolkit in
assets/tools/artkit. --index writes the list of every image and its group, the image
manifest the tests read. Exit status: 0 ok, 1 a source, the catalogue or a render failed,
2 bad usage.
"""
import argparse
import fnmatch
import importlib
import json
import os
import sys
import time

# no __pycache__ in the source tree: the build globs these folders for its inputs
sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ASSETS, "images"))

from artkit import content, images, jobs  # noqa: E402

# group -> the module that lists its IMAGES
GROUPS = {"front": "front", "frame": "frame", "spa": "spa", "stations": "stations.catalogue"}
# The figure's places on the stations, for the alignment tests, beside the output folder.
GEOMETRY_FILE = "stations-geometry.json"


def collect():
    """[(group, row)] of every image, each file named once."""
    out = []
    seen = {}
    for g, module in GROUPS.items():
        mod = importlib.import_module(module)
        rows = mod.all_jobs() if g == "stations" else mod.IMAGES
        for row in rows:
            if row.name in seen:
                raise ValueError("%s is drawn twice (%s and %s)" % (row.name, seen[row.name], g))
            seen[row.name] = g
            out.append((g, row))
    return out


def render_one(row, out_dir, density):
    images.write(row, os.path.join(out_dir, row.name), density)


def write_index(items, path):
    """The image manifest: every image the game's art makes, with the group that draws it."""
    tmp = path + ".tmp"
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(tmp, "w", encoding="utf-8") as f:
        f.write("# Every image the generator draws (tools/build_images.py), and its group. Made at build time\n")
        f.write("# from the image rows and the content catalogue (assets/catalogue.json); do not edit.\n")
        f.write("# name  group\n")
        for g, row in items:
            f.write("%s %s\n" % (row.name, g))
    os.replace(tmp, path)


def write_geometry(out_dir):
    from stations import catalogue
    path = os.path.join(os.path.dirname(os.path.abspath(out_dir)), GEOMETRY_FILE)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(catalogue.geometry_record(), f, indent=1, sort_keys=True)
        f.write("\n")


def alignment_rows():
    """Probe points for the alignment check: (image, place, scale, design point, expect, why).

    Each says: with the image drawn at `place` and `scale`, the pixel over `design point`
    must be opaque (a feature is there) or clear (a hole lets the face through)."""
    from artkit import character as ch
    import spa
    import front
    rows = []
    for side, who in (("l", "her left eye (viewer's left)"), ("r", "the other eye")):
        e = ch.point("iris_" + side, "spa")
        rows.append(("Open_Eye.png", spa.FIGURE_PLACE, 1, e, "opaque", "open eye over " + who))
        rows.append(("Close_eye.png", spa.FIGURE_PLACE, 1, e, "opaque", "closed lid over " + who))
        rows.append(("Charecters_Spa.png", spa.FIGURE_PLACE, 1, e, "opaque", "face under " + who))
        for m in ("Spa_Char_Mask1.png", "Spa_Char_Mask2.png", "Spa_Char_Mask3.png", "Soap_Mask.png"):
            rows.append((m, spa.FACE_PLACE, 1, e, "clear", "eye hole over " + who))
            rows.append((m, spa.FACE_PLACE, 1, ch.point("cheek_" + side, "spa"), "opaque", "coat on the cheek"))
        rows.append(("Charecter_open_eye.png", front.MENU_PLACE, 1, ch.point("iris_" + side, "menu"), "opaque", "menu: " + who))
        rows.append(("Charecter_close_eye.png", front.MENU_PLACE, 1, ch.point("iris_" + side, "menu"), "opaque", "menu: " + who))
    # both eye pads rest alike against their eyes: just under each eye, a pad (pad A's 5 degree
    # turn moves this point by under a pixel)
    for name, place, side in (("Spa_Right_eyeUse2.png", spa.PAD_A_PLACE, "l"),
                              ("Spa_Right_eyeUse.png", spa.PAD_B_PLACE, "r")):
        ex, ey = ch.point("eye_" + side, "spa")
        rows.append((name, place, 2.5, (ex, ey - 28), "opaque", "pad just under the eye"))
    # mud never lies in the eye sockets, where it would read as a bruise
    for seed, name in enumerate(("SpaMask_Dirt.png", "SpaMask_Dirt1.png", "SpaMask_Dirt2.png", "SpaMask_Dirt3.png")):
        for side in "lr":
            ex, ey = ch.point("eye_" + side, "spa")
            for dx, dy in ((0, 45), (0, -40), (-70, 0), (70, 0)):
                rows.append((name, spa.FACE_PLACE, 1, (ex + dx, ey + dy), "clear", "dirt clear of the eye socket"))
    for i, place in enumerate(spa.CUCUMBER_PLACES):
        rows.append(("Spa_use_cucumber1.png", place, 2.5, ch.point("eye_" + "lr"[i], "spa"), "opaque", "slice covers the eye"))
    # every pimple, marker and water drop the spa puts on her lies on her face
    for x, y in ((290, 681), (343, 591), (196, 476), (222, 360), (393, 452), (461, 376), (451, 609), (459, 526),
                 (417, 476), (323, 677), (379, 585), (170, 520), (381, 492), (260, 358), (389, 315), (485, 445),
                 (333, 512)):
        rows.append(("Charecters_Spa.png", spa.FIGURE_PLACE, 1, (x, y), "opaque", "face under a spa point"))
        hole = spa.in_hole(ch.from_design((x, y), spa.POSE))
        rows.append(("Spa_Char_Mask1.png", spa.FACE_PLACE, 1, (x, y), "clear" if hole else "opaque",
                     "mask hole at a spa point" if hole else "mask over a spa point"))
    return rows


def write_manifest(items, out_dir, stream):
    import struct
    items = [(g, row.name) for g, row in items if row.finish == images.SCREEN]
    stream.write("# Images drawn by tools/build_images.py (front screens, frame, spa), with their pixel size.\n")
    stream.write("# Regenerate with: python3 tools/build_images.py --out DIR --manifest > manifest/images-front-spa.txt\n")
    stream.write("# name  width  height\n")
    for _, name in items:
        with open(os.path.join(out_dir, name), "rb") as fh:
            head = fh.read(32)
        if name.endswith(".png"):
            w, h = struct.unpack(">II", head[16:24])
        else:
            w, h = _jpeg_size(os.path.join(out_dir, name))
        stream.write("%-28s %5d %5d\n" % (name, w, h))
    stream.write("#\n# Alignment: '@ image x y scale px py opaque|clear': drawn at design point (x, y) and scale,\n")
    stream.write("# the image's pixel over design point (px, py) is opaque or clear.\n")
    for img, place, k, pt, expect, why in alignment_rows():
        stream.write("@ %-24s %4d %4d %4s %7.1f %7.1f %-6s # %s\n" % (img, place[0], place[1], k, pt[0], pt[1], expect, why))


def _jpeg_size(path):
    import struct
    with open(path, "rb") as fh:
        data = fh.read()
    i = 2
    while i < len(data):
        marker, ln = data[i + 1], struct.unpack(">H", data[i + 2:i + 4])[0]
        if marker in (0xC0, 0xC1, 0xC2):
            h, w = struct.unpack(">HH", data[i + 5:i + 9])
            return w, h
        i += 2 + ln
    raise ValueError("no frame header in " + path)


def parse(argv):
    p = argparse.ArgumentParser(prog="build_images.py", description=__doc__.split("\n\n")[0])
    p.add_argument("--out", help="output folder (created if missing)")
    p.add_argument("--only", action="append", default=[], metavar="GLOB",
                   help="render only matching file names (repeat, or separate globs with commas)")
    p.add_argument("--density", type=float, default=1.0, help="pixel density, e.g. 2 for high-density screens")
    p.add_argument("--jobs", type=int, default=0, help="worker processes (default: one per core)")
    p.add_argument("--list", action="store_true", help="print the file names and exit")
    p.add_argument("--catalogue", default=content.DEFAULT_PATH, metavar="FILE",
                   help="the content catalogue (default: assets/catalogue.json)")
    p.add_argument("--index", metavar="FILE", help="write the image manifest (every image and its group) to FILE")
    p.add_argument("--manifest", action="store_true",
                   help="after building, print the front, frame and spa manifest (names, sizes, alignment probes) "
                        "to stdout")
    p.add_argument("--sheets", metavar="DIR", help="also write contact sheets of the stations' families into DIR")
    p.add_argument("-v", "--verbose", action="store_true")
    return p.parse_args(argv)


def main(argv=None):
    try:
        args = parse(argv if argv is not None else sys.argv[1:])
    except SystemExit as e:
        return 0 if e.code == 0 else 2
    if args.density <= 0 or args.density > 4:
        print("build_images: --density must be in (0, 4]", file=sys.stderr)
        return 2
    content.use(args.catalogue)
    try:
        items = collect()
    except content.CatalogueError as e:
        print("build_images: %s" % e, file=sys.stderr)
        return 1
    except Exception as e:  # a broken source module is a build failure, not a usage error
        print("build_images: cannot load image sources: %s" % e, file=sys.stderr)
        return 1
    if args.index:
        try:
            write_index(items, args.index)
        except OSError as e:
            print("build_images: cannot write the index %s: %s" % (args.index, e.strerror), file=sys.stderr)
            return 1
    globs = [g for arg in args.only for g in arg.split(",") if g]
    if globs:
        items = [it for it in items if any(fnmatch.fnmatch(it[1].name, g) for g in globs)]
        if not items:
            print("build_images: no image matches %s" % ", ".join(globs), file=sys.stderr)
            return 2
    if args.list:
        for _, row in items:
            print(row.name)
        return 0
    if not args.out:
        if args.index and not globs:
            return 0
        print("build_images: --out DIR is required (see --help)", file=sys.stderr)
        return 2
    if any(g == "stations" for g, _ in items):
        from stations import catalogue
        try:
            catalogue.check_looks()
        except content.CatalogueError as e:
            print("build_images: %s" % e, file=sys.stderr)
            return 1
    try:
        os.makedirs(args.out, exist_ok=True)
    except OSError as e:
        print("build_images: cannot create the output folder %s: %s" % (args.out, e.strerror), file=sys.stderr)
        return 1
    t0 = time.monotonic()
    # Largest first, so the pool does not end on one long straggler.
    todo = sorted(items, key=lambda it: -it[1].cost)
    job_list = [(row.name, render_one, dict(row=row, out_dir=args.out, density=args.density)) for _, row in todo]
    failures = jobs.run(job_list, workers=args.jobs or None, verbose=args.verbose)
    secs = time.monotonic() - t0
    if any(g == "stations" for g, _ in items):
        write_geometry(args.out)
    if failures:
        print("build_images: %d of %d images failed" % (len(failures), len(items)), file=sys.stderr)
        return 1
    if args.sheets:
        from stations import sheets
        sheets.write_all(args.out, args.sheets, [row for g, row in items if g == "stations"])
    if args.manifest:
        write_manifest(items, args.out, sys.stdout)
    print("build_images: %d images in %.1fs -> %s" % (len(items), secs, args.out), file=sys.stderr if args.manifest else sys.stdout)
    return 0


if __name__ == "__main__":
    sys.exit(main())
