#!/usr/bin/env bash
# Runs a command on the current X display with openbox managing it, which the soak
# needs for iconify and restore to be delivered; openbox is stopped afterwards and the
# command's exit status returned.
set -uo pipefail
if ! command -v openbox > /dev/null; then
  echo "openbox is not installed (scripts/install-packages.sh installs it)" >&2
  exit 2
fi
openbox > /dev/null 2>&1 &
wm=$!
sleep 1  # managing the screen before the game's window maps
"$@"
status=$?
kill "$wm" 2> /dev/null
wait "$wm" 2> /dev/null
exit "$status"
