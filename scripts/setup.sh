#!/usr/bin/env bash
# Installs every Debian package that building, testing, benchmarking and
# generating the game's assets need. Safe to run again: apt skips what is there.
set -euo pipefail

usage() {
  cat <<'USAGE'
Usage: scripts/setup.sh [--help]

Installs the Debian packages the project needs (run as root, or with sudo
available). Idempotent: packages already present are left alone.
USAGE
}

case "${1:-}" in
  -h|--help) usage; exit 0 ;;
  "") ;;
  *) echo "setup.sh: unknown option '$1'" >&2; usage >&2; exit 2 ;;
esac

packages=(
  # build
  build-essential cmake ninja-build pkg-config clang
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  libpugixml-dev zlib1g-dev nlohmann-json3-dev
  # JNI bridge tests against a real JVM
  default-jdk-headless
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev libpng-dev
  # sanitizer runtimes for clang (fuzzing)
  libclang-rt-14-dev
  # asset generation
  librsvg2-bin python3 python3-cairo optipng imagemagick
  sox libsox-fmt-all lame
  fluidsynth fluid-soundfont-gm
  festival festvox-us-slt-hts flite
  fonts-dejavu-core fonts-comfortaa
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup.sh: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "setup.sh: installed ${#missing[@]} package(s)"
