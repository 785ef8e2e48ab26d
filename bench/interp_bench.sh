#!/usr/bin/env bash
# The interpreter of M-T-P.Exe against python3 and Lua 5.4 on the same four
# algorithms (bench/interp/): a counting loop, nested loops over an array, a
# double recursion, strings made of pieces. Each runs with its standard input not a terminal, in a
# scratch folder; the best of a few runs counts. Prints the times and the
# ratios of the peers' times to ours (above 1: we are faster). A peer that is
# not installed is left out (its columns show "-"); nothing is installed.
#
#   bench/interp_bench.sh [runs]     BUILD_DIR=... to reuse a Release build
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-3}
build=${BUILD_DIR:-$top/build-bench}

lua=$(command -v lua5.4 || true)
if [ -z "$lua" ]; then
  echo "lua5.4 is missing: that peer is left out" >&2
fi
if ! command -v python3 >/dev/null 2>&1; then
  echo "python3 is missing" >&2
  exit 1
fi
# The interpreter itself, not a version manager's wrapper script in front.
python=$(python3 -c 'import sys; print(sys.executable)')

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVORTELIAN_TESTS=OFF >/dev/null
cmake --build "$build" --target mtp -j"$(nproc)" >/dev/null
# Absolute: the runs happen in a scratch folder.
build=$(cd "$build" && pwd)
mtp="$build/bin/M-T-P.Exe"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$top"/bench/interp/* "$scratch"/
cd "$scratch"

now() { date +%s%N; }

# best_of NAME CMD...: the shortest wall time in ms over the runs; the
# command's first output line goes to NAME.out.
best_of() {
  local name=$1
  shift
  local best=""
  for ((k = 0; k < runs; k++)); do
    local t0 t1 ms
    t0=$(now)
    "$@" </dev/null >"$name.out" 2>/dev/null || true
    t1=$(now)
    ms=$(( (t1 - t0) / 1000000 ))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  echo "$best"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b <= 0) b = 1; printf "%.1f", a / b }'; }

printf "%-8s %12s %12s %12s %10s %10s\n" "" "M-T-P.Exe" "python3" "lua5.4" "py/ours" "lua/ours"
for algo in loop array fib chaines; do
  ours=$(best_of "$algo.mtp" "$mtp" "$algo.alg" N OUI 3)
  py=$(best_of "$algo.py" "$python" "$algo.py")
  lu_time="-" lu_ratio="-" lu_result="-"
  if [ -n "$lua" ]; then
    lu=$(best_of "$algo.lua" "$lua" "$algo.lua")
    lu_time="$lu ms"
    lu_ratio=$(ratio "$lu" "$ours")
    lu_result=$(head -n 1 "$algo.lua.out")
  fi
  # Our output ends with the closing message; the result is its first line.
  mine=$(head -n 1 "$algo.mtp.out")
  if [ "$mine" != "$(head -n 1 "$algo.py.out")" ] || { [ -n "$lua" ] && [ "$mine" != "$lu_result" ]; }; then
    echo "warning: $algo gives different results: '$mine', '$(head -n 1 "$algo.py.out")', '$lu_result'" >&2
  fi
  printf "%-8s %10s ms %10s ms %13s %10s %10s\n" "$algo" "$ours" "$py" "$lu_time" "$(ratio "$py" "$ours")" "$lu_ratio"
done
