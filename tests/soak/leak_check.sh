#!/usr/bin/env bash
# The soak must catch a leak: a short soak that leaks collected objects and malloc
# bytes every sample has to fail, naming both the live bytes and the resident memory.
# Arguments: the minutes and options of a short soak (scripts/soak.sh's).
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="$(bash "$root/scripts/soak.sh" "$@" --leak-kib 12288 2>&1)"
status=$?
echo "$out"
if [ "$status" -ne 1 ]; then
  echo "leak check: the leaking soak exited with $status, not 1"
  exit 1
fi
for figure in "live bytes" "resident bytes"; do
  if ! grep -q "^FAIL: $figure keep growing" <<< "$out"; then
    echo "leak check: the leaking soak did not fail on $figure"
    exit 1
  fi
done
echo "leak check: the leak was caught"
