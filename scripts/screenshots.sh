#!/usr/bin/env bash
# Screenshots of each screen the game can reach, at the 640 x 1136 design size, made by a
# scripted headless run of the player. Also refreshes the README's picture.
set -euo pipefail

if [ "${1:-}" = "-h" ] || [ "${1:-}" = "--help" ]; then
  cat <<'USAGE'
Usage: scripts/screenshots.sh [OUT_DIR]

Builds the release preset (player and assets), plays a short scripted session headless and
saves splash.png, menu.png and spa.png into OUT_DIR (default build/release/screenshots),
with contact-sheet.png (every generated image on a labelled tile) and previews of the
make-up and dress-up stations composed from their own layouts (preview-makeup.png,
preview-dressup.png: every control at its place, until the stations themselves can be
played), then docs/screenshot.png (splash, menu and spa side by side) for the README.
Exit code: 0 done, 1 a step failed, 2 bad usage.
USAGE
  exit 0
fi
[ $# -le 1 ] || { echo "screenshots.sh: too many arguments" >&2; exit 2; }

cd "$(dirname "$0")/.."
out="${1:-build/release/screenshots}"
mkdir -p "$out" docs
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target makeover assets
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cat > "$data/session.script" <<SCRIPT
wait 2
shot $out/splash.png
wait 5
shot $out/menu.png
tap 491 396
wait 2
shot $out/spa.png
SCRIPT
build/release/desktop/makeover --headless --assets build/release/assets --data-dir "$data" \
  --script "$data/session.script"
/usr/bin/python3 assets/tools/contact_sheet.py --assets build/release/assets --out "$out/contact-sheet.png"
for station in makeup dressup; do
  /usr/bin/python3 assets/tools/contact_sheet.py --assets build/release/assets --screen "$station" \
    --out "$out/preview-$station.png"
done
convert "$out/splash.png" "$out/menu.png" "$out/spa.png" +append -resize 50% -strip docs/screenshot.png
optipng -quiet -o2 docs/screenshot.png
echo "screenshots in $out; README picture in docs/screenshot.png"
