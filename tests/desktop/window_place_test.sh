#!/usr/bin/env bash
# The window as a desktop user meets it, under a private Xvfb with openbox: the first
# run opens 640 x 480 centred; the window carries the game's own X11 class and a
# minimum size the window manager keeps; moved and resized, closed, it opens again at
# the same place and size; left fullscreen it comes back fullscreen and F11 returns it
# to its place; a saved place no monitor shows falls back to the centred window.
# Usage: window_place_test.sh <build-dir>
set -uo pipefail
screen_w=1280 screen_h=1024
source "$(dirname "${BASH_SOURCE[0]}")/openbox_session.sh" "$1" xprop

# The game runs from $run, as from the source tree, so the place file is kept there
# beside the state file.
conf="$run/zorblat-window.conf"

end_game() {  # how: close (the window manager's close, Alt+F4) or term (SIGTERM)
  if [ "$1" = close ]; then
    xdotool windowactivate --sync "$window" key alt+F4
  else
    kill -TERM "$game"
  fi
  for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  wait "$game"
  local status=$?
  [ $status -eq 0 ] || fail "$1: the game ended with status $status"
}

# xdotool reports a managed window offset by openbox's frame, while the game keeps the
# position it gives and gets from the window system: the centred place is checked in
# the game's own terms, in the file it saves.
saved_place() { grep -E '^(x|y|width|height)=' "$conf" | cut -d= -f2 | tr '\n' ' ' | sed 's/ $//'; }
centred="$(( (screen_w - 640) / 2 )) $(( (screen_h - 480) / 2 )) 640 480"

# First run: the design's window, centred, named as the game.
start_game
first="$(geometry "$window")"
[[ "$first" == *" 640 480" ]] || fail "first run at '$first', not 640 x 480"
class="$(xprop -id "$window" WM_CLASS)"
[ "$class" = 'WM_CLASS(STRING) = "zorblat", "Zorblat"' ] || fail "class: $class"
grep -q "StartupWMClass=Zorblat$" "$source_dir/dist/zorblat.desktop" || fail "the desktop entry lacks StartupWMClass=Zorblat"
xprop -id "$window" WM_NORMAL_HINTS | grep -q "minimum size: 480 by 360" || fail "no minimum size hint"

end_game term
[ "$(saved_place)" = "$centred" ] || fail "first run saved '$(saved_place)', not '$centred'"

# The window manager keeps the minimum size.
start_game
xdotool windowsize "$window" 60 300
sleep 0.5
read -r _ _ w h <<< "$(geometry "$window")"
{ [ "$w" -ge 480 ] && [ "$h" -ge 360 ]; } || fail "resized to 60 x 300 it became $w x $h"

# Moved and resized, then closed: the next run opens just there.
xdotool windowsize "$window" 900 700
wait_geometry "$window" "* * 900 700" || fail "could not resize to 900 x 700: '$(geometry "$window")'"
xdotool windowmove "$window" 150 100
sleep 0.5
left="$(geometry "$window")"
[ "${left% * *}" != "${first% * *}" ] || fail "the window did not move from '$first'"
end_game close
[ -f "$conf" ] || fail "nothing saved in $conf"
start_game
wait_geometry "$window" "$left" || fail "closed at '$left', reopened at '$(geometry "$window")'"

# Left fullscreen, ended by a stop signal: it comes back fullscreen, and F11 brings it
# back to the place it had.
xdotool windowactivate --sync "$window" key F11
wait_geometry "$window" "0 0 $screen_w $screen_h" || fail "F11: not fullscreen"
end_game term
grep -q "^fullscreen=1$" "$conf" || fail "fullscreen not saved: $(tr '\n' ' ' < "$conf")"
start_game
wait_geometry "$window" "0 0 $screen_w $screen_h" || fail "not fullscreen again: '$(geometry "$window")'"
xdotool windowactivate --sync "$window" key F11
wait_geometry "$window" "$left" || fail "F11 after the restart: '$(geometry "$window")', not '$left'"
xdotool windowactivate --sync "$window" key F11
wait_geometry "$window" "0 0 $screen_w $screen_h" || fail "F11 again: not fullscreen"
end_game term
# --windowed overrides the fullscreen the last run ended in.
start_game --windowed
wait_geometry "$window" "$left" || fail "--windowed opened at '$(geometry "$window")', not '$left'"
end_game term

# A place on a monitor that is not there any more: the centred first window again.
printf 'x=5000\ny=3000\nwidth=900\nheight=700\nfullscreen=0\nmonitor=HDMI-9\n' > "$conf"
start_game
wait_geometry "$window" "$first" || fail "off-screen place opened at '$(geometry "$window")', not '$first'"
end_game term
[ "$(saved_place)" = "$centred" ] || fail "off-screen place saved back as '$(saved_place)', not '$centred'"

[ $failures -eq 0 ] && echo "window place: all checks passed"
exit $((failures > 0))
