#!/usr/bin/env bash
# Rewrites the expected work files of the interpreter's corpus from what
# M-T-P.Exe leaves now. Read the differences (git diff) before committing.
set -euo pipefail
top=$(cd "$(dirname "$0")/../../.." && pwd)
build=${1:-$top/build-h2}
cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" --target interp_tests mtp -j"$(nproc)" >/dev/null
INTERP_REGENERATE=1 "$build/bin/interp_tests" --gtest_filter='Golden/*'
git -C "$top" status --short -- tests/course/interpreter/corpus
