#!/usr/bin/env bash
# The whole test suite, as CI runs it, in four stages:
#   unit      builds everything and runs every test under a virtual X server, with
#             OpenAL Soft on a backend that needs no sound card (ctest --preset default)
#   sanitize  the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer
#             (scripts/sanitize.sh), failing on any report
#   fuzz      every fuzz target on its checked-in corpus and a fixed number of mutations
#             from a fixed seed, the same on every run (scripts/fuzz.sh --check)
#   web       the web page built and played in headless Chromium (tests/web/run.sh)
#
#   bash scripts/test.sh                      every stage, in that order
#   bash scripts/test.sh --stage NAME [...]   one stage; extra arguments go to its ctest
#                                             (unit, sanitize) or its fuzz check (fuzz)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

stage_unit() {
  bash scripts/build.sh
  # Tests that open a window or an audio device run alone (RUN_SERIAL), the rest side by side.
  xvfb-run -a -s "-screen 0 1600x1200x24" ctest --preset default -j "$(nproc)" "$@"
}
stage_sanitize() { bash scripts/sanitize.sh "$@"; }
stage_fuzz() { bash scripts/fuzz.sh --check "${1:-${ZORBLAT_FUZZ_RUNS:-20000}}"; }
stage_web() { bash tests/web/run.sh; }

if [ "${1:-}" = "--stage" ]; then
  stage="${2:-}"
  shift 2 || true
  case "$stage" in
    unit | sanitize | fuzz | web) "stage_$stage" "$@" ;;
    *) echo "usage: $0 [--stage unit|sanitize|fuzz|web [arguments]]" >&2; exit 2 ;;
  esac
  exit
fi

stage_unit "$@"
echo "== Sanitized suite"
stage_sanitize
echo "== Fuzz targets, ${ZORBLAT_FUZZ_RUNS:-20000} runs each from a fixed seed"
stage_fuzz
echo "== Web page in a browser"
stage_web
