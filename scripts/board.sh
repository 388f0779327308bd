#!/usr/bin/env bash
# Installs what the world board server needs, builds the game, its data and
# zorblat-scores into build/, then serves the board on port 8081 with the SQLite store
# in $XDG_DATA_HOME/zorblat/scores.sqlite. Arguments go to zorblat-scores (for example
# --port 9000, --db postgresql://..., --web build-web).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/install-packages.sh board
cmake --preset board > /dev/null
cmake --build --preset board -j "$(nproc)"
exec ./build/server/zorblat-scores --port 8081 "$@"
