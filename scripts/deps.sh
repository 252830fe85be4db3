#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when any is missing.
# Uses apt-get directly as root and through sudo otherwise. Safe to run again: it does nothing
# when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libglew-dev libimgui-dev libjsoncpp-dev libstb-dev
  libgtest-dev googletest
  clang libclang-rt-14-dev
  xvfb xauth libgl1-mesa-dri mesa-utils imagemagick
  fonts-dejavu-core
  libbox2d-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
