#!/usr/bin/env bash
# Builds the libraries the web page links (SDL2, SDL2_image with PNG and JPEG, SDL2_mixer with
# MP3, zlib, libpng, libjpeg, pugixml, nlohmann-json) with emcc from Debian's source packages at
# pinned versions. Each library is installed into a folder of its own under the cache, named
# after its version, the versions it was built against and emcc's, so a second build (or a
# fresh clone on the same machine) reuses it. SDL2's configure alone took minutes: it is given
# the answers of an earlier configure with the same versions (scripts/web-sdl2-checks-*.cmake),
# and the small libraries build beside it.
set -euo pipefail

usage() {
  cat <<'USAGE'
Usage: scripts/web-libs.sh [--help]

Builds (or finds in the cache) every library the web build links and prints the
CMake prefix path that holds them (a ';'-separated list) on its last line.
The cache is $MAKEOVER_WEB_CACHE, by default ~/.cache/makeover-web.
Needs emscripten and dpkg-dev (scripts/web.sh installs them) and deb-src lines
for Debian's archive (scripts/web.sh adds them).
Exit code: 0 built or cached, 1 a step failed, 2 bad usage.
USAGE
}

case "${1:-}" in
  -h|--help) usage; exit 0 ;;
  "") ;;
  *) echo "web-libs.sh: unknown option '$1'" >&2; usage >&2; exit 2 ;;
esac

# Debian's source versions. The archive keeps only the newest security update's source for
# some packages, and drops the one before when a newer one lands: when `apt-get source` cannot
# find a pin, name the version `apt-cache showsrc` lists.
declare -A version=(
  [libsdl2]="2.26.5+dfsg-1"
  [libsdl2-image]="2.6.3+dfsg-1"
  [libsdl2-mixer]="2.6.2+dfsg-2"
  [zlib]="1:1.2.13.dfsg-1"
  [libpng1.6]="1.6.39-2+deb12u5"
  [libjpeg-turbo]="1:2.1.5-2"
  [pugixml]="1.13-0.2"
  [nlohmann-json3]="3.11.2-2"
)

# A node that is not Debian's cannot find the acorn module emcc needs without this.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

cache="${MAKEOVER_WEB_CACHE:-$HOME/.cache/makeover-web}"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/jobs.sh"
jobs=$(build_jobs) || exit 2
emcc_version=$(emcc -dumpversion 2>/dev/null) || { echo "web-libs.sh: emcc not found (run scripts/web.sh)" >&2; exit 1; }
mkdir -p "$cache/src" "$cache/work"

log() { echo "web-libs: $*" >&2; }

