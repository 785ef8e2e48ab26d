#!/usr/bin/env bash
# Builds everything, warnings as errors, and runs the whole test suite: unit
# and end-to-end tests, the unit tests again under the address and
# undefined-behaviour sanitizers (built with clang when it is there), and a
# short run of each fuzz target when clang is there.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
jobs=$(nproc)

echo "== build and tests"
cmake -S "$top" -B "$top/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORTELIAN_WERROR=ON >/dev/null
cmake --build "$top/build-test" -j"$jobs"
(cd "$top/build-test" && ctest --output-on-failure -j"$jobs")

# The sanitizer stage is built with clang when it is there and can link the
# sanitizers, so that the whole tree, tests included, is built warning-free
# by both compilers without a third build; g++ otherwise.
sanitizer_build="$top/build-asan"
compiler=()
compiler_name=g++
if command -v clang++ >/dev/null 2>&1 &&
   echo 'int main() { return 0; }' |
     clang++ -x c++ -fsanitize=address,undefined -o /dev/null - >/dev/null 2>&1; then
  sanitizer_build="$top/build-asan-clang"
  compiler=(-DCMAKE_CXX_COMPILER=clang++)
  compiler_name=clang
fi
echo "== unit and course-program tests under the sanitizers ($compiler_name)"
cmake -S "$top" -B "$sanitizer_build" "${compiler[@]}" -DCMAKE_BUILD_TYPE=Debug -DVORTELIAN_SANITIZE=ON \
      -DVORTELIAN_WERROR=ON >/dev/null
cmake --build "$sanitizer_build" -j"$jobs"
(cd "$sanitizer_build" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --output-on-failure -j"$jobs" -LE e2e)

if command -v clang++ >/dev/null 2>&1 && [ "${VORTELIAN_SKIP_FUZZ:-}" != 1 ]; then
  echo "== fuzz targets (short runs)"
  cmake -S "$top" -B "$top/build-fuzz" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
        -DVORTELIAN_FUZZ=ON -DVORTELIAN_TESTS=OFF >/dev/null
  cmake --build "$top/build-fuzz" -j"$jobs"
  for target in "$top"/build-fuzz/bin/fuzz_*; do
    [ -x "$target" ] || continue
    echo "-- $(basename "$target")"
    # A dictionary beside the target's source, when it has one.
    dict="$top/tests/fuzz/$(basename "$target").dict"
    extra=()
    [ -f "$dict" ] && extra=(-dict="$dict")
    "$target" "${extra[@]}" -max_total_time="${FUZZ_SECONDS:-20}" -max_len=4096 >/dev/null 2>"$top/build-fuzz/$(basename "$target").log" \
      || { tail -40 "$top/build-fuzz/$(basename "$target").log"; exit 1; }
  done
fi
echo "== all tests passed"
