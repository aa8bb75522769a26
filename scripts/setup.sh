#!/usr/bin/env bash
# scripts/setup.sh [PACKAGE...]
# Installs the Debian packages that building and running the program need, and
# the further ones named, when any of them is missing.
set -euo pipefail

packages=(
  g++ cmake make                       # the build
  libsdl2-dev libx11-dev console-data  # the window and its 8x16 font
  "$@"
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
