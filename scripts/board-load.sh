#!/usr/bin/env bash
# Load on the world board server, measured with wrk against 127.0.0.1 only: for each
# store (SQLite, then PostgreSQL in a throwaway cluster), a board with 1,000 runs is
# read (GET /api/board) and replays are posted (POST /api/runs, each verified by the
# game in full, then refused for its seed, so the board stays as it was), each for a
# fixed time. Needs a built tree (bash scripts/build.sh). Prints wrk's figures.
#   bash scripts/board-load.sh [SECONDS]   (default 20 per run)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
seconds="${1:-20}"
port=18181
server="$root/build/server/zorblat-scores"
replay="$root/tests/data/replays/to-game-over.replay"
pg_bin=/usr/lib/postgresql/15/bin
[ -x "$server" ] || { echo "build first: bash scripts/build.sh" >&2; exit 1; }
command -v wrk > /dev/null || { echo "wrk is missing: bash scripts/install-packages.sh board" >&2; exit 1; }

scratch="$(mktemp -d /tmp/zorblat-board-load-XXXXXX)"
server_pid=""
pg_as=""
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  if [ -f "$scratch/pg/PG_VERSION" ]; then $pg_as "$pg_bin/pg_ctl" -D "$scratch/pg" -m fast -w stop > /dev/null 2>&1 || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# The server refuses to be loaded by anyone but this machine: it listens on 127.0.0.1.
start_server() {
  "$server" --host 127.0.0.1 --port "$port" --db "$1" --rate 0 --workers 2 --queue 8 2> "$scratch/server.log" &
  server_pid=$!
  for _ in $(seq 100); do
    curl -fs "http://127.0.0.1:$port/healthz" > /dev/null && return 0
    sleep 0.1
  done
  echo "the server did not start:" >&2; cat "$scratch/server.log" >&2; exit 1
}
stop_server() { kill "$server_pid"; wait "$server_pid" || true; server_pid=""; }

# 1,000 runs on the free board, written straight into the store with the server's own
# schema (the server made it when it started once).
fill_board() {
  local id="printf('%016x', n)" bytes="x'00'" connect=(sqlite3 "$scratch/scores.sqlite")
  if [ "$1" = postgresql ]; then
    id="lpad(to_hex(n), 16, '0')" bytes="'\\x00'::bytea"
    connect=($pg_as "$pg_bin/psql" -q -h "$scratch" -p 5432 -U postgres -d postgres -c)
  fi
  "${connect[@]}" "INSERT INTO runs (id, token_id, board, day, name, score, updates, seconds, seed, issued_ms,
    submitted_ms, replay) SELECT $id, 'load' || n, 'free', '', 'player ' || n, (n * 7919) % 1000, 600, 10, 1, 0, n,
    $bytes FROM (WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 1000) SELECT n FROM c) AS s;"
}

cat > "$scratch/post.lua" <<'LUA'
-- POST the replay with one token; tallies the answers' statuses.
local f = io.open(os.getenv("REPLAY"), "rb")
wrk.method = "POST"
wrk.body = f:read("*a")
f:close()
wrk.headers["Content-Type"] = "application/octet-stream"
statuses = {}  -- global: read from each thread by done()
local threads = {}
function setup(thread) table.insert(threads, thread) end
function init() statuses = {} end
function response(status) statuses[status] = (statuses[status] or 0) + 1 end
function done()
  local total = {}
  for _, t in ipairs(threads) do
    for code, n in pairs(t:get("statuses")) do total[code] = (total[code] or 0) + n end
  end
  for code, n in pairs(total) do io.write(string.format("  status %d: %d\n", code, n)) end
end
LUA

measure() {
  local store="$1" db="$2"
  start_server "$db"; stop_server
  fill_board "$store"
  start_server "$db"
  echo "== $store: GET /api/board?board=free&limit=50, 2 threads, 32 connections, ${seconds}s"
  wrk -t2 -c32 -d"${seconds}s" --latency "http://127.0.0.1:$port/api/board?board=free&limit=50" | sed -n '2,20p'
  local token
  token="$(curl -fs -X POST -d '{"mode":"free"}' "http://127.0.0.1:$port/api/runs/start" | sed 's/.*"token":"\([^"]*\)".*/\1/')"
  # 4 at once keep both workers busy; 16 are more than the workers and queue (2 + 8) hold,
  # and the rest must be turned away with 503 at once.
  for connections in 4 16; do
    echo "== $store: POST /api/runs (to-game-over.replay, verified in full), $connections connections, ${seconds}s"
    REPLAY="$replay" wrk -t1 -c"$connections" -d"${seconds}s" --timeout 60s -s "$scratch/post.lua" \
      "http://127.0.0.1:$port/api/runs?token=$token&name=load" | sed -n '3,20p'
  done
  stop_server
}

measure sqlite "sqlite:$scratch/scores.sqlite"

if [ -x "$pg_bin/initdb" ]; then
  if [ "$(id -u)" -eq 0 ]; then chown nobody "$scratch"; pg_as="runuser -u nobody --"; fi
  $pg_as "$pg_bin/initdb" -D "$scratch/pg" -A trust -U postgres -E UTF8 --no-sync > "$scratch/initdb.log"
  $pg_as "$pg_bin/pg_ctl" -D "$scratch/pg" -l "$scratch/pg.log" -w \
    -o "-p 5432 -k $scratch -c listen_addresses=''" start > /dev/null
  measure postgresql "postgresql:///postgres?host=$scratch&port=5432&user=postgres"
else
  echo "PostgreSQL 15 is not installed: its run skipped (bash scripts/install-packages.sh board)"
fi
