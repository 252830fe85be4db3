#!/usr/bin/env bash
# Installs what is missing, builds the optimised game and starts it from bin/.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTESSARYN_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)"
cd bin
exec ./tessaryn
