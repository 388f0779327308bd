#!/usr/bin/env bash
# The soak: the automatic player plays the real game (real host loop, a real window
# under Xvfb with the openbox window manager, OpenAL Soft on its null backend) for the
# given number of game minutes (default 60, one game hour: 216,000 updates), pausing,
# losing and quitting games, resizing, iconifying and restoring the window, and fails
# if an update breaks the game's invariants or memory keeps growing after the first
# game. Extra arguments go to the soak program (zorblat_soak --help lists them).
#   bash scripts/soak.sh [minutes] [options]
# ZORBLAT_SOAK names the program to run (default build/tests/soak/zorblat_soak, built
# if missing); ZORBLAT_DATA_DIR the assets (default data/).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
minutes="${1:-60}"
[ "$#" -gt 0 ] && shift
soak="${ZORBLAT_SOAK:-$root/build/tests/soak/zorblat_soak}"
if [ -z "${ZORBLAT_SOAK:-}" ] && [ ! -x "$soak" ]; then
  bash "$root/scripts/build.sh"
fi
export ALSOFT_DRIVERS=null
export ZORBLAT_DATA_DIR="${ZORBLAT_DATA_DIR:-$root/data}"
echo "soak: $minutes game minutes; load: $(uptime)"
status=0
xvfb-run -a -s "-screen 0 1600x1200x24" bash "$root/tests/soak/with_window_manager.sh" \
  "$soak" --minutes "$minutes" "$@" || status=$?
echo "soak: exit status $status; load: $(uptime)"
exit "$status"
