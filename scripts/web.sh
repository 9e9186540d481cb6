#!/usr/bin/env bash
# The game as a web page: installs Debian's emscripten, builds the libraries from Debian's
# source packages (cached, see scripts/web-libs.sh), builds the page into build/web/page/ and
# serves it on this machine.
set -euo pipefail

usage() {
  cat <<'USAGE'
Usage: scripts/web.sh [--build] [--port N] [--assets DIR] [--help]

Builds the game as a web page into build/web/page/ (index.html, makeover.js,
makeover.wasm, and the game files in one package per screen a player meets:
makeover-splash, -menu, -spa, -makeup and -wardrobe, each a .data with its .js
loader, listed in makeover-packages.json) and serves that folder on
http://127.0.0.1:8080/.
The first build installs Debian's emscripten and binaryen and builds SDL2,
SDL2_image, SDL2_mixer, zlib, libpng, libjpeg, pugixml and nlohmann-json with emcc
from Debian's source packages (a few minutes); later builds reuse them from
$MAKEOVER_WEB_CACHE (default ~/.cache/makeover-web).

  --build    build only, do not serve
  --port N   serve on port N instead of 8080
  --assets DIR  use the game files another build generated (e.g. build/ci/assets)
             instead of generating them for the page
  --help     show this

JOBS=N in the environment builds with N jobs (default: every core).

Exit code: 0 done (or the server was stopped), 1 a step failed, 2 bad usage.
USAGE
}

serve=1
port=8080
assets=""
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help) usage; exit 0 ;;
    --build) serve=0; shift ;;
    --port)
      [ $# -ge 2 ] || { echo "web.sh: --port needs a number" >&2; usage >&2; exit 2; }
      [[ "$2" =~ ^[0-9]+$ ]] && [ "$2" -ge 1 ] && [ "$2" -le 65535 ] || {
        echo "web.sh: --port '$2' is not a port number (1-65535)" >&2; exit 2; }
      port="$2"; shift 2 ;;
    --assets)
      [ $# -ge 2 ] || { echo "web.sh: --assets needs a folder" >&2; usage >&2; exit 2; }
      [ -d "$2" ] || { echo "web.sh: --assets '$2' is not a folder" >&2; exit 2; }
      assets=$(cd "$2" && pwd); shift 2 ;;
    *) echo "web.sh: unknown option '$1'" >&2; usage >&2; exit 2 ;;
  esac
done

cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/web-setup.sh

prefixes=$(bash scripts/web-libs.sh | tail -1)
export MAKEOVER_WEB_PREFIXES="$prefixes"
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
source scripts/lib/jobs.sh
jobs=$(build_jobs) || exit 2
# A cached configuration may name library folders of an older build.
if [ -f build/web/CMakeCache.txt ] && ! grep -qF "CMAKE_PREFIX_PATH:UNINITIALIZED=$prefixes" build/web/CMakeCache.txt; then
  rm -f build/web/CMakeCache.txt
fi
if [ -n "$assets" ]; then
  cmake --preset web -DMAKEOVER_ASSETS=OFF -DMAKEOVER_ASSET_DIR="$assets"
else
  cmake --preset web -DMAKEOVER_ASSETS=ON
fi
cmake --build --preset web -j "$jobs"

page="$PWD/build/web/page"
echo "web.sh: the page is in $page"
[ "$serve" -eq 1 ] || exit 0
echo "web.sh: serving on http://127.0.0.1:$port/ (Ctrl-C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$page"
