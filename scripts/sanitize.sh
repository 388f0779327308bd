#!/usr/bin/env bash
# Builds everything into build-asan/ with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs the whole test suite under a virtual X server. Forked children and the game
# binary the tests start are the sanitized ones; any report from any process fails the run.
# Extra arguments go to ctest (e.g. -R Collector).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-asan"
cd "$root"

bash scripts/install-packages.sh
if ! command -v clang++ > /dev/null; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends clang
fi

# Every process writes its reports to files here rather than to a standard error that a
# test may capture or discard, so a report in a child process cannot go unseen.
logs="$(mktemp -d /tmp/zorblat-sanitize-XXXXXX)"
trap 'rmdir "$logs" 2> /dev/null || true' EXIT

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:log_path=$logs/asan"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$logs/ubsan"
# Leaks count too; the list may name third-party libraries only, never our code.
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0"

# The asan preset: clang, because its one combined runtime sends UBSan reports to
# log_path as well (GCC's separate UBSan runtime always writes them to standard error).
# Its build writes the assets into build-asan/data with the sanitized generator.
cmake --preset asan > /dev/null
cmake --build --preset asan -j "$(nproc)"

export ZORBLAT_DATA_DIR="$build/data"
export ALSOFT_DRIVERS=null

status=0
xvfb-run -a -s "-screen 0 1600x1200x24" ctest --preset asan -j "$(nproc)" "$@" || status=$?

reports=("$logs"/*)
if [ -e "${reports[0]}" ]; then
  echo "Sanitizer reports (kept in $logs):"
  for r in "${reports[@]}"; do
    echo "=== $r"
    cat "$r"
  done
  status=1
else
  echo "No sanitizer reports."
fi
exit "$status"