# The folder a library lands in: its name, its version and what it was built with.
prefix_of() {
  local name=$1 deps=${2:-}
  local v=${version[$name]//[:+~]/_}
  echo "$cache/$name-$v-emcc$emcc_version${deps:+-$deps}"
}

# Fetches and unpacks a source package once; prints the unpacked folder.
source_of() {
  local name=$1 ver=${version[$1]}
  local dir="$cache/src/$name-${ver//[:+~]/_}"
  if [ ! -f "$dir/.unpacked" ]; then
    rm -rf "$dir"; mkdir -p "$dir"
    log "fetching source package $name=$ver"
    (cd "$dir" && apt-get source -qq "$name=$ver" >"$dir/fetch.log" 2>&1) || {
      echo "web-libs.sh: 'apt-get source $name=$ver' failed (see $dir/fetch.log; apt-cache showsrc $name lists what the archive has)" >&2
      exit 1
    }
    touch "$dir/.unpacked"
  fi
  find "$dir" -mindepth 1 -maxdepth 1 -type d | head -1
}

# Runs one library's build unless its prefix is already complete; a failed build leaves no
# prefix behind, so the next run starts it again.
build_once() {
  local prefix=$1; shift
  if [ -f "$prefix/.complete" ]; then log "cached: $(basename "$prefix")"; return; fi
  rm -rf "$prefix"
  log "building $(basename "$prefix")"
  local logfile="$cache/work/$(basename "$prefix").log" status=0 started=$SECONDS
  # A subshell outside any condition, so that `set -e` stops the build at its first failure.
  set +e
  (set -e; "$@" "$prefix") >"$logfile" 2>&1
  status=$?
  set -e
  if [ "$status" -ne 0 ]; then
    echo "web-libs.sh: building $(basename "$prefix") failed; the last lines of $logfile:" >&2
    tail -25 "$logfile" >&2
    rm -rf "$prefix"
    exit 1
  fi
  touch "$prefix/.complete"
  log "built $(basename "$prefix") in $((SECONDS - started)) s"
}

# Runs each argument (a function name) in the background; waits for all and fails if any did.
# SDL2's configure runs one compiler at a time for minutes: the small libraries build beside it.
side_by_side() {
  local pids=() failed=0
  for chain in "$@"; do
    "$chain" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
  done
  [ "$failed" -eq 0 ] || exit 1
}

# cmake_build SOURCE PREFIX "DEPENDENCY PREFIXES" [CMAKE OPTIONS...]
cmake_build() {
  local src=$1 prefix=$2 deps=$3; shift 3
  local work="$cache/work/$(basename "$prefix")"
  rm -rf "$work"
  mkdir -p "$work"
  cd "$work"
  # emcmake searches its sysroot only: the dependencies' folders are added as roots of their own.
  emcmake cmake -S "$src" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_FIND_ROOT_PATH="$deps" -DCMAKE_PREFIX_PATH="$deps" "$@"
  cmake --build "$work" -j "$jobs"
  cmake --install "$work"
  rm -rf "$work"
}

build_zlib() {
  local src; src=$(source_of zlib)
  local work="$cache/work/zlib-src"
  rm -rf "$work"; cp -a "$src" "$work"
  # Its CMake file wants a folder Debian's tarball lacks; its own configure does not.
  (cd "$work" && emconfigure ./configure --static --prefix="$1" && emmake make -j "$jobs" install)
  rm -rf "$work"
}

build_libpng() {
  cmake_build "$(source_of libpng1.6)" "$1" "$zlib" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_HARDWARE_OPTIMIZATIONS=OFF
}

build_libjpeg() {
  # Its type-size checks read nonsense under emcmake: wasm32's sizes, given. Its own install
  # folders take a relative library folder as relative to where cmake runs.
  cmake_build "$(source_of libjpeg-turbo)" "$1" "" -DCMAKE_INSTALL_LIBDIR="$1/lib" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
    -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF \
    -DSIZE_T=4 -DSIZEOF_SIZE_T=4 -DUNSIGNED_LONG=4 -DSIZEOF_UNSIGNED_LONG=4 \
    -DHAVE_SIZE_T=TRUE -DHAVE_UNSIGNED_LONG=TRUE
}

build_sdl2() {
  # Its configure's answers about emscripten's C library, kept for this SDL2 and this emcc
  # (scripts/web-sdl2-checks-*.cmake): asked again, they take minutes.
  local answers="$here/web-sdl2-checks-${version[libsdl2]%%+*}-emcc$emcc_version.cmake" known=()
  [ -f "$answers" ] && known=(-C "$answers")
  # No threads: the page runs on the browser's main thread alone (no cross-origin isolation).
  cmake_build "$(source_of libsdl2)" "$1" "" "${known[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
}

build_sdl2_image() {
  cmake_build "$(source_of libsdl2-image)" "$1" "$sdl2;$zlib;$libpng;$libjpeg" \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
    -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
}

build_sdl2_mixer() {
  cmake_build "$(source_of libsdl2-mixer)" "$1" "$sdl2" \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_WAVE=ON \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF
}

build_pugixml() {
  cmake_build "$(source_of pugixml)" "$1" "" -DPUGIXML_BUILD_TESTS=OFF
}

build_nlohmann_json() {
  cmake_build "$(source_of nlohmann-json3)" "$1" "" -DJSON_BuildTests=OFF -DJSON_Install=ON
}

short() { echo "${version[$1]//[:+~]/_}"; }

zlib=$(prefix_of zlib)
libpng=$(prefix_of libpng1.6 "z$(short zlib)")
libjpeg=$(prefix_of libjpeg-turbo)
sdl2=$(prefix_of libsdl2)
sdl2_image=$(prefix_of libsdl2-image "sdl$(short libsdl2)-png$(short libpng1.6)-jpeg$(short libjpeg-turbo)")
sdl2_mixer=$(prefix_of libsdl2-mixer "sdl$(short libsdl2)")
pugixml=$(prefix_of pugixml)
nlohmann=$(prefix_of nlohmann-json3)

sdl2_alone() { build_once "$sdl2" build_sdl2; }
small_ones() {
  build_once "$zlib" build_zlib
  build_once "$libpng" build_libpng
  build_once "$libjpeg" build_libjpeg
  build_once "$pugixml" build_pugixml
  build_once "$nlohmann" build_nlohmann_json
}
sdl2_image_alone() { build_once "$sdl2_image" build_sdl2_image; }
sdl2_mixer_alone() { build_once "$sdl2_mixer" build_sdl2_mixer; }
side_by_side sdl2_alone small_ones
side_by_side sdl2_image_alone sdl2_mixer_alone

echo "$sdl2;$sdl2_image;$sdl2_mixer;$zlib;$libpng;$libjpeg;$pugixml;$nlohmann"
