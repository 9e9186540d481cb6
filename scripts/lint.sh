#!/usr/bin/env bash
# The tree's style and static checks: clang-format over every C++ file the repository keeps,
# then clang-tidy (the checks in .clang-tidy) over the engine's, game's, player's and web
# glue's sources, with the compile commands of a configured preset.
set -euo pipefail

usage() {
  cat <<'USAGE'
Usage: scripts/lint.sh [--preset NAME] [--fix] [--help]

Checks that every C++ file follows .clang-format and that clang-tidy finds nothing
(.clang-tidy) in engine/, game/, desktop/ and web/. Uses the compile commands of the
preset's build folder (default: ci), configuring it first if needed. With --fix,
reformats the files in place instead of failing on their style.
JOBS=N in the environment runs N checks at once (default: every core).
Exit code: 0 clean, 1 a finding or a failed step, 2 bad usage.
USAGE
}

preset="ci"
fix=0
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help) usage; exit 0 ;;
    --preset) [ $# -ge 2 ] || { usage >&2; exit 2; }; preset="$2"; shift 2 ;;
    --fix) fix=1; shift ;;
    *) echo "lint.sh: unknown option '$1'" >&2; usage >&2; exit 2 ;;
  esac
done

cd "$(dirname "$0")/.."
source scripts/lib/jobs.sh
jobs=$(build_jobs) || exit 2
for tool in clang-format clang-tidy; do
  command -v "$tool" >/dev/null || { echo "lint.sh: $tool is not installed (bash scripts/setup.sh)" >&2; exit 1; }
done

mapfile -t all_files < <(git ls-files '*.cpp' '*.h')
if [ "$fix" = 1 ]; then
  printf '%s\0' "${all_files[@]}" | xargs -0 -n 20 -P "$jobs" clang-format -i
else
  printf '%s\0' "${all_files[@]}" | xargs -0 -n 20 -P "$jobs" clang-format --dry-run -Werror \
    || { echo "lint.sh: files above do not follow .clang-format (bash scripts/lint.sh --fix)" >&2; exit 1; }
fi

build="build/$preset"
[ -f "$build/compile_commands.json" ] || cmake --preset "$preset" >/dev/null
mapfile -t sources < <(git ls-files 'engine/*.cpp' 'game/*.cpp' 'desktop/*.cpp' 'web/*.cpp')
# Only the files this build compiles: the web glue has no entry in a desktop build.
mapfile -t sources < <(python3 - "$build/compile_commands.json" "${sources[@]}" <<'PY'
import json, os, sys
known = {os.path.realpath(e["file"]) for e in json.load(open(sys.argv[1]))}
for f in sys.argv[2:]:
    if os.path.realpath(f) in known:
        print(f)
PY
)
out=$(mktemp)
trap 'rm -f "$out"' EXIT
# clang-tidy reads GCC's command lines: flags clang does not know are dropped, not fatal.
if ! printf '%s\0' "${sources[@]}" | xargs -0 -n 4 -P "$jobs" clang-tidy -p "$build" --quiet \
    --extra-arg=-Wno-unknown-warning-option --extra-arg=-Wno-unused-command-line-argument >"$out" 2>/dev/null; then
  grep -E 'error:|warning:' -A3 "$out" >&2 || cat "$out" >&2
  echo "lint.sh: clang-tidy found the above" >&2
  exit 1
fi
echo "lint.sh: ${#all_files[@]} files formatted, ${#sources[@]} sources clean under clang-tidy"
