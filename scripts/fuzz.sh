#!/usr/bin/env bash
# Builds the particle reader's libFuzzer target (clang, "fuzz" preset) and runs it for a while,
# seeded with the particle fixtures the tests use.
set -euo pipefail

usage() {
  cat <<'USAGE'
Usage: scripts/fuzz.sh [--seconds N] [--build-dir DIR] [--help]

Builds particle_reader_fuzz with the "fuzz" CMake preset (clang, libFuzzer, ASan + UBSan) and
runs it for N seconds (default 30). The corpus lives in the build folder and grows between
runs; inputs that find a fault go to its fuzz-artifacts/ folder.
  --seconds N      how long to fuzz
  --build-dir DIR  build folder (default: the preset's, build/fuzz)
Exit code: 0 no fault found, 1 a fault or a failed step, 2 bad usage.
USAGE
}

seconds=30
build_dir=""
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help) usage; exit 0 ;;
    --seconds)
      [ $# -ge 2 ] && [[ "$2" =~ ^[0-9]+$ ]] || { usage >&2; exit 2; }
      seconds="$2"; shift 2 ;;
    --build-dir)
      [ $# -ge 2 ] || { usage >&2; exit 2; }
      build_dir="$2"; shift 2 ;;
    *) echo "fuzz.sh: unknown option '$1'" >&2; usage >&2; exit 2 ;;
  esac
done

cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc 2>/dev/null || echo 2)
if [ -n "$build_dir" ]; then
  cmake --preset fuzz -B "$build_dir" >/dev/null
  cmake --build "$build_dir" -j "$jobs" --target particle_reader_fuzz
else
  build_dir="$root/build/fuzz"
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "$jobs" --target particle_reader_fuzz
fi

corpus="$build_dir/fuzz-corpus/particles"
artifacts="$build_dir/fuzz-artifacts/"
mkdir -p "$corpus" "$artifacts"
# The fixtures as seeds, but not the gzip bomb: inflating it on every mutation would slow the
# run to a crawl (its limit is checked by the tests). The embedded images also go in raw, behind
# the 0x01 byte that selects the image chain.
for f in "$root"/tests/data/particles/*.plist; do
  case "$f" in *bomb*) continue ;; esac
  cp -n "$f" "$corpus"/ 2>/dev/null || true
done
/usr/bin/python3 - "$root/tests/data/particles" "$corpus" <<'PY'
import base64, pathlib, re, sys
src, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
for f in sorted(src.glob("embedded-*.plist")):
    if "bomb" in f.name:
        continue
    m = re.search(r"<key>textureImageData</key><string>(.*?)</string>", f.read_text(), re.S)
    if m:
        (out / ("image-" + f.stem)).write_bytes(b"\x01" + base64.b64decode("".join(m.group(1).split())))
PY

echo "fuzz.sh: fuzzing the particle reader for ${seconds}s"
"$build_dir/fuzz/particle_reader_fuzz" "$corpus" \
  -max_total_time="$seconds" -max_len=131072 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$artifacts" -print_final_stats=1 ||
  { echo "fuzz.sh: the fuzzer found a fault; the input is in $artifacts" >&2; exit 1; }
echo "fuzz.sh: no fault in ${seconds}s"
