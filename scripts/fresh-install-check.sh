#!/usr/bin/env bash
# The Debian package on a fresh Debian 12, as a player would meet it: builds the .deb,
# makes a new minimal bookworm system with debootstrap, installs the package there with
# apt (which brings its dependencies from the Debian mirror), then, as an ordinary user
# of that system, starts the command the desktop entry names and checks that the game
# opens its window, draws the title menu, keeps its state in the user's data folder and
# ends cleanly on SIGTERM. The screenshot is kept for a look.
# Needs root (debootstrap, chroot, mounts) and the Debian mirror; not part of CI.
#   sudo bash scripts/fresh-install-check.sh [work-folder]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="${1:-/var/tmp/zorblat-fresh-install}"
system="$work/bookworm"
shot="$work/title-menu.png"
display=":77"
[ "$(id -u)" -eq 0 ] || { echo "run as root: it makes a chroot and mounts into it" >&2; exit 1; }

step() { echo "== $*"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

mounted=()
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null || true
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[$i]}" 2> /dev/null || true; done
}
trap cleanup EXIT
bind() {  # bind <host path> <path inside the system>
  mkdir -p "$system$2"
  mount --bind "$1" "$system$2"
  mounted+=("$system$2")
}
inside() { chroot "$system" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }
as_player() { chroot "$system" /usr/bin/env -i su - player -c "$1"; }

step "Building the package"
bash "$root/scripts/install-packages.sh"
command -v debootstrap > /dev/null || { apt-get update -qq && apt-get install -y -qq debootstrap; }
bash "$root/scripts/build.sh" > /dev/null
(cd "$root/build" && rm -f zorblat_*.deb && cpack -G DEB > /dev/null)
package="$(ls "$root"/build/zorblat_*.deb)"
echo "$(basename "$package")"

step "A fresh Debian 12 in $system"
rm -rf "$system"
mkdir -p "$work"
debootstrap --variant=minbase bookworm "$system" http://deb.debian.org/debian > "$work/debootstrap.log" 2>&1 \
  || fail "debootstrap (see $work/debootstrap.log)"
bind /proc /proc
bind /sys /sys
bind /dev /dev
bind /tmp/.X11-unix /tmp/.X11-unix
cp /etc/resolv.conf "$system/etc/resolv.conf"
cp "$package" "$system/tmp/"

step "apt install ./$(basename "$package")"
inside apt-get update -qq
DEBIAN_FRONTEND=noninteractive inside apt-get install -y -qq "/tmp/$(basename "$package")" > "$work/apt.log" 2>&1 \
  || { tail -20 "$work/apt.log"; fail "apt install"; }
inside dpkg -s zorblat | grep -q '^Status: install ok installed' || fail "the package is not installed"
missing_libs="$(inside ldd /usr/games/zorblat | grep 'not found' || true)"
[ -z "$missing_libs" ] || fail "libraries the package does not bring: $missing_libs"

step "The desktop entry's command, as an ordinary user"
inside useradd --create-home --shell /bin/bash player
# The entry's own command, not those of its actions (music, fullscreen).
command="$(awk '/^\[/ { group = $0 } group == "[Desktop Entry]" && sub(/^Exec=/, "") { print; exit }' \
  "$system/usr/share/applications/zorblat.desktop")"
[ -n "$command" ] || fail "no Exec line in the desktop entry"
as_player "command -v $command" > /dev/null || fail "'$command' is not on an ordinary user's PATH"
as_player "$command --version"

Xvfb "$display" -screen 0 800x600x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do DISPLAY=$display xdpyinfo > /dev/null 2>&1 && break; sleep 0.2; done
as_player "DISPLAY=$display ALSOFT_DRIVERS=null $command > /tmp/zorblat.log 2>&1; echo \$? > /tmp/zorblat.status" &
window=""
for _ in $(seq 120); do
  window="$(DISPLAY=$display xdotool search --name '^Zorblat$' 2> /dev/null | head -n 1 || true)"
  [ -n "$window" ] && break
  sleep 0.5
done
[ -n "$window" ] || { cat "$system/tmp/zorblat.log" 2> /dev/null; fail "no game window within 60 s"; }
# The loading screen gives way to the title menu once every image is in; the menu is
# the first screen with more than a few hundred colours (backdrop, logo, score panel).
colours=0
for _ in $(seq 60); do
  sleep 1
  DISPLAY=$display import -window "$window" "$shot" 2> /dev/null || continue
  colours="$(identify -format '%k' "$shot" 2> /dev/null || echo 0)"
  [ "$colours" -gt 300 ] && break
done
echo "title menu screenshot: $shot ($colours colours)"
[ "$colours" -gt 300 ] || fail "the window never showed the title menu"

# The first save comes when the title menu returns after a game: start one, open the
# pause menu, move to quit and confirm. Each key is held a quarter second, as the game
# reads held keys once per update.
press() {
  DISPLAY=$display xdotool keydown "$1"
  sleep 0.25
  DISPLAY=$display xdotool keyup "$1"
  sleep "$2"
}
DISPLAY=$display xdotool windowfocus "$window" || true
press space 3
press Escape 1
press Left 0.5
press space 0
home="$system/home/player"
state=""
for _ in $(seq 60); do
  state="$(find "$home/.local/share/zorblat" -name .corvidstate -type f 2> /dev/null | head -n 1 || true)"
  [ -n "$state" ] && break
  sleep 0.5
done
[ -n "$state" ] || fail "no state file under ~/.local/share/zorblat after a game"
echo "state file: ${state#"$system"} ($(stat -c '%A' "$state"))"
[ "$(stat -c '%a' "$state")" = 600 ] || fail "the state file is readable by others"
[ -z "$(find "$home" -maxdepth 1 -name '.corvidstate')" ] || fail "a state file in the home folder itself"

pkill -TERM -f '^/usr/games/zorblat$|^zorblat$' || true
for _ in $(seq 40); do [ -f "$system/tmp/zorblat.status" ] && break; sleep 0.25; done
status="$(cat "$system/tmp/zorblat.status" 2> /dev/null || echo none)"
[ "$status" = 0 ] || { cat "$system/tmp/zorblat.log"; fail "exit status after SIGTERM: $status"; }
echo "fresh install: all checks passed"
