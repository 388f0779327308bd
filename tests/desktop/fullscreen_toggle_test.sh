#!/usr/bin/env bash
# Fullscreen as a player toggles it: the game runs from its build folder under a
# private Xvfb with openbox; F11 fills the screen, F11 again restores the window's
# size and position, and Alt+Enter does the same. --fullscreen starts filling it.
# Usage: fullscreen_toggle_test.sh <build-dir>
set -uo pipefail
build="$(cd "$1" && pwd)"
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
scratch="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
for tool in Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done

exec 3<> "$scratch/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$scratch/displayfd" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$scratch/displayfd")"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

# The game runs in a folder holding data/, as from the source tree.
mkdir "$scratch/run"
ln -s "${ZORBLAT_DATA_DIR:-$source_dir/data}" "$scratch/run/data"

geometry() {  # "x y width height" of the game's window
  xdotool getwindowgeometry --shell "$1" | awk -F= '/^(X|Y|WIDTH|HEIGHT)=/ {printf "%s ", $2}' | sed 's/ $//'
}
wait_geometry() {  # window, wanted geometry pattern; true once it matches (5 s)
  for _ in $(seq 50); do
    [[ "$(geometry "$1")" == $2 ]] && return 0
    sleep 0.1
  done
  return 1
}
start_game() {  # options...; sets $window
  (cd "$scratch/run" && ALSOFT_DRIVERS=null exec "$build/zorblat" "$@") >"$scratch/game.out" 2>&1 &
  game=$!
  pids+=($game)
  window=""
  for _ in $(seq 100); do
    window="$(xdotool search --sync --onlyvisible --pid "$game" 2>/dev/null | head -1)"
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { cat "$scratch/game.out"; fail "no game window"; exit 1; }
  sleep 0.5
}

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
