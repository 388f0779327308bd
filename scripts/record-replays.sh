#!/usr/bin/env bash
# Re-records the pinned games of tests/data/replays with the automatic player, after a
# change that alters the game's course on purpose (the pinned-games test then says so).
# Builds what it needs with the default preset first. Look at the scores it prints,
# and commit the new files with the change that made them.
#   bash scripts/record-replays.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash scripts/install-packages.sh all
cmake --preset default > /dev/null
cmake --build --preset default -j "$(nproc)" --target zorblat_record_replays data
# The recorder plays where data/ holds the generated assets: the source folder.
build/tests/zorblat_record_replays tests/data/replays
