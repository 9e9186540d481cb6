#!/usr/bin/env python3
"""Prints benchmark figures as ratios against their plain-SDL baselines, with the goals."""
import sys

from bench_results import load_runs, milliseconds

# (figure, baseline, goal as "ratio at most", what the baseline does: the same work as the
# engine's timed frame, no more and no less)
PAIRS = [
    *[(f"BM_EngineSprites/{n}", f"BM_PlainSdlSprites/{n}", 1.10,
       f"{n} turned, scaled, half-transparent quads by SDL_RenderGeometry on the same software renderer")
      for n in (100, 1000, 1024, 1025, 5000, 10000)],
    ("BM_EngineTextureLoad", "BM_PlainSdlTextureLoad", 1.20,
     "the file read into memory, decoded as PNG from there (no format detection), made a texture"),
    ("BM_LaunchToSplashFrame", "BM_LaunchToSplashFrame_PlainSdl", 1.30,
     "a window-sized renderer made, the splash's two images loaded and drawn once"),
    ("BM_MenuToSpaFrame", "BM_MenuToSpaFrame_PlainSdlDecode", 1.20,
     "decodes and draws exactly the images the spa's first picture draws (its hidden sprites cost nothing)"),
    ("BM_TenEmittersOf500", "BM_TenEmittersOf500_PlainGeometry", 1.20,
     "the same 5,000 particle quads moved and drawn by SDL_RenderGeometry"),
    ("BM_SnapshotSave", "BM_SnapshotSave_PlainLibpng", 1.10,
     "read back, libpng at the engine's settings (Paeth rows, fastest run-length deflate), "
     "temporary file flushed and renamed"),
    ("BM_SnapshotTapFrame", "BM_SnapshotTapFrame_NormalFrame", 2.00,
     "a normal frame of the same scene (the tap's frame may cost at most twice one)"),
    ("BM_MakeUpMashWorstFrame/manual_time", "BM_MakeUpMashWorstFrame_PlainSdl/manual_time", 1.20,
     "the mash's recorded frames replayed, opaque backgrounds unblended and not cleared under, as the engine draws"),
]

# Where the engine's time goes beyond the baseline's, printed when a goal is missed.
EXTRA_WORK = {
    "BM_EngineTextureLoad": "beyond the decode the engine checks that the file is regular and within its bound, reads its header and checks every critical PNG chunk's checksum (its opacity comes from the decoded format: no pixel is scanned)",
    "BM_SnapshotSave": "the engine writes on a worker thread: most of its wall time is the disk's flush, as the plain one's",
}


def main() -> int:
    if len(sys.argv) != 2 or sys.argv[1] in ("-h", "--help"):
        print("Usage: bench_report.py BENCHMARK_JSON", file=sys.stderr)
        return 2
    runs = load_runs(sys.argv[1])

    def ms(name):
        return milliseconds(runs[name])

    for figure, baseline, goal, does in PAIRS:
        if figure in runs and baseline in runs:
            ratio = ms(figure) / ms(baseline)
            verdict = "meets" if ratio <= goal else "misses"
            print(f"{figure:36s} {ms(figure):9.3f} ms vs {ms(baseline):9.3f} ms plain: "
                  f"{ratio:5.2f}x ({verdict} goal <= {goal:.2f}x)")
            print(f"{'':36s} plain: {does}")
            if verdict == "misses" and figure in EXTRA_WORK:
                print(f"{'':36s} missed: {EXTRA_WORK[figure]}")
    name = "BM_HeadlessTenSecondsOfFrontScreens"
    if name in runs:
        speed = 10_000.0 / ms(name)
        verdict = "meets" if speed >= 200 else "misses"
        print(f"{'headless splash + menu':36s} {speed:9.0f}x real time ({verdict} goal >= 200x)")
    handled = {"BM_HeadlessTenSecondsOfFrontScreens"} | make_up_figures(runs, ms)
    for name in sorted(runs):
        if not any(name in pair[:2] for pair in PAIRS) and name not in handled:
            print(f"{name:36s} {ms(name):9.3f} ms")
    return 0


def make_up_figures(runs, ms):
    """The make-up session's speed and what an hour of mashing leaves; the names it printed."""
    printed = set()
    name = "BM_MakeUpScriptedSession"
    if name in runs:
        speed = runs[name]["simulated_seconds"] * 1000.0 / ms(name)
        verdict = "meets" if speed >= 300 else "misses"
        print(f"{'headless make-up session':36s} {speed:9.0f}x real time ({verdict} goal >= 300x)")
        printed.add(name)
    for name, b in runs.items():
        if name.startswith("BM_MakeUpMashHour"):
            growth = b["rss_after_hour_MB"] - b["rss_after_minute_MB"]
            same = b["nodes_after_hour"] == b["nodes_after_minute"]
            verdict = "meets" if same and growth <= 1.0 else "misses"
            print(f"{'make-up mashed for an hour':36s} nodes {b['nodes_after_minute']:.0f} -> "
                  f"{b['nodes_after_hour']:.0f}, memory {growth:+.2f} MB "
                  f"({verdict} goal: same nodes, <= 1 MB)")
            printed.add(name)
    return printed


if __name__ == "__main__":
    sys.exit(main())
