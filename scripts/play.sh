#!/usr/bin/env bash
# Builds everything, then starts the game from the folder that holds data/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/build.sh"
cd "$root"
exec ./build/zorblat
