#!/usr/bin/env python3
"""The web page's data packages: one per screen a player meets, in the order a player meets
them, each holding the game files its screen opens first. The page fetches the first with the
program and each later one in the background, and a screen waits for its package (and the
ones before it) before it is built.

Usage:
  page_packages.py plan --assets DIR --image-index FILE --catalogue FILE --splash FILE --out PLAN
                        [--stamp FILE] [--depfile FILE]
  page_packages.py pack --plan PLAN --package NAME --packager FILE --out DIR [--depfile FILE]
  page_packages.py list --plan PLAN --pages DIR --out FILE

plan: which file goes in which package, from the image manifest (every image and the group
that draws it), the content catalogue (which of the stations' images are the wardrobe's) and
the splash's own list; every other game file (sounds, particle files and their textures, small
and shared by every screen) comes with the title menu. Written only when it changes, so an
unchanged plan repacks nothing; --stamp is touched every time, for the build to know it ran.
pack: one package, makeover-NAME.data and its loader makeover-NAME.js, with emscripten's
file packager. list: makeover-packages.json, what the page fetches and what a screen waits for.
--depfile writes what the output was made from, so the build repacks a package when one of its
files changes. Exit status: 0 done, 1 a missing or unreadable input, 2 bad usage.
"""
import argparse
import json
import os
import re
import subprocess
import sys

# (package, the screens that wait for it): the order a player meets them.
PACKAGES = [
    ("splash", ["LoadingScreen"]),
    ("menu", ["MainMenu"]),
    ("spa", ["Spa"]),
    ("makeup", ["MakeUp"]),
    ("wardrobe", ["DressUP"]),
]
# The image manifest's group -> the package of the first screen that draws it. The stations'
# group is the make-up's, but for the images the wardrobe's families name.
GROUP_PACKAGES = {"front": "menu", "frame": "menu", "spa": "spa", "stations": "makeup"}
# Where a file the manifest does not draw goes, or one of a group not known here: with the
# menu, before every station.
EARLY_PACKAGE = "menu"
WARDROBE = "wardrobe"


class InputError(Exception):
    pass


def read_lines(path):
    try:
        with open(path, encoding="utf-8") as f:
            return [line.strip() for line in f if line.strip() and not line.lstrip().startswith("#")]
    except OSError as e:
        raise InputError("cannot read %s: %s" % (path, e.strerror))


def read_json(path):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except OSError as e:
        raise InputError("cannot read %s: %s" % (path, e.strerror))
    except ValueError as e:
        raise InputError("%s is not JSON: %s" % (path, e))


def image_groups(index_path):
    groups = {}
    for line in read_lines(index_path):
        fields = line.split()
        if len(fields) != 2:
            raise InputError("%s: a line is not 'name group': %r" % (index_path, line))
        groups[fields[0]] = fields[1]
    return groups


def wardrobe_names(catalogue):
    """A test for the file names the wardrobe owns: item n of its families' worn and thumbnail
    stems (whatever the family's count, so a spare tile is the wardrobe's too) and of the stems
    the make-up families are worn with there (wardrobe_worn), each category's icon, and the
    catalogue's own wardrobe files (wardrobe_... keys naming a file)."""
    families = catalogue.get("dressup", [])
    stems = [f[key] for f in families for key in ("worn", "thumb") if key in f]
    stems += [f["wardrobe_worn"] for f in catalogue.get("makeup", []) if "wardrobe_worn" in f]
    icons = {f["icon"] for f in families if "icon" in f}
    icons |= {v for k, v in catalogue.items() if k.startswith("wardrobe_") and isinstance(v, str)}
    items = re.compile("(%s)[0-9]+\\.png$" % "|".join(re.escape(s) for s in stems)) if stems else None
    return lambda name: name in icons or bool(items and items.match(name))


def game_files(assets):
    try:
        return sorted(n for n in os.listdir(assets) if os.path.isfile(os.path.join(assets, n)) and not n.startswith("."))
    except OSError as e:
        raise InputError("cannot list the game files in %s: %s" % (assets, e.strerror))


