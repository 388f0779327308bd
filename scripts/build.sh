#!/usr/bin/env bash
# Builds everything (library, game, tools, tests, benchmarks) into build/ and
# generates the asset tree data/ beside it. Incremental: an up-to-date build is a no-op.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/install-packages.sh

if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build -j "$(nproc)"

# The generator writes data/ deterministically; rerun it only when it changed.
generator=build/tools/assets/zorblat_assets
if [ -x "$generator" ]; then
  if [ ! -f data/.generated ] || [ "$generator" -nt data/.generated ]; then
    "$generator" data
    touch data/.generated
  fi
fi
