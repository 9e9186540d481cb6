#!/usr/bin/env bash
# Plays the whole game and the make-up/wardrobe round trips with --frame-times, in a window
# (under Xvfb when there is no display) and headless, and prints the frame and memory figures.
set -euo pipefail

usage() {
  cat <<'USAGE'
Usage: scripts/bench_frames.sh [--build DIR] [--renderer opengl|software] [--trips N]

Runs BUILD/desktop/makeover (default build/release, already built with its assets):
  - the whole-game script in a window, with --frame-times, and prints median, p95, p99 and
    the worst frames with their screens and each screen's arrival, against the goal of
    twice the median, and the download's frames (the tap's, the read-back's) against the
    goal of 1.5 times the median;
  - the same headless;
  - N round trips (default 100) between the make-up and the wardrobe, headless and in a
    window, and the resident memory in the make-up on each return;
  - the memory at the whole game's end against BUILD/bench/plain_screen_holder, a plain SDL
    program holding the images of that screen, plus the next screen's pictures the game holds
    decoded ahead at that frame (the frame times' ahead_mb), which the plain program has no
    next screen to need.
A window needs a display; without one the runs go through xvfb-run (Debian's xvfb).
Exit code: 0 printed, 1 a run failed, 2 bad usage.
USAGE
}

build=build/release
renderer=opengl
trips=100
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help) usage; exit 0 ;;
    --build) [ $# -ge 2 ] || { echo "bench_frames.sh: --build needs a value" >&2; exit 2; }; build="$2"; shift 2 ;;
    --renderer) [ $# -ge 2 ] || { echo "bench_frames.sh: --renderer needs a value" >&2; exit 2; }; renderer="$2"; shift 2 ;;
    --trips) [ $# -ge 2 ] || { echo "bench_frames.sh: --trips needs a value" >&2; exit 2; }; trips="$2"; shift 2 ;;
    *) echo "bench_frames.sh: unknown option '$1'" >&2; usage >&2; exit 2 ;;
  esac
done
case "$renderer" in opengl|software) ;; *) echo "bench_frames.sh: renderer must be opengl or software" >&2; exit 2 ;; esac
case "$trips" in ''|*[!0-9]*) echo "bench_frames.sh: --trips must be a whole number" >&2; exit 2 ;; esac

cd "$(dirname "$0")/.."
[ -d "$build" ] || { echo "bench_frames.sh: no build folder '$build'" >&2; exit 1; }
build=$(cd "$build" && pwd)  # the runs play in folders of their own
player="$build/desktop/makeover"
[ -x "$player" ] || { echo "bench_frames.sh: no player at $player; build the release preset first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The script's own shots draw and decode what a player's frames never would: left out, but
# for one dump at the end that names the last screen's images. A window run has no end of its
# own: the script ends it.
# A dump right after the download's tap names its frame (the same step in every run).
{ grep -vE '^(shot|dump) ' tests/data/scripts/whole-game.script | sed -E 's/^(tap 55 955( .*)?)$/\1\ndump download-tap.json/'
  printf 'wait 0.5\ndump whole-game-end.json\nquit\n'; } > "$work/whole-game.script"
python3 scripts/bench_round_trips.py "$trips" > "$work/round-trips.script"

windowed() {
  local args=(--assets "$build/assets" --window 640x1136 "$@")
  if [ -n "${DISPLAY:-}" ]; then
    SDL_RENDER_DRIVER="$renderer" SDL_AUDIODRIVER=dummy "$player" "${args[@]}"
  else
    command -v xvfb-run >/dev/null || { echo "bench_frames.sh: no display and no xvfb-run (scripts/setup.sh installs it)" >&2; return 1; }
    SDL_RENDER_DRIVER="$renderer" SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1200x24" "$player" "${args[@]}"
  fi
}
headless() { "$player" --headless --assets "$build/assets" "$@"; }
windowed_plain() {
  local holder="$build/bench/plain_screen_holder"
  [ -x "$holder" ] || { echo "bench_frames.sh: no $holder; build the release preset's plain_screen_holder" >&2; return 1; }
  if [ -n "${DISPLAY:-}" ]; then
    SDL_RENDER_DRIVER="$renderer" "$holder" "$build/assets" "$@"
  else
    SDL_RENDER_DRIVER="$renderer" xvfb-run -a -s "-screen 0 1280x1200x24" "$holder" "$build/assets" "$@"
  fi
}

play() {  # play MODE SCRIPT NAME
  local mode=$1 script=$2 name=$3
  mkdir -p "$work/$name"
  (cd "$work/$name" && "$mode" --data-dir "$work/$name/data" --script "$script" --frame-times "$work/$name.csv") \
    > "$work/$name.log" 2>&1 || { echo "bench_frames.sh: the $name run failed:" >&2; tail -5 "$work/$name.log" >&2; return 1; }
}

play windowed "$work/whole-game.script" window-game
play headless "$work/whole-game.script" headless-game
play headless "$work/round-trips.script" headless-trips
play windowed "$work/round-trips.script" window-trips

tap=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["time"]["frames"])' \
  "$work/headless-game/download-tap.json" 2>/dev/null || echo 0)
python3 scripts/bench_frames_report.py "whole game in a window ($renderer)" "$work/window-game.csv" "$tap"
python3 scripts/bench_frames_report.py "whole game headless" "$work/headless-game.csv"
# The yardstick: a plain SDL program in the same kind of window holding the images the game's
# last screen shows (read from the run's final dump).
images=$(python3 scripts/bench_screen_images.py "$work/window-game/whole-game-end.json")
# shellcheck disable=SC2086  # one word per image name
plain=$(windowed_plain $images | awk '/^resident_mb/ {print $2}')
python3 scripts/bench_memory_report.py \
  --game "whole game in a window ($renderer)" "$work/window-game.csv" --plain "${plain:-0}" \
  --game "whole game headless" "$work/headless-game.csv" \
  --trips "$trips round trips in a window ($renderer)" "$work/window-trips.csv" \
  --trips "$trips round trips headless" "$work/headless-trips.csv"
