#!/usr/bin/env python3
"""Builds every image of the make-up and dress-up stations into --out.

Run from assets/ (CMake does):  python3 tools/build_stations.py --out <dir>
Exit status: 0 all written, 1 a drawing or a tool failed, 2 bad usage.
"""
import argparse
import importlib
import json
import os
import sys
import time

# No byte-code files beside the sources (artkit belongs to the images family).
sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

try:
    from artkit import jobs as runner  # noqa: E402
    from artkit import render  # noqa: E402
    from stations import catalogue  # noqa: E402
except ImportError as exc:  # artkit (the shared drawing kit) or a module is missing
    print(f"build_stations.py: cannot load the generators: {exc}", file=sys.stderr)
    sys.exit(1)

MANIFEST = os.path.join(HERE, "..", "manifest", "images-stations.txt")
GEOMETRY_FILE = "stations-geometry.json"
# The stations' images have always been finished this way; their bytes depend on it.
STATION_PNG = dict(bleed=render.DILATE_BLEED, packer=render.OPTIPNG_PACKER)


def parse_args(argv):
    p = argparse.ArgumentParser(
        prog="build_stations.py",
        description="Draw the make-up and dress-up station images (SVG -> PNG/JPEG).")
    p.add_argument("--out", required=True, help="folder that receives the images")
    p.add_argument("--jobs", type=int, default=0,
                   help="worker processes (default: number of CPUs)")
    p.add_argument("--zoom", type=float, default=1.0,
                   help="render every image at this multiple of its size (2 for high-density screens)")
    p.add_argument("--only", default="",
                   help="comma-separated name prefixes; build only the matching images")
    p.add_argument("--sheets", default="",
                   help="also write one contact sheet per family into this folder")
    p.add_argument("--verbose", action="store_true", help="list every image as it is written")
    return p.parse_args(argv)


def read_manifest(path):
    """Returns (all names, names drawn by the images family)."""
    names, shared = [], set()
    section_shared = False
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line:
                continue
            if line.startswith("#"):
                section_shared = "images family" in line
                continue
            names.append(line)
            if section_shared:
                shared.add(line)
    return names, shared


def run_job(job, out_dir, zoom):
    mod = importlib.import_module("stations." + job["module"])
    doc = getattr(mod, job["func"])(*job.get("args", ()))
    out = os.path.join(out_dir, job["name"])
    if job["name"].endswith(".jpg"):
        render.svg_to_jpeg(doc, out, zoom=zoom)
    else:
        render.svg_to_png(doc, out, zoom=zoom, colours=job.get("colours", 0), **STATION_PNG)
    return job["name"]


def main(argv):
    try:
        args = parse_args(argv)
    except SystemExit as exc:
        return 0 if exc.code == 0 else 2
    if args.zoom <= 0 or args.zoom > 4:
        print("build_stations.py: --zoom must be in (0, 4]", file=sys.stderr)
        return 2
    started = time.monotonic()
    try:
        names, shared = read_manifest(MANIFEST)
    except OSError as exc:
        print(f"build_stations.py: cannot read manifest: {exc}", file=sys.stderr)
        return 1
    all_jobs = catalogue.all_jobs()
    made = {j["name"] for j in all_jobs}
    wanted = set(names) - shared
    missing = sorted(wanted - made)
    extra = sorted(made - wanted)
    if (missing and not args.only) or extra:
        for n in (missing if not args.only else []):
            print(f"build_stations.py: no drawing for manifest name {n}", file=sys.stderr)
        for n in extra:
            print(f"build_stations.py: drawing {n} is not in the manifest", file=sys.stderr)
        return 1
    todo = all_jobs
    if args.only:
        prefixes = tuple(p for p in args.only.split(",") if p)
        todo = [j for j in all_jobs if j["name"].startswith(prefixes)]
    os.makedirs(args.out, exist_ok=True)
    # Largest first, so the pool does not end on one long straggler.
    todo = sorted(todo, key=lambda j: -j.get("cost", 1))
    failures = runner.run([(j["name"], run_job, dict(job=j, out_dir=args.out, zoom=args.zoom)) for j in todo],
                          workers=args.jobs or None, verbose=args.verbose)
    geometry_path = os.path.join(os.path.dirname(os.path.abspath(args.out)), GEOMETRY_FILE)
    with open(geometry_path, "w", encoding="utf-8") as f:
        json.dump(catalogue.geometry_record(), f, indent=1, sort_keys=True)
        f.write("\n")
    if args.sheets and not failures:
        from stations import sheets
        sheets.write_all(args.out, args.sheets, all_jobs)
    total = sum(os.path.getsize(os.path.join(args.out, j["name"])) for j in todo
                if os.path.exists(os.path.join(args.out, j["name"])))
    print(f"build_stations.py: {len(todo) - len(failures)} images, {total / 1e6:.2f} MB, "
          f"{time.monotonic() - started:.1f} s, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
