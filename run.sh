#!/usr/bin/env bash
# Builds everything and starts VORTELIAN in a fresh copy of the course folder,
# with the course programs found on PATH.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
build="$top/build"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVORTELIAN_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
course="$top/course-run"
rm -rf "$course"
cp -r "$top/demo" "$course"
cd "$course"
PATH="$build/bin:$PATH" exec "$build/bin/vortelian"
