# Sourced by the desktop tests that run the game as a player meets it: a private Xvfb of
# ${screen_w}x${screen_h} (1280 x 1024 unless set) with openbox, a folder $run holding
# data/ as the source tree does, and helpers to start the game and read its window.
# Usage: source openbox_session.sh <build-dir> [extra tools the test needs...]
build="$(cd "$1" && pwd)"
shift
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
for tool in Xvfb openbox xdotool "$@"; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done

screen_w=${screen_w:-1280} screen_h=${screen_h:-1024}
exec 3<> "$scratch/displayfd"
Xvfb -displayfd 3 -screen 0 ${screen_w}x${screen_h}x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$scratch/displayfd" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$scratch/displayfd")"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

run="$scratch/run"
mkdir "$run"
ln -s "${ZORBLAT_DATA_DIR:-$source_dir/data}" "$run/data"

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
start_game() {  # options...; sets $window and $game
  (cd "$run" && ALSOFT_DRIVERS=null exec "$build/zorblat" "$@") >"$scratch/game.out" 2>&1 &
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