def plan(assets, index_path, catalogue_path, splash_path):
    files = game_files(assets)
    present = set(files)
    groups = image_groups(index_path)
    missing = sorted(n for n in groups if n not in present)
    if missing:
        raise InputError("the image manifest %s names %d image(s) %s does not hold (%s%s): generate the game files again"
                         % (index_path, len(missing), assets, ", ".join(missing[:5]), ", ..." if len(missing) > 5 else ""))
    splash = read_lines(splash_path)
    absent = [n for n in splash if n not in present]
    if absent:
        raise InputError("%s names %s, not in %s" % (splash_path, ", ".join(absent), assets))
    in_wardrobe = wardrobe_names(read_json(catalogue_path))
    unknown = sorted({g for g in groups.values() if g not in GROUP_PACKAGES})
    if unknown:
        print("page_packages: images of the group(s) %s go with the %s" % (", ".join(unknown), EARLY_PACKAGE))

    def package_of(name):
        if name in splash:
            return "splash"
        group = groups.get(name)
        if group is None:
            return EARLY_PACKAGE
        package = GROUP_PACKAGES.get(group, EARLY_PACKAGE)
        return WARDROBE if package == "makeup" and in_wardrobe(name) else package

    contents = {name: [] for name, _ in PACKAGES}
    for name in files:
        contents[package_of(name)].append(name)
    return {
        "assets": os.path.abspath(assets),
        "packages": [{"name": name, "screens": screens, "files": contents[name]} for name, screens in PACKAGES],
    }


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path)


def write_depfile(path, target, inputs):
    def escaped(p):
        return p.replace("\\", "\\\\").replace(" ", "\\ ").replace("#", "\\#").replace("$", "$$")
    lines = [escaped(os.path.abspath(target)) + ":"] + [" " + escaped(os.path.abspath(p)) for p in inputs]
    write_if_changed(path, " \\\n".join(lines) + "\n")


def data_name(package):
    return "makeover-%s.data" % package


def loader_name(package):
    return "makeover-%s.js" % package


def find_package(the_plan, name):
    for p in the_plan["packages"]:
        if p["name"] == name:
            return p
    raise InputError("no package '%s' in the plan (%s)" % (name, ", ".join(p["name"] for p in the_plan["packages"])))


def pack(the_plan, name, packager, out):
    package = find_package(the_plan, name)
    assets = the_plan["assets"]
    data = os.path.join(out, data_name(name))
    args = [sys.executable, packager, data, "--no-node", "--js-output=" + os.path.join(out, loader_name(name))]
    if package["files"]:
        args += ["--preload"] + ["%s@/assets/%s" % (os.path.join(assets, f), f) for f in package["files"]]
    os.makedirs(out, exist_ok=True)
    # Its reminders to link with a file system (the page's link does) would drown the build's lines.
    run = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if run.returncode != 0:
        sys.stderr.write(run.stdout)
        raise InputError("the file packager could not pack the %s package" % name)
    return data, [os.path.join(assets, f) for f in package["files"]]


def listing(the_plan, pages):
    out = []
    for p in the_plan["packages"]:
        data = os.path.join(pages, data_name(p["name"]))
        try:
            size = os.path.getsize(data)
        except OSError as e:
            raise InputError("cannot read %s: %s" % (data, e.strerror))
        out.append({"name": p["name"], "data": data_name(p["name"]), "loader": loader_name(p["name"]), "bytes": size,
                    "screens": p["screens"], "files": p["files"]})
    return {"packages": out}


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    verbs = parser.add_subparsers(dest="verb", required=True)
    p = verbs.add_parser("plan", help="which file goes in which package")
    p.add_argument("--assets", required=True)
    p.add_argument("--image-index", required=True)
    p.add_argument("--catalogue", required=True)
    p.add_argument("--splash", required=True)
    p.add_argument("--out", required=True)
    p.add_argument("--stamp")
    p.add_argument("--depfile")
    k = verbs.add_parser("pack", help="one package and its loader")
    k.add_argument("--plan", required=True)
    k.add_argument("--package", required=True)
    k.add_argument("--packager", required=True)
    k.add_argument("--out", required=True)
    k.add_argument("--depfile")
    li = verbs.add_parser("list", help="the page's list of packages")
    li.add_argument("--plan", required=True)
    li.add_argument("--pages", required=True)
    li.add_argument("--out", required=True)
    args = parser.parse_args(argv)
    try:
        if args.verb == "plan":
            the_plan = plan(args.assets, args.image_index, args.catalogue, args.splash)
            write_if_changed(args.out, json.dumps(the_plan, indent=1) + "\n")
            if args.stamp:
                with open(args.stamp, "a", encoding="utf-8"):
                    pass
                os.utime(args.stamp, None)
            if args.depfile:
                # The folder itself: a file added or taken away changes the plan.
                write_depfile(args.depfile, args.stamp or args.out, [args.image_index, args.assets])
        elif args.verb == "pack":
            data, inputs = pack(read_json(args.plan), args.package, args.packager, args.out)
            if args.depfile:
                write_depfile(args.depfile, data, inputs)
        else:
            write_if_changed(args.out, json.dumps(listing(read_json(args.plan), args.pages), indent=1) + "\n")
    except InputError as e:
        print("page_packages: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
