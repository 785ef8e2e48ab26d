#!/usr/bin/env bash
# Runs one test command with a TMPDIR of its own, made here and removed
# afterwards, so that a test sees only what it made itself and never
# anybody's leftovers. What the test leaves there fails it: nothing a test
# makes may outlive it.
set -u
base=${TMPDIR:-/tmp}
dir=$(mktemp -d "$base/vt-test-XXXXXX") || { echo "isolated.sh: no folder in $base" >&2; exit 1; }
# Open to others for reading, as /tmp is: some tests run a program as
# "nobody" in a folder of theirs.
chmod 755 "$dir"
TMPDIR=$dir "$@"
rc=$?
# Folders a test made read-only are opened again so that they can go.
chmod -R u+rwx "$dir" 2>/dev/null
left=$(cd "$dir" && ls -A)
if [ -n "$left" ]; then
  echo "isolated.sh: left behind in TMPDIR by the test:" >&2
  (cd "$dir" && ls -lA) >&2
  [ "$rc" -ne 0 ] || rc=1
fi
rm -rf "$dir"
exit "$rc"
