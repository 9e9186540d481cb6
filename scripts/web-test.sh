#!/usr/bin/env bash
# The web page's tests: builds the page (scripts/web.sh --build), installs the pinned npm
# packages of web/tests, and runs the browser tests in Debian's headless chromium against the
# desktop player of a desktop build (its dumps and pictures are what the page must give).
set -euo pipefail

usage() {
  cat <<'USAGE'
Usage: scripts/web-test.sh [--desktop BUILD_DIR] [--help]

Builds the web page and runs web/tests/ in headless chromium with node's test runner.
The page's whole-game run is compared with the desktop player of BUILD_DIR
(default build/ci; its desktop/makeover and assets must be built).
Exit code: 0 all passed, 1 a step or a test failed, 2 bad usage.
USAGE
}

desktop="build/ci"
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help) usage; exit 0 ;;
    --desktop) [ $# -ge 2 ] || { usage >&2; exit 2; }; desktop="$2"; shift 2 ;;
    *) echo "web-test.sh: unknown option '$1'" >&2; usage >&2; exit 2 ;;
  esac
done

cd "$(dirname "$0")/.."
player="$desktop/desktop/makeover"
[ -x "$player" ] || { echo "web-test.sh: no desktop player at $player (build it first, e.g. scripts/test.sh)" >&2; exit 1; }
[ -d "$desktop/assets" ] || { echo "web-test.sh: no assets in $desktop/assets" >&2; exit 1; }

# The desktop build's game files: the same files, and no second generation of them.
bash scripts/web.sh --build --assets "$desktop/assets"
(cd web/tests && npm ci --no-audit --no-fund --loglevel=error)
# One file after the other: two headless browsers at once would starve each other on two cores.
for suite in page viewport packages; do
  MAKEOVER_PLAYER="$PWD/$player" MAKEOVER_ASSETS="$PWD/$desktop/assets" node --test "web/tests/$suite.test.mjs"
done
