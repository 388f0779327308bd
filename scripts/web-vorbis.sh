#!/usr/bin/env bash
# Fetches the sources of libogg and libvorbis from Debian's own source packages and
# unpacks them into $1/libogg and $1/libvorbis, for the browser build to compile
# (cmake/web.cmake): the same reference decoder the desktop links. Emscripten's
# own ports download from elsewhere; Debian's sources come through apt. Does nothing
# when both are already there.
#   bash scripts/web-vorbis.sh FOLDER
set -euo pipefail
folder="$(realpath -m "$1")"
if [ -f "$folder/libogg/src/framing.c" ] && [ -f "$folder/libvorbis/lib/vorbisfile.c" ]; then exit 0; fi
work="$folder/apt"
mkdir -p "$work/lists/partial" "$work/sources" "$folder/packages"

# A private apt view with source lines only, so the system's lists stay untouched.
sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > "$work/sources/debian-src.sources"
apt_opts=(-o "Dir::Etc::SourceParts=$work/sources" -o "Dir::Etc::SourceList=/dev/null"
  -o "Dir::State::Lists=$work/lists" -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache=")
apt-get -qq "${apt_opts[@]}" update
(cd "$folder/packages" && apt-get -qq "${apt_opts[@]}" source --download-only libogg libvorbis 2> /dev/null)

for name in libogg libvorbis; do
  rm -rf "${folder:?}/$name"
  dpkg-source --no-check -x "$(ls "$folder/packages/${name}"_*.dsc | head -n1)" "$folder/$name" > /dev/null
done
echo "libogg and libvorbis sources in $folder"
