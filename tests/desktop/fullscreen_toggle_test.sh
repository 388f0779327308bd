#!/usr/bin/env bash
# Fullscreen as a player toggles it: the game runs from its build folder under a
# private Xvfb with openbox; F11 fills the screen, F11 again restores the window's
# size and position, and Alt+Enter does the same. --fullscreen starts filling it.
# Usage: fullscreen_toggle_test.sh <build-dir>
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/openbox_session.sh" "$1"

start_game
before="$(geometry "$window")"
[[ "$before" == *" 640 480" ]] || fail "window starts at '$before', not 640 x 480"
for keys in F11 alt+Return; do
  xdotool windowactivate --sync "$window" key "$keys"
  wait_geometry "$window" "0 0 1280 1024" || fail "$keys: not fullscreen, '$(geometry "$window")'"
  xdotool windowactivate --sync "$window" key "$keys"
  wait_geometry "$window" "$before" || fail "$keys: back at '$(geometry "$window")', was '$before'"
done
kill "$game"; wait "$game" 2>/dev/null

start_game --fullscreen
wait_geometry "$window" "0 0 1280 1024" || fail "--fullscreen: '$(geometry "$window")'"

[ $failures -eq 0 ] && echo "fullscreen: all checks passed"
exit $((failures > 0))
