#!/usr/bin/env python3
"""Writes the game's C++ name tables (content/Catalogue.h) from the content catalogue.

Usage: catalogue_header.py --out FILE [--catalogue FILE]

The build runs it whenever assets/catalogue.json changes, so the stations' families, item
counts, file stems and layer places are named in the catalogue alone. The file is rewritten
only when its text changes, so an unrelated edit of the catalogue rebuilds nothing.
Exit status: 0 written (or already up to date), 1 the catalogue is unreadable or incomplete
or the file cannot be written, 2 bad usage.
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from artkit import content  # noqa: E402

PROLOGUE = """\
// The game's content as the catalogue names it (assets/catalogue.json): each station's item
// families in category order, their item counts, file stems and icons, and where the stations
// draw the layers the art is cut for. Made by assets/tools/catalogue_header.py at build time:
// change the catalogue, not this file.
#pragma once

#include <array>

namespace content {

// An item family: item n (1 to items) is worn as wornPattern and shown as thumbPattern with
// its "%d" replaced by n.
struct Family {
  const char* key;
  const char* wornPattern;
  const char* thumbPattern;
  const char* icon;  // the category's button or icon
  int items;
};

// A spa family of variants (the masks): its panel thumbnail, the brush on the panel and in
// the hand, and the coat on her face, variant 1 first.
struct SpaFamily {
  const char* key;
  const char* thumbPattern;
  const char* brushPattern;
  const char* inHandPattern;
  const char* wornPattern;
  int items;
};

// Item `item` of category `category` wears item `wornItem`'s image.
struct WornSwap {
  int category;
  int item;
  int wornItem;
};

// Where a station draws a layer: the design point its figure rule is given (before the
// station's own shift), the scale (times scaleMin, double as the sprite rows hold it) and the
// clockwise turn in degrees.
struct LayerPlace {
  float x;
  float y;
  double scale;
  float rotation;
};

struct Point {
  float x;
  float y;
};

// A make-up family as the wardrobe's figure wears it: the same items, drawn for her face
// there as wornPattern (item n for "%d"), on the wardrobe's layer at `place`; a layer that
// shutsWithEyes shows the eyes-shut image (nothing) while her lids are closed.
struct WardrobeMakeUp {
  const Family* family;
  const char* wornPattern;
  LayerPlace place;
  bool shutsWithEyes;
};

"""

EPILOGUE = "}  // namespace content\n"


def camel(key):
    return "".join(part[:1].upper() + part[1:] for part in key.split("_"))


def quoted(text):
    if text is None:
        return "nullptr"
    if any(ch in text for ch in '"\\\n') or not text.isprintable():
        raise content.CatalogueError("file name %r cannot be written into C++" % text)
    return '"%s"' % text


def number(v, suffix="f"):
    """A float literal of the value: 0.9 as 0.9f, 395.0 as 395.0f; suffix "" for a double."""
    text = "%.17g" % float(v)
    if float("%g" % float(v)) == float(v):
        text = "%g" % float(v)  # the short form where it is exact: 0.9, not 0.90000000000000002
    if not any(ch in text for ch in ".en"):
        text += ".0"
    return text + suffix


def pattern(stem):
    return quoted(stem + "%d.png")


def names(stem, row):
    return ", ".join(quoted(content.file_name(stem, n)) for n in content.numbers(row))


def station_block(station, title):
    rows = content.families(station)
    out = ["// %s: %d families, category 1 first." % (title, len(rows)), "namespace %s {" % station]
    for row in rows:
        out.append("inline constexpr Family k%s{%s, %s, %s, %s, %d};" % (
            camel(row["family"]), quoted(row["family"]), pattern(row["worn"]), pattern(row["thumb"]),
            quoted(row.get("icon")), content.items(row)))
    out.append("inline constexpr std::array<const Family*, %d> kFamilies{%s};" % (
        len(rows), ", ".join("&k%s" % camel(r["family"]) for r in rows)))
    swaps = [(i, item, shown) for i, row in enumerate(rows, 1) for item, shown in sorted(content.wears(row).items())]
    out.append("inline constexpr std::array<WornSwap, %d> kWornSwaps{{%s}};" % (
        len(swaps), ", ".join("{%d, %d, %d}" % s for s in swaps)))
    return out + layer_places(station)


def wardrobe_makeup_block():
    """The make-up the wardrobe's figure wears; after the wardrobe's layer places it names."""
    rows = content.wardrobe_families()
    return ["inline constexpr const char* kEyesShutImage = %s;" % quoted(content.data().get("wardrobe_eyes_shut", "")),
            "inline constexpr std::array<WardrobeMakeUp, %d> kWornMakeUp{{%s}};" % (
                len(rows), ", ".join("{&makeup::k%s, %s, k%sLayer, %s}" % (
                    camel(r["family"]), pattern(r["wardrobe_worn"]), camel(r["wardrobe_layer"]),
                    "true" if r.get("wardrobe_shut") else "false") for r in rows))]


def tassel_block():
    tassels = content.data().get("tassels", {})
    out = []
    for kind in ("saree", "salwar"):
        points = tassels.get(kind, [])
        out.append("inline constexpr std::array<Point, %d> k%sTassels{{%s}};" % (
            len(points), camel(kind), ", ".join("{%s, %s}" % (number(x), number(y)) for x, y in points)))
    return out


def layer_places(station):
    out = []
    for name, row in content.data().get("layers", {}).get(station, {}).items():
        if "at" not in row:  # placed per dress (the tassel): its scale alone
            out.append("inline constexpr double k%sScale = %s;" % (camel(name), number(row["scale"], "")))
            continue
        out.append("inline constexpr LayerPlace k%sLayer{%s, %s, %s, %s};" % (
            camel(name), number(row["at"][0]), number(row["at"][1]), number(row["scale"], ""),
            number(row.get("rotation", 0))))
    return out


def spa_block():
    out = ["// The spa: its families of variants and the places of the layers cut from her.", "namespace spa {"]
    out += layer_places("spa")
    for row in content.families("spa"):
        k = camel(row["family"])
        for field in ("brush", "in_hand"):
            if not isinstance(row.get(field), str):
                raise content.CatalogueError("spa family %s needs a %r file stem" % (row["family"], field))
        out.append("inline constexpr SpaFamily k%s{%s, %s, %s, %s, %s, %d};" % (
            k, quoted(row["family"]), pattern(row["thumb"]), pattern(row["brush"]), pattern(row["in_hand"]),
            pattern(row["worn"]), content.items(row)))
        for field, suffix in (("thumb", "Thumbs"), ("brush", "Brushes"), ("in_hand", "InHand"), ("worn", "Worn")):
            out.append("inline constexpr std::array<const char*, %d> k%s%s{%s};" % (
                content.items(row), k, suffix, names(row[field], row)))
    out.append("}  // namespace spa")
    return out


def header_text():
    lines = ["// Items of every station family but where a family says otherwise.",
             "inline constexpr int kItemsPerFamily = %d;" % content.data()["items"], ""]
    lines += station_block("makeup", "The make-up table") + ["}  // namespace makeup", ""]
    dressup = station_block("dressup", "The wardrobe")
    lines += dressup + wardrobe_makeup_block() + tassel_block() + ["}  // namespace dressup", ""]
    lines += spa_block() + [""]
    return PROLOGUE + "\n".join(lines) + "\n" + EPILOGUE


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path)


def main(argv):
    p = argparse.ArgumentParser(prog="catalogue_header.py", description=__doc__.split("\n\n")[0])
    p.add_argument("--out", required=True, help="the header to write (content/Catalogue.h)")
    p.add_argument("--catalogue", default=content.DEFAULT_PATH, help="the catalogue (default: assets/catalogue.json)")
    try:
        args = p.parse_args(argv)
    except SystemExit as e:
        return 0 if e.code == 0 else 2
    content.use(args.catalogue)
    try:
        text = header_text()
    except (content.CatalogueError, KeyError, TypeError, IndexError, ValueError) as e:
        print("catalogue_header.py: %s: %s" % (args.catalogue, e), file=sys.stderr)
        return 1
    try:
        write_if_changed(args.out, text)
    except OSError as e:
        print("catalogue_header.py: cannot write %s: %s" % (args.out, e.strerror), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
