#!/usr/bin/env bash
# Builds the game as a web page into build-web/ (index.html, zorblat.js, zorblat.wasm and
# the asset tree in packs (scripts/web-pack.py), the manifest, icons and service worker that make it
# installable and playable offline, and brotli and gzip copies of each) with Debian's
# Emscripten, from the same CMake tree and sources as the desktop game, then serves it
# on this machine (scripts/web-server.py) and prints its address. The asset tree and the
# icons come from the desktop build's generator (data/).
#   bash scripts/web.sh [--build-only] [--port N]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

serve=1
port="${ZORBLAT_WEB_PORT:-8080}"
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) serve=0 ;;
    --port) port="$2"; shift ;;
    *) echo "usage: $0 [--build-only] [--port N]" >&2; exit 2 ;;
  esac
  shift
done

bash scripts/install-packages.sh web
# Emscripten's JavaScript optimiser finds Debian's acorn only here.
export NODE_PATH=/usr/share/nodejs

# The asset tree, from the desktop generator: the full build's when there is one, else
# the play build's.
desktop=build
if [ ! -f build/CMakeCache.txt ]; then
  desktop=build-play
  cmake --preset play > /dev/null
fi
cmake --build "$desktop" --target data -j "$(nproc)"

bash scripts/web-vorbis.sh build-web/third_party
# Configured each time: the icons come from whichever desktop build made the data.
cmake --preset web -DZORBLAT_WEB_ASSET_TOOL="$root/$desktop/tools/assets/zorblat_assets" > /dev/null
cmake --build build-web -j "$(nproc)"

if [ "$serve" = 0 ]; then exit 0; fi
echo "Serving the game at http://localhost:$port/ (Ctrl+C stops)"
exec python3 scripts/web-server.py build-web "$port"
