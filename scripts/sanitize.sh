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
data="$(mktemp -d /tmp/zorblat-sanitize-data-XXXXXX)"
trap 'rm -rf "$data"; rmdir "$logs" 2> /dev/null || true' EXIT

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:log_path=$logs/asan"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$logs/ubsan"
# Leaks count too; the list may name third-party libraries only, never our code.
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0"

# clang, because its one combined runtime sends UBSan reports to log_path as well (GCC's
# separate UBSan runtime always writes them to standard error).
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
link="-fsanitize=address,undefined"
# Mesa's software driver, once glfwTerminate has unloaded it, leaves blocks that only its own
# (now gone) globals pointed to, and LeakSanitizer cannot name an unloaded module to suppress
# them. Linking the sanitized programs against it keeps it loaded until exit.
driver="$(ls /usr/lib/*/dri/swrast_dri.so 2> /dev/null | head -n 1 || true)"
soname="$([ -n "$driver" ] && objdump -p "$driver" | awk '/SONAME/ {print $2}' || true)"
if [ -n "$soname" ]; then
  pin="$build/mesa-pin"  # the driver under its own name, where the programs' run path finds it
  mkdir -p "$pin"
  ln -sfn "$driver" "$pin/$soname"
  link="$link -Wl,--push-state,--no-as-needed $pin/$soname -Wl,--pop-state -Wl,-rpath,$pin"
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="$link" -DCMAKE_SHARED_LINKER_FLAGS="$link" > /dev/null
cmake --build "$build" -j 2

# The end-to-end tests read the assets from here; writing them runs the generator sanitized too.
"$build/tools/assets/zorblat_assets" "$data/data" > /dev/null
export ZORBLAT_DATA_DIR="$data/data"
export ALSOFT_DRIVERS=null

status=0
(cd "$build" && xvfb-run -a -s "-screen 0 1600x1200x24" ctest --output-on-failure --timeout 1200 "$@") || status=$?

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
