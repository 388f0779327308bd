#!/usr/bin/env bash
# Builds the libFuzzer targets (tests/fuzz) into build-fuzz/ with clang, AddressSanitizer
# and UndefinedBehaviorSanitizer, seeds each target's corpus and runs every target.
# Fails when any target finds a crash, a leak, a sanitizer report or a broken check; the
# input is kept under build-fuzz/crashes/<target>/.
#
#   bash scripts/fuzz.sh [seconds-per-target] [target...]
#     Explores for the given time (default 60) from a random seed, growing the corpus
#     kept in build-fuzz/corpus/<target>/ from run to run. Copy what it finds into
#     tests/fuzz/corpus/<target>/ so every later check runs it.
#   bash scripts/fuzz.sh --check [runs-per-target] [target...]
#     What CI runs: the same every time for the same commit. Every checked-in input
#     (tests/fuzz/corpus/, the reproducers among them) and the gathered seeds, then a
#     fixed number of mutations (default 20000) from a fixed random seed, on a corpus
#     made afresh; no clock decides what runs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-fuzz"
check=false
if [ "${1:-}" = "--check" ]; then
  check=true
  shift
fi
if $check; then amount="${1:-20000}"; else amount="${1:-60}"; fi
shift || true
cd "$root"

bash scripts/install-packages.sh

# The fuzz preset; its build writes our generated data, the first seed of every file
# reader, into build-fuzz/seed-data.
cmake --preset fuzz > /dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in tests/fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
ASAN_OPTIONS=detect_leaks=0 cmake --build --preset fuzz -j "$(nproc)" --target data song_image_seeds "${targets[@]}"
data="$build/seed-data"

# Files made by other tools, taken from installed Debian packages at run time (their
# licences let us read them, not necessarily ship them), and a few made here by sox and
# ImageMagick in formats our generator never writes.
gather() {  # gather <corpus> <max files> <find arguments...>
  local corpus="$1" count="$2"
  shift 2
  find "$@" -type f -size -300k 2> /dev/null | sort | head -n "$count" |
    while read -r f; do cp -n "$f" "$corpus/$(echo "$f" | tr '/' '_')"; done
}
seed() {  # seed <target> <corpus>
  local corpus="$2"
  mkdir -p "$corpus"
  if [ -d "tests/fuzz/corpus/$1" ]; then cp -n tests/fuzz/corpus/"$1"/* "$corpus"/ 2> /dev/null || true; fi
  case "$1" in
    wav_fuzz)
      gather "$corpus" 40 "$data/sfx" -name '*.wav'
      gather "$corpus" 10 /usr/share/sounds/alsa -name '*.wav'
      sox -n -r 8000 -c 1 -b 8 "$corpus/sox_u8.wav" synth 0.05 sine 300 2> /dev/null || true
      sox -n -r 44100 -c 2 -b 24 "$corpus/sox_s24.wav" synth 0.02 sine 300 2> /dev/null || true
      ;;
    ogg_fuzz)
      gather "$corpus" 20 /usr/share/sounds/freedesktop/stereo -name '*.oga'
      sox -n -r 22050 -c 1 "$corpus/sox_mono.ogg" synth 0.1 sine 440 2> /dev/null || true
      sox -n -r 44100 -c 2 "$corpus/sox_stereo.ogg" synth 0.1 sine 440 2> /dev/null || true
      ;;
    image_fuzz)
      gather "$corpus" 30 "$data" -name '*.png' -size -20k
      gather "$corpus" 15 /usr/share/icons/hicolor /usr/share/pixmaps -name '*.png' -size -8k
      for format in tga bmp gif jpg pnm psd; do
        convert -size 7x5 gradient:red-blue "$corpus/convert.$format" 2> /dev/null || true
      done
      # PNG kinds our generator never writes: palette, 16-bit, interlaced.
      for kind in png8 png48 png64; do
        convert -size 9x7 gradient:red-blue -alpha on -interlace PNG "$kind:$corpus/convert-$kind.png" 2> /dev/null || true
      done
      ;;
    replay_fuzz) cp tests/data/replays/*.replay "$corpus"/ ;;
    string_load_fuzz)
      gather "$corpus" 10 /usr/share/common-licenses -size -20k
      ;;
    song_image_fuzz)
      # Each pattern frame of our songs as the loader reads it back.
      for song in "$data"/music/*.png; do
        ASAN_OPTIONS=detect_leaks=0 "$build/tests/fuzz/song_image_seeds" "$song" "$corpus"
      done
      ;;
  esac
}

status=0
summary=()
for target in "${targets[@]}"; do
  crashes="$build/crashes/$target"
  mkdir -p "$crashes"
  if $check; then
    corpus="$build/check-corpus/$target"
    rm -rf "$corpus"
    limits=(-seed=1 -runs="$amount")
  else
    corpus="$build/corpus/$target"
    limits=(-max_total_time="$amount")
  fi
  seed "$target" "$corpus"
  log="$build/$target.log"
  # Standard output is closed for the target (the string reader prints a line per bad
  # text); the image reader may hold a 32 MB file and 32 MB of pixels, hence the limits.
  if ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1" \
     LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0" \
     "$build/tests/fuzz/$target" "${limits[@]}" -close_fd_mask=1 \
       -rss_limit_mb=4096 -malloc_limit_mb=2048 -timeout=25 -print_final_stats=1 \
       -artifact_prefix="$crashes/" "$corpus" > "$log" 2>&1; then
    result="no crash"
  else
    result="FAILED (see $log)"
    status=1
  fi
  execs="$(awk '/stat::number_of_executed_units/ {print $2}' "$log" | tail -n 1)"
  summary+=("$target: ${execs:-0} executions, corpus $(ls "$corpus" | wc -l) files, $result")
done
printf '%s\n' "${summary[@]}"
exit "$status"
