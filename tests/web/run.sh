#!/usr/bin/env bash
# The web page's tests in a real browser: builds the page (scripts/web.sh) and the desktop
# game (whose replays the page plays and which plays the page's), installs the npm client
# playwright-core into build-web/node (it drives Debian's Chromium and downloads no
# browser), serves the page on a free local port (scripts/web-server.py, as web.sh does)
# and runs page_test.js, install_test.js, phone_test.js, page_controls_test.js and
# replay_test.js; then serves it from the world
# board server (zorblat-scores --web) and runs board_test.js.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$root"

bash scripts/install-packages.sh web-test
bash scripts/web.sh --build-only
cmake --build build --target zorblat zorblat-scores -j "$(nproc)"

# The pinned desktop games, served beside the page; the replay test adds its own files.
replays="$root/build-web/test-replays"
rm -rf "$replays"
mkdir -p "$replays"
cp tests/data/replays/*.replay "$replays/"

# The npm client, pinned, beside the page it tests.
playwright_version=1.66.0
node_dir="$root/build-web/node"
if [ "$(node -p "try { require('$node_dir/node_modules/playwright-core/package.json').version } catch (e) { '' }")" \
     != "$playwright_version" ]; then
  mkdir -p "$node_dir"
  npm install --no-audit --no-fund --silent --prefix "$node_dir" "playwright-core@$playwright_version"
fi

port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
python3 scripts/web-server.py build-web "$port" > build-web/server.log 2>&1 &
server=$!
board=""
board_folder="$(mktemp -d /tmp/zorblat-web-board-XXXXXX)"
trap 'kill "$server" $board 2> /dev/null || true; rm -rf "$board_folder"' EXIT
for _ in $(seq 50); do
  if python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2> /dev/null; then break; fi
  sleep 0.1
done

export ZORBLAT_PLAYWRIGHT="$node_dir/node_modules"
node tests/web/page_test.js "http://127.0.0.1:$port/"
node tests/web/install_test.js "http://127.0.0.1:$port/"
node tests/web/phone_test.js "http://127.0.0.1:$port/"
node tests/web/page_controls_test.js "http://127.0.0.1:$port/"
node tests/web/replay_test.js "http://127.0.0.1:$port/" "$replays" "$root/build/zorblat" "$root/data"

# The page on the world board that serves it: a real server on SQLite, verifying with
# the desktop game.
board_port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
build/server/zorblat-scores --port "$board_port" --host 127.0.0.1 --db "sqlite:$board_folder/scores.sqlite" \
  --web build-web --game "$root/build/zorblat" --game-data "$root/data" --workers 1 > "$board_folder/server.log" 2>&1 &
board=$!
for _ in $(seq 100); do
  if python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$board_port/healthz')" 2> /dev/null; then break; fi
  sleep 0.1
done
node tests/web/board_test.js "http://127.0.0.1:$board_port/" || { cat "$board_folder/server.log"; exit 1; }
