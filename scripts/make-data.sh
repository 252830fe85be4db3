#!/usr/bin/env bash
# Makes the committed data again: the art, the archetypes and levels, the font and the sounds.
# The cutscenes' narration is spoken by espeak-ng, which only this script needs (it is installed
# here when missing; building, running and testing the game never need it). Run from the
# repository's root, then commit what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh

if ! dpkg-query -W -f='${Status}' espeak-ng 2>/dev/null | grep -q "install ok installed"; then
  echo "Installing: espeak-ng"
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends espeak-ng
fi

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTESSARYN_TESTS=OFF >/dev/null
cmake --build build/release -j5 --target MakeArt MakeContent MakeFont MakeSounds
build/release/tools/MakeArt art
build/release/tools/MakeContent
build/release/tools/MakeFont fonts
build/release/tools/MakeSounds media
