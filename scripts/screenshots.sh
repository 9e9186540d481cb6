#!/usr/bin/env bash
# Screenshots of each screen the game can reach, at the 640 x 1136 design size, made by a
# scripted headless run of the player. Also refreshes the README's picture.
set -euo pipefail

if [ "${1:-}" = "-h" ] || [ "${1:-}" = "--help" ]; then
  cat <<'USAGE'
Usage: scripts/screenshots.sh [OUT_DIR]

Builds the release preset (player and assets), plays a short scripted session headless
(splash, menu, then through the spa, the make-up and the dress-up by their next-station
buttons) and saves splash.png, menu.png, spa.png, makeup.png and dressup.png into OUT_DIR
(default build/release/screenshots), with contact-sheet.png (every generated image on a
labelled tile), then docs/screenshot.png (menu, spa, make-up and dress-up side by side) for
the README.
JOBS=N in the environment builds with N jobs (default: every core).
Exit code: 0 done, 1 a step failed, 2 bad usage.
USAGE
  exit 0
fi
[ $# -le 1 ] || { echo "screenshots.sh: too many arguments" >&2; exit 2; }

cd "$(dirname "$0")/.."
out="${1:-build/release/screenshots}"
mkdir -p "$out" docs
source scripts/lib/jobs.sh
jobs=$(build_jobs) || exit 2
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target makeover assets
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# The next-station button sits at the same place on the spa and on the make-up.
cat > "$data/session.script" <<SCRIPT
wait 2
shot $out/splash.png
wait 5
shot $out/menu.png
tap 491 396
wait 2
shot $out/spa.png
tap 585 1075
wait 2
shot $out/makeup.png
tap 585 1075
wait 2
shot $out/dressup.png
SCRIPT
build/release/desktop/makeover --headless --assets build/release/assets --data-dir "$data" \
  --script "$data/session.script"
/usr/bin/python3 assets/tools/contact_sheet.py --assets build/release/assets --out "$out/contact-sheet.png"
convert "$out/menu.png" "$out/spa.png" "$out/makeup.png" "$out/dressup.png" +append -resize 50% -strip \
  docs/screenshot.png
optipng -quiet -o2 docs/screenshot.png
echo "screenshots in $out; README picture in docs/screenshot.png"
