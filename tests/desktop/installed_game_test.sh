#!/usr/bin/env bash
# The installed game as a player gets it: installs the build into a temporary prefix,
# checks the layout and its desktop files, moves the prefix (a relocated install must
# still work), then runs the installed binary from an unrelated empty folder and
# checks that it found its data there and wrote nothing into that folder.
# Usage: installed_game_test.sh <build-dir>   (needs $DISPLAY for the last step)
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
[ $status -eq 0 ] && grep -q '^Usage: ' "$scratch/out" && [ ! -s "$scratch/err" ] || fail "--help: status $status"
"$game" --version >"$scratch/out" 2>&1; status=$?
[ $status -eq 0 ] && grep -qx 'zorblat [0-9.]*' "$scratch/out" || fail "--version: status $status, '$(cat "$scratch/out")'"
"$game" --no-such-option >"$scratch/out" 2>"$scratch/err"; status=$?
[ $status -eq 2 ] && grep -q 'Usage: ' "$scratch/err" && grep -q -- '--no-such-option' "$scratch/err" && [ ! -s "$scratch/out" ] \
  || fail "bad option: status $status"

# A run from an empty folder with a private XDG data home: the game must read its
# data from the moved prefix, and leave the working folder empty. Start-up under strace
# on a busy machine can take several seconds, so the run is given room.
mkdir "$scratch/elsewhere" "$scratch/xdg"
(cd "$scratch/elsewhere" && XDG_DATA_HOME="$scratch/xdg" ALSOFT_DRIVERS=null \
  timeout -s TERM 15 strace -f -qq -e trace=openat -o "$scratch/opens" "$game" >"$scratch/run.out" 2>&1)
grep -v ENOENT "$scratch/opens" | grep -q "\"$prefix/share/zorblat/data/" \
  || { head -c 3000 "$scratch/run.out"; fail "the installed game opened no data file from its prefix"; }
if grep "\"$prefix/share/zorblat/data/" "$scratch/opens" | grep -q ENOENT; then
  grep "\"$prefix/share/zorblat/data/" "$scratch/opens" | grep ENOENT | head -5
  fail "data files missing from the install"
fi
[ -z "$(ls -A "$scratch/elsewhere")" ] || fail "the game wrote into its working folder: $(ls -A "$scratch/elsewhere")"

[ $failures -eq 0 ] && echo "installed game: all checks passed"
exit $((failures > 0))
