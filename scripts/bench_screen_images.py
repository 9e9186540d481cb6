"""Prints the image files the sprites of a player dump show, one set, space-separated: what a
plain program would hold to show the same screen.

Usage: bench_screen_images.py DUMP.json
"""
import json
import sys


def images(node, found):
    if isinstance(node, dict):
        if isinstance(node.get("image"), str) and node["image"]:
            found.add(node["image"])
        for child in node.get("children", []):
            images(child, found)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    with open(sys.argv[1], encoding="utf-8") as f:
        tree = json.load(f)["tree"]
    found = set()
    images(tree, found)
    print(" ".join(sorted(found)))


if __name__ == "__main__":
    main()
