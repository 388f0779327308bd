#!/usr/bin/env bash
# The whole test suite, as CI runs it: builds everything and runs every test under a
# virtual X server with OpenAL Soft on a backend that needs no sound card; then the same
# suite built with AddressSanitizer and UndefinedBehaviorSanitizer (scripts/sanitize.sh,
# failing on any report); then every fuzz target on its checked-in corpus and a fixed
# number of mutations from a fixed seed, the same on every run (scripts/fuzz.sh --check);
# then the web page built and played in headless Chromium (tests/web/run.sh).
# Extra arguments go to ctest for the first run only.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/build.sh"
export ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"
(
  cd "$root/build"
  # Tests that open a window or an audio device run alone (RUN_SERIAL), the rest side by side.
  ZORBLAT_DATA_DIR="$root/data" xvfb-run -a -s "-screen 0 1600x1200x24" \
    ctest -j "$(nproc)" --output-on-failure --timeout 600 "$@"
)
echo "== Sanitized suite"
bash "$root/scripts/sanitize.sh"
echo "== Fuzz targets, ${ZORBLAT_FUZZ_RUNS:-20000} runs each from a fixed seed"
bash "$root/scripts/fuzz.sh" --check "${ZORBLAT_FUZZ_RUNS:-20000}"
echo "== Web page in a browser"
bash "$root/tests/web/run.sh"
