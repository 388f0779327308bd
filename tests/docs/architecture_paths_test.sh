#!/usr/bin/env bash
# Every path docs/architecture.md names exists, so the page stays true as files move.
# A path is a backquoted word with a slash in it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
page="$root/docs/architecture.md"
missing=0
named=0
while read -r path; do
  named=$((named + 1))
  if [ ! -e "$root/$path" ]; then
    echo "docs/architecture.md names $path, which does not exist"
    missing=1
  fi
done < <(grep -o '`[^`]*/[^`]*`' "$page" | tr -d '`' | sort -u)
if [ "$named" -eq 0 ]; then
  echo "no paths found in $page: the check reads nothing"
  exit 1
fi
exit "$missing"
