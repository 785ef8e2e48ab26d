#!/usr/bin/env bash
# What M-T-P.Exe takes to compile large generated algorithms: 700 000 lines
# of "x <- 1", and calls of 60 000 arguments; and what Indent.Exe takes to
# arrange the first (row "arrange", RETRAIT 3 OUI). Prints the time and the
# peak memory (maximum resident size) of each, and that peak over the
# source's size. The run that follows the compilation is short beside it.
#
#   bench/compile_bench.sh     BUILD_DIR=... to reuse a Release build
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build-bench}
if [ ! -x /usr/bin/time ]; then
  echo "/usr/bin/time is missing (GNU time, for the peak memory)" >&2
  exit 1
fi

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVORTELIAN_TESTS=OFF >/dev/null
cmake --build "$build" --target mtp indent -j"$(nproc)" >/dev/null
mtp="$build/bin/M-T-P.Exe"
indent="$build/bin/Indent.Exe"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

python3 - <<'PY'
n = 60000
params = ", ".join("p%d" % i for i in range(n))
args = ", ".join(str(i % 10) for i in range(n))
with open("lines.alg", "w") as f:
    f.write("ALGORITHME M\nVAR x : ENTIER\nDEBUT\n" + "   x <- 1\n" * 700000 + "FIN\n")
with open("calls.alg", "w") as f:
    f.write("ALGORITHME G\nVAR s : ENTIER\nPROCEDURE P(%s : ENTIER)\nDEBUT\n s <- s + p1\nFIN\n"
            "DEBUT\n s <- 0\n%sFIN\n" % (params, (" P(%s)\n" % args) * 16))
PY

printf '%-10s %10s %8s %10s %8s\n' source bytes seconds "peak KB" ratio
# The source's bytes, then the command: one row of the table.
measure() {
  local name=$1 bytes=$2
  shift 2
  /usr/bin/time -f '%e %M' -o time.txt "$@" </dev/null >/dev/null 2>&1 || true
  read -r seconds peak <time.txt
  ratio=$(awk -v p="$peak" -v b="$bytes" 'BEGIN { printf "%.0f", p * 1024 / b }')
  printf '%-10s %10d %8s %10d %8s\n' "$name" "$bytes" "$seconds" "$peak" "$ratio"
}
for name in lines calls; do
  measure "$name" "$(stat -c %s "$name.alg")" "$mtp" "$name.alg" N
done
# Indent.Exe rewrites its file (and leaves a .BAK): a copy of the lines.
cp lines.alg arrange.alg
measure arrange "$(stat -c %s arrange.alg)" "$indent" arrange.alg 3 OUI
