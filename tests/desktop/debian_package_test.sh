#!/usr/bin/env bash
# The Debian package: cpack builds it into a scratch folder; it must hold the game
# in /usr/games with its data, desktop entry and icons, name the shared libraries
# it links as dependencies, and pass lintian without errors.
# Usage: debian_package_test.sh <build-dir>
set -uo pipefail
build="$(cd "$1" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

(cd "$build" && cpack -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log"; echo "FAIL: cpack"; exit 1; }
deb="$(ls "$scratch"/zorblat_*.deb 2>/dev/null | head -1)"
[ -n "$deb" ] || { echo "FAIL: no zorblat_*.deb"; exit 1; }

[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"
depends="$(dpkg-deb -f "$deb" Depends)"
for lib in libglfw3 libopenal1 libgl1 libpng16-16; do
  [[ "$depends" == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done
contents="$(dpkg-deb -c "$deb" | awk '{print $6}')"
for file in ./usr/games/zorblat ./usr/share/applications/zorblat.desktop \
            ./usr/share/icons/hicolor/256x256/apps/zorblat.png ./usr/share/man/man6/zorblat.6.gz; do
  grep -qx -- "$file" <<<"$contents" || fail "package lacks $file"
done
grep -q '^\./usr/share/zorblat/data/.' <<<"$contents" || fail "package holds no data"

# scripts/install-packages.sh brings lintian; a machine without it fails here rather
# than passing a package nobody checked.
if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" >"$scratch/lintian.log" 2>&1 || { cat "$scratch/lintian.log"; fail "lintian"; }
  grep '^E:' "$scratch/lintian.log"
else
  fail "lintian is not installed (scripts/install-packages.sh installs it)"
fi

[ $failures -eq 0 ] && echo "debian package: all checks passed"
exit $((failures > 0))
