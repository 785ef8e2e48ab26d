#!/usr/bin/env bash
# Builds in release mode and runs every benchmark; each prints its figures as
# ratios against a peer measured in the same run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$top" -B "$top/build-bench" -DCMAKE_BUILD_TYPE=Release -DVORTELIAN_TESTS=OFF >/dev/null
cmake --build "$top/build-bench" -j"$(nproc)" >/dev/null
echo "== terminal output and start-up"
"$top/build-bench/bin/bench_terminal" "$top/build-bench/bin/vortelian" "$top/demo" "${1:-400}"
echo "== End and Alt-R on a million lines" && "$top/build-bench/bin/bench_scroll"
echo "== Dérouler over a loop of 120 000 trace lines" && "$top/build-bench/bin/bench_trace"
echo "== M-T-P.Exe against python3 and Lua 5.4" && "$top/bench/interp_bench.sh"
echo "== A simulation against the plain run of the same loop" && BUILD_DIR="$top/build-bench" "$top/bench/sim_bench.sh"
echo "== M-T-P.Exe compiling and Indent.Exe arranging large algorithms: peak memory over the source's size" && BUILD_DIR="$top/build-bench" "$top/bench/compile_bench.sh"
