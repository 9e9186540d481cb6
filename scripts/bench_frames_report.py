"""Prints what the frames of a --frame-times file cost: median, p95, p99, the worst frames
with their screens, each screen's arrival (its first frames) and the worst frame against the
goal of twice the median; given the frame of the download's tap, also the download's frames
against the goal of 1.5 times the median.

Usage: bench_frames_report.py LABEL FILE.csv [DOWNLOAD_TAP_FRAME]
"""
import csv
import sys

WORST_SHOWN = 8
GOAL_RATIO = 2.0
# An arrival's set-up runs in its first frame; what it left undone would show in the next few.
ARRIVAL_FRAMES = 5
DOWNLOAD_GOAL_RATIO = 1.5
# The tap's frame, the one that reads the picture back, and one more for a late read.
DOWNLOAD_FRAMES = 3


def percentile(sorted_values, fraction):
    """Nearest-rank percentile of an ascending list."""
    if not sorted_values:
        return 0.0
    rank = max(1, int(round(fraction * len(sorted_values) + 0.5)))
    return sorted_values[min(rank, len(sorted_values)) - 1]


def load(path):
    with open(path, encoding="utf-8") as f:
        return [
            {
                "frame": int(r["frame"]),
                "scene": r["scene"],
                "step": float(r["step_ms"]),
                "draw": float(r["draw_ms"]),
                "present": float(r["present_ms"]),
                "total": float(r["total_ms"]),
            }
            for r in csv.DictReader(f)
        ]


def report(label, rows):
    # The first picture of a launch waits for the window and the driver: not a frame of play.
    played = [r for r in rows if r["frame"] > 0]
    totals = sorted(r["total"] for r in played)
    median = percentile(totals, 0.5)
    print(f"{label}: {len(played)} frames")
    print(
        f"  median {median:7.2f} ms   p95 {percentile(totals, 0.95):7.2f} ms   "
        f"p99 {percentile(totals, 0.99):7.2f} ms   worst {totals[-1] if totals else 0:7.2f} ms"
    )
    for r in sorted(played, key=lambda r: r["total"], reverse=True)[:WORST_SHOWN]:
        print(
            f"    frame {r['frame']:5d} {r['scene']:<14} {r['total']:8.2f} ms "
            f"(step {r['step']:.2f}, draw {r['draw']:.2f}, present {r['present']:.2f})"
        )
    for r, worst in arrivals(played):
        ratio = worst["total"] / median if median > 0 else 0.0
        verdict = "met" if ratio <= GOAL_RATIO else "MISSED"
        print(
            f"  arrival {r['scene']:<14} frame {r['frame']:5d}: {r['total']:7.2f} ms (step {r['step']:.2f}); "
            f"worst of its first {ARRIVAL_FRAMES} {worst['total']:7.2f} ms, {ratio:5.2f}x the median: {verdict}"
        )
    if median > 0 and totals:
        ratio = totals[-1] / median
        verdict = "met" if ratio <= GOAL_RATIO else "MISSED"
        print(f"  worst / median {ratio:7.2f}x (goal <= {GOAL_RATIO:.0f}x): {verdict}")


def arrivals(rows):
    """Each screen's first frame, with the worst of its first ARRIVAL_FRAMES frames."""
    found = []
    for i, r in enumerate(rows):
        if i > 0 and r["scene"] != rows[i - 1]["scene"]:
            first = [f for f in rows[i:i + ARRIVAL_FRAMES] if f["scene"] == r["scene"]]
            found.append((r, max(first, key=lambda f: f["total"])))
    return found


def report_download(rows, tap_frame):
    played = [r for r in rows if r["frame"] > 0]
    median = percentile(sorted(r["total"] for r in played), 0.5)
    frames = [r for r in played if tap_frame <= r["frame"] < tap_frame + DOWNLOAD_FRAMES]
    if not frames or median <= 0:
        print(f"  download: no frames from {tap_frame} on")
        return
    shown = ", ".join(f"{r['frame']} {r['total']:.2f} ms (draw {r['draw']:.2f})" for r in frames)
    ratio = max(r["total"] for r in frames) / median
    verdict = "met" if ratio <= DOWNLOAD_GOAL_RATIO else "MISSED"
    print(f"  download frames: {shown}")
    print(f"  download / median {ratio:7.2f}x (goal <= {DOWNLOAD_GOAL_RATIO:.1f}x): {verdict}")


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    rows = load(sys.argv[2])
    report(sys.argv[1], rows)
    if len(sys.argv) == 4 and int(sys.argv[3]) > 0:
        report_download(rows, int(sys.argv[3]))


if __name__ == "__main__":
    main()
