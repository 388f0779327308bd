#!/usr/bin/env bash
# Installs what building and running the game needs, builds the game and its data only
# (no tests, tools or benchmarks) into build-play/, then starts the game from the folder
# that holds data/. Arguments go to the game (e.g. --music).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/install-packages.sh play
cmake --preset play > /dev/null
cmake --build --preset play -j "$(nproc)"
exec ./build-play/zorblat "$@"
