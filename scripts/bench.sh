#!/usr/bin/env bash
# Builds the benchmarks with the release preset and prints the figures and their goals.
set -euo pipefail

if [ "${1:-}" = "-h" ] || [ "${1:-}" = "--help" ]; then
  cat <<'USAGE'
Usage: scripts/bench.sh [--filter REGEX]

Builds makeover_bench (release preset, assets included), runs it headless and prints each
figure against its plain-SDL baseline with the goal it should meet.
JOBS=N in the environment builds with N jobs (default: every core).
Exit code: 0 printed, 1 a step failed, 2 bad usage.
USAGE
  exit 0
fi
filter="."
if [ "${1:-}" = "--filter" ]; then
  [ $# -ge 2 ] || { echo "bench.sh: --filter needs a value" >&2; exit 2; }
  filter="$2"
elif [ $# -gt 0 ]; then
  echo "bench.sh: unknown option '$1'" >&2; exit 2
fi

cd "$(dirname "$0")/.."
source scripts/lib/jobs.sh
jobs=$(build_jobs) || exit 2
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target makeover_bench assets
out=$(mktemp)
trap 'rm -f "$out"' EXIT
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/release/bench/makeover_bench \
  --benchmark_filter="$filter" --benchmark_format=json --benchmark_min_time=0.2 \
  --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true > "$out"
python3 scripts/bench_report.py "$out"
python3 scripts/bench_spa_report.py "$out"
total=$(du -sb build/release/assets | cut -f1)
python3 -c 'import sys; print("%-36s %9.2f MB (goal < 12 MB)" % ("all game assets", int(sys.argv[1]) / 1048576))' "$total"
python3 scripts/bench_dressup_report.py "$out"
