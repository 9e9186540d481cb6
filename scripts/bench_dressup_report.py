#!/usr/bin/env python3
"""Prints the dress-up's figures: the jewel's flight against plain SDL, the download tap's frame,
the whole game's speed."""
import sys

from bench_results import load_runs, milliseconds


def main() -> int:
    if len(sys.argv) != 2 or sys.argv[1] in ("-h", "--help"):
        print("Usage: bench_dressup_report.py BENCHMARK_JSON", file=sys.stderr)
        return 2
    runs = load_runs(sys.argv[1])

    def ms(name):
        return milliseconds(runs[name])

    flight, plain = "BM_DressUpJewelleryFlight", "BM_DressUpJewelleryFlight_PlainSdl"
    if flight in runs and plain in runs:
        ratio = ms(flight) / ms(plain)
        verdict = "meets" if ratio <= 1.20 else "misses"
        print(f"{'dress-up jewel flight, 3 bursts':36s} {ms(flight) / 30:9.3f} ms a frame vs "
              f"{ms(plain) / 30:9.3f} ms plain: {ratio:5.2f}x ({verdict} goal <= 1.20x)")
    tap, frame = "BM_DressUpDownloadTapFrame", "BM_DressUpPlainFrame"
    if tap in runs and frame in runs:
        ratio = ms(tap) / ms(frame)
        verdict = "meets" if ratio <= 2.0 else "misses"
        print(f"{'dress-up download tap frame':36s} {ms(tap):9.3f} ms vs {ms(frame):9.3f} ms a plain frame: "
              f"{ratio:5.2f}x ({verdict} goal <= 2.00x)")
    game = "BM_DressUpWholeGameScript"
    if game in runs:
        seconds = runs[game].get("simulated_seconds", 0)
        speed = seconds * 1000.0 / ms(game)
        verdict = "meets" if speed >= 300 else "misses"
        print(f"{'whole game by script, headless':36s} {speed:9.0f}x real time ({verdict} goal >= 300x)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
