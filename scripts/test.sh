#!/usr/bin/env bash
# Builds everything, then runs the whole test suite under a virtual X server
# with OpenAL Soft on a backend that needs no sound card.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/build.sh"
cd "$root/build"
export ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"
export ZORBLAT_DATA_DIR="$root/data"
xvfb-run -a -s "-screen 0 1600x1200x24" ctest --output-on-failure --timeout 600 "$@"
