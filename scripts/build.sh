#!/usr/bin/env bash
# Builds everything (library, game, tools, tests, benchmarks) into build/ with the
# default preset; the build also writes the asset tree data/ beside the sources.
# Incremental: an up-to-date build is a no-op.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/install-packages.sh all

# Configured again each time, so a folder last configured for play only gets its tests back.
cmake --preset default > /dev/null
cmake --build --preset default -j "$(nproc)"
