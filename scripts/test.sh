#!/usr/bin/env bash
# One command from a fresh clone to a passed test suite: installs packages, configures,
# builds (engine, game, assets, tests) and runs every test.
set -euo pipefail

usage() {
  cat <<'USAGE'
Usage: scripts/test.sh [--preset NAME] [--help]

Sets up the machine (scripts/setup.sh), builds with the CMake preset (default: ci;
"dev" is Debug with the same sanitizers) and runs the whole test suite with CTest.
With the ci preset it then builds the engine's tests under ThreadSanitizer (the tsan
preset) and runs them, for the engine's own threads (sound, pictures, logging). Last it
builds the web page and runs its tests in headless chromium (scripts/web-test.sh).
JOBS=N in the environment builds with N jobs (default: every core).
Exit code: 0 all passed, 1 a step failed, 2 bad usage.
USAGE
}

preset="ci"
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help) usage; exit 0 ;;
    --preset) [ $# -ge 2 ] || { usage >&2; exit 2; }; preset="$2"; shift 2 ;;
    *) echo "test.sh: unknown option '$1'" >&2; usage >&2; exit 2 ;;
  esac
done

cd "$(dirname "$0")/.."
bash scripts/setup.sh
source scripts/lib/jobs.sh
jobs=$(build_jobs) || exit 2
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" -j "$jobs"
if [ "$preset" = "ci" ]; then
  cmake --preset tsan
  cmake --build --preset tsan -j "$jobs"
  ctest --preset tsan -j "$jobs"
fi
# The same game as a web page, in a real browser, against this build's desktop player.
bash scripts/web-test.sh --desktop "build/$preset"
