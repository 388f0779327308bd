#!/usr/bin/env bash
# The installed game as a player gets it: installs the build into a temporary prefix,
# checks the layout and its desktop files, moves the prefix (a relocated install must
# still work) and checks the installed binary's command line. Running the installed
# game up to its title menu and its first save is the end-to-end test
# tests/game/e2e/installed_game_e2e_test.cpp.
# Usage: installed_game_test.sh <build-dir>
set -uo pipefail
build="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$scratch/first" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
mv "$scratch/first" "$scratch/moved"
prefix="$scratch/moved"
game="$prefix/games/zorblat"

for file in games/zorblat share/applications/zorblat.desktop share/metainfo/org.zorblat.zorblat.metainfo.xml \
            share/man/man6/zorblat.6.gz share/doc/zorblat/copyright; do
  [ -f "$prefix/$file" ] || fail "missing $file"
done
[ -n "$(ls -A "$prefix/share/zorblat/data" 2>/dev/null)" ] || fail "no data in share/zorblat/data"
# Each icon must be a PNG of its own size (width and height in the IHDR chunk).
for size in 32 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/zorblat.png"
  dims="$(od --endian=big -An -tu4 -j16 -N8 "$icon" 2>/dev/null | tr -s ' ' | sed 's/^ //')"
  [ "$dims" = "$size $size" ] || fail "icon $size: header '$dims'"
done

desktop-file-validate "$prefix/share/applications/zorblat.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/org.zorblat.zorblat.metainfo.xml" >"$scratch/as.log" 2>&1 \
  || { cat "$scratch/as.log"; fail "appstreamcli validate"; }

# The command line, from the installed binary.
"$game" --help >"$scratch/out" 2>"$scratch/err"; status=$?
[ $status -eq 0 ] && grep -q '^Usage: ' "$scratch/out" && grep -q -- '--music' "$scratch/out" && [ ! -s "$scratch/err" ] \
  || fail "--help: status $status"
"$game" --version >"$scratch/out" 2>&1; status=$?
[ $status -eq 0 ] && grep -qx 'zorblat [0-9.]*' "$scratch/out" || fail "--version: status $status, '$(cat "$scratch/out")'"
"$game" --no-such-option >"$scratch/out" 2>"$scratch/err"; status=$?
[ $status -eq 2 ] && grep -q 'Usage: ' "$scratch/err" && grep -q -- '--no-such-option' "$scratch/err" && [ ! -s "$scratch/out" ] \
  || fail "bad option: status $status"
"$game" --gamepad-mappings >"$scratch/out" 2>"$scratch/err"; status=$?
[ $status -eq 2 ] && grep -q -- "option '--gamepad-mappings' needs a file name" "$scratch/err" && grep -q 'Usage: ' "$scratch/err" \
  && ! grep -q 'unrecognised' "$scratch/err" && [ ! -s "$scratch/out" ] || fail "bare --gamepad-mappings: status $status"

[ $failures -eq 0 ] && echo "installed game: all checks passed"
exit $((failures > 0))
