"""Writes a player script: the title menu, the spa's next button, then N round trips between
the make-up and the wardrobe, each screen shown long enough for its slide-in, then quit.

Usage: bench_round_trips.py N
"""
import sys


def main():
    if len(sys.argv) != 2 or not sys.argv[1].isdigit():
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    lines = [
        "wait 4.6",
        "tap 491 396     # play",
        "wait 1.5",
        "tap 585 1075    # the spa's next: the make-up",
        "wait 1.5",
    ]
    for _ in range(int(sys.argv[1])):
        lines += [
            "tap 585 1075    # the wardrobe",
            "wait 1.2",
            "tap 55 875      # its settings menu, where the back button is",
            "wait 1.2",
            "tap 55 775      # back to the make-up",
            "wait 1.2",
        ]
    lines += ["quit"]
    print("\n".join(lines))


if __name__ == "__main__":
    main()
