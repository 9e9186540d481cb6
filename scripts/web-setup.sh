#!/usr/bin/env bash
# Installs what the web build and its browser test need from Debian: emscripten and binaryen,
# the source-package tools, and chromium; and adds deb-src lines for Debian's archive (the
# same URIs and suites as the deb lines), so that `apt-get source` finds the libraries' sources.
set -euo pipefail

case "${1:-}" in
  -h|--help) echo "Usage: scripts/web-setup.sh [--help]"; echo "Installs the Debian packages of the web build and adds deb-src lines (as root or with sudo)."; exit 0 ;;
  "") ;;
  *) echo "web-setup.sh: unknown option '$1'" >&2; exit 2 ;;
esac

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

packages=(emscripten binaryen dpkg-dev chromium node-acorn python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The browser tests run on node with npm; a node installed some other way is used as it is.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)

sources=/etc/apt/sources.list.d/makeover-web-src.sources
updated=0
if [ ! -f "$sources" ]; then
  # Every deb stanza of the system's deb822 sources, as deb-src.
  tmp=$(mktemp)
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'BEGIN{RS="";ORS="\n\n"} /(^|\n)Types:[^\n]*deb([ \n]|$)/ && /debian/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f"
  done >"$tmp"
  # A classic one-line sources.list.
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb [^#]*debian' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$tmp.list" || true
  fi
  if [ -s "$tmp" ]; then
    $SUDO install -m 644 "$tmp" "$sources"
  elif [ -s "$tmp.list" ]; then
    sources=/etc/apt/sources.list.d/makeover-web-src.list
    $SUDO install -m 644 "$tmp.list" "$sources"
  else
    echo "web-setup.sh: no Debian deb lines found to add deb-src lines for" >&2
    rm -f "$tmp" "$tmp.list"
    exit 1
  fi
  rm -f "$tmp" "$tmp.list"
  echo "web-setup.sh: added $sources"
  $SUDO apt-get update -qq
  updated=1
fi

if [ ${#missing[@]} -gt 0 ]; then
  [ "$updated" -eq 1 ] || $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
  echo "web-setup.sh: installed ${#missing[@]} package(s)"
fi
