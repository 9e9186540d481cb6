#!/usr/bin/env python3
"""Prints the spa's figures from a benchmark JSON file: its busiest frame against plain SDL,
the scripted playthrough's speed, and whether anything grew over an hour or 1,000 stages."""
import sys

from bench_results import load_runs, milliseconds


def main() -> int:
    if len(sys.argv) != 2 or sys.argv[1] in ("-h", "--help"):
        print("Usage: bench_spa_report.py BENCHMARK_JSON", file=sys.stderr)
        return 2
    runs = load_runs(sys.argv[1], drop_arguments=True)
    ms = milliseconds

    frame, plain = runs.get("BM_SpaBusiestFrame"), runs.get("BM_SpaBusiestFrame_PlainSdl")
    if frame and plain:
        ratio = ms(frame) / ms(plain)
        print(f"{'spa busiest frame (step + draw)':36s} {ms(frame):9.3f} ms vs {ms(plain):9.3f} ms plain: "
              f"{ratio:5.2f}x ({'meets' if ratio <= 1.10 else 'misses'} goal <= 1.10x)")
    play = runs.get("BM_SpaScriptedPlaythrough")
    if play:
        speed = play["simulated_seconds"] * 1000.0 / ms(play)
        print(f"{'spa scripted playthrough':36s} {speed:9.0f}x real time "
              f"({'meets' if speed >= 300 else 'misses'} goal >= 300x)")
    for name, late in (("BM_SpaHourWithAToolHeld", "hour"), ("BM_SpaThousandStageChanges", "after_1000")):
        b = runs.get(name)
        if not b:
            continue
        grew = b[f"nodes_{late}"] != b["nodes_minute"] or b[f"rss_{late}_MB"] - b["rss_minute_MB"] > 1.0
        print(f"{name[3:]:36s} nodes {b['nodes_minute']:.0f} -> {b[f'nodes_{late}']:.0f}, "
              f"RSS {b['rss_minute_MB']:.1f} -> {b[f'rss_{late}_MB']:.1f} MB "
              f"({'misses' if grew else 'meets'} goal: nothing grows)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
