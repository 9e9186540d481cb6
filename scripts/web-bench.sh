#!/usr/bin/env bash
# The web page's speed figures in headless chromium (web/tests/bench.mjs): builds the page,
# plays the whole-game script on it in real time and prints the figures.
set -euo pipefail
case "${1:-}" in
  -h|--help) echo "Usage: scripts/web-bench.sh [--help]"; echo "Builds the web page and prints its speed figures in headless chromium (about 90 s)."; exit 0 ;;
  "") ;;
  *) echo "web-bench.sh: unknown option '$1'" >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."
bash scripts/web.sh --build
(cd web/tests && npm ci --no-audit --no-fund --loglevel=error)
node web/tests/bench.mjs
