#!/usr/bin/env bash
# One command from a fresh clone to the game in a window: installs packages, builds the
# release preset's player and assets (not the tests or benchmarks) and starts the player.
# Extra options go to the player.
set -euo pipefail

if [ "${1:-}" = "-h" ] || [ "${1:-}" = "--help" ]; then
  cat <<'USAGE'
Usage: scripts/play.sh [PLAYER OPTIONS...]

Sets up the machine (scripts/setup.sh), builds the player and the assets with the release
preset and starts build/release/desktop/makeover with any options given (see makeover --help).
JOBS=N in the environment builds with N jobs (default: every core).
Exit code: the player's (0 done, 1 runtime failure, 2 bad usage).
USAGE
  exit 0
fi

cd "$(dirname "$0")/.."
bash scripts/setup.sh
source scripts/lib/jobs.sh
jobs=$(build_jobs) || exit 2
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target makeover assets
exec build/release/desktop/makeover --assets build/release/assets "$@"
