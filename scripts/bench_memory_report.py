"""Prints the resident memory figures from --frame-times files (their rss_mb column):
the make-up's first visit against its visit after a trip to the wardrobe and back (goal:
within 5 MB), the growth over many round trips (goal: none), and the whole game's end in a
window against a plain SDL program holding that screen's decoded images (goal: 1.1x), plus the
next screen's pictures the engine holds decoded ahead at that frame (its ahead_mb column): a
player's next arrival needs them, and the plain program has no next screen.

Usage: bench_memory_report.py --game LABEL FILE.csv [--plain MB] ... --trips LABEL FILE.csv ...
"""
import csv
import sys

TRIP_GOAL_MB = 5.0
PLAIN_GOAL_RATIO = 1.1
# Growth under this over the round trips is the allocator's rounding, not a leak.
GROWTH_NOISE_MB = 1.0


def visits(path, scene):
    """The resident megabytes at the last frame of each stretch of frames on `scene`."""
    ends = []
    previous = None
    with open(path, encoding="utf-8") as f:
        for row in csv.DictReader(f):
            if row["scene"] == scene:
                if previous != scene:
                    ends.append(0.0)
                ends[-1] = float(row["rss_mb"])
            previous = row["scene"]
    return ends


def last_row(path):
    """The resident and decoded-ahead megabytes at the last frame."""
    rss, ahead = 0.0, 0.0
    with open(path, encoding="utf-8") as f:
        for row in csv.DictReader(f):
            rss = float(row["rss_mb"])
            ahead = float(row.get("ahead_mb") or 0.0)
    return rss, ahead


def verdict(ok):
    return "met" if ok else "MISSED"


def game(label, path, plain):
    makeup = visits(path, "MakeUp")
    if len(makeup) >= 2:
        delta = makeup[1] - makeup[0]
        print(
            f"{label}: make-up first visit {makeup[0]:6.1f} MB, after the wardrobe and back {makeup[1]:6.1f} MB "
            f"({delta:+.1f} MB, goal within {TRIP_GOAL_MB:.0f} MB): {verdict(abs(delta) <= TRIP_GOAL_MB)}"
        )
    end, ahead = last_row(path)
    if plain:
        fair = plain + ahead
        ratio = end / fair
        print(
            f"{label}: at the end {end:6.1f} MB; a plain SDL program holding that screen's images {plain:6.1f} MB "
            f"+ the next screen's pictures the engine holds decoded ahead {ahead:4.1f} MB = {fair:6.1f} MB "
            f"({ratio:.2f}x, goal <= {PLAIN_GOAL_RATIO}x): {verdict(ratio <= PLAIN_GOAL_RATIO)}"
        )
    else:
        print(f"{label}: at the end {end:6.1f} MB (of it {ahead:.1f} MB decoded ahead)")


def trips(label, path):
    makeup = visits(path, "MakeUp")
    if len(makeup) < 3:
        print(f"{label}: too few make-up visits ({len(makeup)}) to judge")
        return
    growth = makeup[-1] - makeup[1]
    print(
        f"{label}: make-up first visit {makeup[0]:6.1f} MB, after 1 trip {makeup[1]:6.1f} MB, "
        f"after {len(makeup) - 1} trips {makeup[-1]:6.1f} MB (growth {growth:+.1f} MB, goal none): "
        f"{verdict(growth <= GROWTH_NOISE_MB and makeup[1] - makeup[0] <= TRIP_GOAL_MB)}"
    )


def main():
    args = sys.argv[1:]
    if not args or args[0] in ("-h", "--help"):
        print(__doc__)
        sys.exit(0 if args else 2)
    i = 0
    while i < len(args):
        kind = args[i]
        if kind not in ("--game", "--trips") or i + 2 >= len(args) + (0 if kind else 1):
            print(__doc__, file=sys.stderr)
            sys.exit(2)
        label, path = args[i + 1], args[i + 2]
        i += 3
        if kind == "--trips":
            trips(label, path)
            continue
        plain = None
        if i + 1 < len(args) and args[i] == "--plain":
            plain = float(args[i + 1])
            i += 2
        game(label, path, plain)


if __name__ == "__main__":
    main()
