#!/usr/bin/env bash
# Installs the Debian packages Zorblat needs: "play" for building and running the game
# alone (scripts/play.sh), "all" (the default) adds the tests, benchmarks, sanitizers,
# fuzzing and packaging checks and the board server; "board" builds and runs the board
# server (scripts/board.sh); "web" builds the web page (scripts/web.sh) and
# "web-test" adds the browser its test runs in. Skips apt entirely when everything is
# already installed.
#   bash scripts/install-packages.sh [play|all|board|web|web-test]
set -euo pipefail

# Building the game and its data, and running it.
play_packages=(
  build-essential cmake ninja-build pkg-config
  libglfw3-dev libopenal-dev libopenal1 libstb-dev libpng-dev libvorbis-dev libgl-dev
  libgl1-mesa-dri libcurl4-openssl-dev
)

# Everything else the tests, benchmarks, sanitized and fuzz builds and packaging use.
test_packages=(
  mesa-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-apps x11-utils x11-xkb-utils xdotool openbox imagemagick
  nlohmann-json3-dev
  sox libsox-fmt-all alsa-utils sound-theme-freedesktop strace
  desktop-file-utils appstream lintian
  clang libclang-rt-14-dev
)

# The world board server (zorblat-scores) and its tests: HTTP, the two stores (PostgreSQL 15
# for a throwaway test cluster), token signing, and wrk, curl and sqlite3 for its load script.
board_packages=(
  libcpp-httplib-dev libsqlite3-dev libpqxx-dev libpq-dev postgresql-15 nlohmann-json3-dev
  libsodium-dev wrk curl sqlite3
)

# The web page: Emscripten (its own clang, GLFW, OpenAL and GL emulation), dpkg-dev to
# unpack Debian's libogg and libvorbis sources for it, brotli for its precompressed files,
# and pngquant, optipng and vorbis-tools (oggenc) to shrink its pictures and sounds
# (scripts/web-pack.py). Its test runs in Chromium, driven
# by an npm client; npm comes with some builds of nodejs, and Debian's conflicts with them.
web_packages=(emscripten nodejs dpkg-dev python3 brotli pngquant optipng vorbis-tools)
web_test_packages=(chromium)
if ! command -v npm > /dev/null; then web_test_packages+=(npm); fi

case "${1:-all}" in
  play) packages=("${play_packages[@]}") ;;
  all) packages=("${play_packages[@]}" "${test_packages[@]}" "${board_packages[@]}") ;;
  board) packages=("${play_packages[@]}" "${board_packages[@]}") ;;
  web) packages=("${play_packages[@]}" "${web_packages[@]}") ;;
  web-test) packages=("${play_packages[@]}" "${web_packages[@]}" "${web_test_packages[@]}") ;;
  *) echo "usage: $0 [play|all|board|web|web-test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
