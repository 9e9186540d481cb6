#!/usr/bin/env bash
# Builds the libFuzzer targets of the readers that face files from outside (particle files, the
# settings file, the player's scripts) with clang ("fuzz" preset) and shares a time among them.
set -euo pipefail

usage() {
  cat <<'USAGE'
Usage: scripts/fuzz.sh [--seconds N] [--build-dir DIR] [--help]

Builds the fuzz targets with the "fuzz" CMake preset (clang, libFuzzer, ASan + UBSan) and runs
them for N seconds in all (default 40): half for the particle reader, whose input is the
richest, a quarter each for the settings and script readers. The corpora live in the build
folder and grow between runs; inputs that find a fault go to its fuzz-artifacts/ folder.
  --seconds N      how long to fuzz in all (at least 4)
  --build-dir DIR  build folder (default: the preset's, build/fuzz)
JOBS=N in the environment builds with N jobs (default: every core).
Exit code: 0 no fault found, 1 a fault or a failed step, 2 bad usage.
USAGE
}

seconds=40
build_dir=""
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help) usage; exit 0 ;;
    --seconds)
      [ $# -ge 2 ] && [[ "$2" =~ ^[0-9]+$ ]] && [ "$2" -ge 4 ] || { usage >&2; exit 2; }
      seconds="$2"; shift 2 ;;
    --build-dir)
      [ $# -ge 2 ] || { usage >&2; exit 2; }
      build_dir="$2"; shift 2 ;;
    *) echo "fuzz.sh: unknown option '$1'" >&2; usage >&2; exit 2 ;;
  esac
done

cd "$(dirname "$0")/.."
root=$(pwd)
source scripts/lib/jobs.sh
jobs=$(build_jobs) || exit 2
targets=(particle_reader_fuzz settings_reader_fuzz script_reader_fuzz)
if [ -n "$build_dir" ]; then
  cmake --preset fuzz -B "$build_dir" >/dev/null
  cmake --build "$build_dir" -j "$jobs" --target "${targets[@]}"
else
  build_dir="$root/build/fuzz"
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "$jobs" --target "${targets[@]}"
fi

artifacts="$build_dir/fuzz-artifacts/"
corpus="$build_dir/fuzz-corpus"
mkdir -p "$corpus/particles" "$corpus/settings" "$corpus/scripts" "$artifacts"
# The fixtures as seeds, but not the gzip bomb: inflating it on every mutation would slow the
# run to a crawl (its limit is checked by the tests). The embedded images also go in raw, behind
# the 0x01 byte that selects the image chain.
for f in "$root"/tests/data/particles/*.plist; do
  case "$f" in *bomb*) continue ;; esac
  cp -n "$f" "$corpus/particles"/ 2>/dev/null || true
done
printf '<?xml version="1.0"?>\n<settings>\n  <bool key="SoundOn" value="true"/>\n</settings>\n' \
  >"$corpus/settings/good.xml"
printf '<settings><bool key="A" value="yes"/><int key="B"/><bool key="A" value="false"/></settings><x/>' \
  >"$corpus/settings/faults.xml"
printf 'wait 4.6\ntap 491 396  # play\ndrag 10 20 300 400 0.5\ndown 1 2 3\nmove 4 5 3\ncancel 3\n' \
  >"$corpus/scripts/session.txt"
printf 'background\nwait 1\nforeground\nup 1 2\nshot a.png\ndump b.json\nquit\n' >"$corpus/scripts/tasks.txt"
/usr/bin/python3 - "$root/tests/data/particles" "$corpus/particles" <<'PY'
import base64, pathlib, re, sys
src, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
for f in sorted(src.glob("embedded-*.plist")):
    if "bomb" in f.name:
        continue
    m = re.search(r"<key>textureImageData</key><string>(.*?)</string>", f.read_text(), re.S)
    if m:
        (out / ("image-" + f.stem)).write_bytes(b"\x01" + base64.b64decode("".join(m.group(1).split())))
PY

# fuzz NAME TARGET SECONDS MAX_LEN
fuzz() {
  echo "fuzz.sh: fuzzing the $1 for ${3}s"
  "$build_dir/fuzz/$2" "$corpus/$1" \
    -max_total_time="$3" -max_len="$4" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$artifacts" -print_final_stats=1 ||
    { echo "fuzz.sh: the fuzzer found a fault in the $1; the input is in $artifacts" >&2; exit 1; }
}
quarter=$((seconds / 4))
fuzz particles particle_reader_fuzz $((seconds - 2 * quarter)) 131072
fuzz settings settings_reader_fuzz "$quarter" 8192
fuzz scripts script_reader_fuzz "$quarter" 8192
echo "fuzz.sh: no fault in ${seconds}s"
