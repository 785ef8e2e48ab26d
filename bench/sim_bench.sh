#!/usr/bin/env bash
# What a simulation costs over a plain run of the same algorithm: M-T-P.Exe
# on a loop of a million turns (bench/interp/simloop.alg), then on the bubble
# sort of 3 000 cells (bench/interp/array.alg, whose silent turns change
# thousands of cells), run N, then S OUI (every turn traced, up to the
# trace's cap, and the values beside it), then S NON 3 (three turns of each
# loop traced). The three run in turn, the rounds repeated; each round gives
# the ratio of each simulation's time to the plain run's, and the minimum
# and median of those ratios are printed.
#
#   bench/sim_bench.sh [rounds]     BUILD_DIR=... to reuse a Release build
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-11}
build=${BUILD_DIR:-$top/build-bench}

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVORTELIAN_TESTS=OFF >/dev/null
cmake --build "$build" --target mtp -j"$(nproc)" >/dev/null
build=$(cd "$build" && pwd)
mtp="$build/bin/M-T-P.Exe"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$top/bench/interp/simloop.alg" "$top/bench/interp/array.alg" "$scratch"/
cd "$scratch"

# run_us FOLDER ALGORITHM MODE...: the wall time of one run, in
# microseconds. EPOCHREALTIME: no process of its own around the run. Each
# mode runs in a folder of its own, so that none pays for emptying the work
# files another mode left (S OUI's trace is megabytes).
run_us() {
  local t0 t1 folder=$1 algorithm=$2
  shift 2
  cd "$folder"
  t0=${EPOCHREALTIME/[.,]/}
  "$mtp" "../$algorithm" "$@" </dev/null >/dev/null 2>&1 || true
  t1=${EPOCHREALTIME/[.,]/}
  cd ..
  echo $((t1 - t0))
}
mkdir plain oui non

for algorithm in simloop.alg array.alg; do
  : >rounds.txt
  for ((k = 0; k < rounds; k++)); do
    n=$(run_us plain "$algorithm" N OUI 3)
    oui=$(run_us oui "$algorithm" S OUI 3)
    non=$(run_us non "$algorithm" S NON 3)
    echo "$n $oui $non" >>rounds.txt
  done
  grep -q '^001' oui/Simulation.Vtn || { echo "warning: no trace was written" >&2; }

  awk -v algorithm="$algorithm" '
    function sort(a, n,   i, j, t) { for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j-1] > a[j]; j--) { t = a[j]; a[j] = a[j-1]; a[j-1] = t } }
    { n[NR] = $1; oui[NR] = $2 / ($1 > 0 ? $1 : 1); non[NR] = $3 / ($1 > 0 ? $1 : 1); tn[NR] = $1; to[NR] = $2; tm[NR] = $3 }
    END {
      sort(oui, NR); sort(non, NR); sort(tn, NR); sort(to, NR); sort(tm, NR)
      m = int((NR + 1) / 2)
      printf "%s, plain run N: median %.1f ms; S OUI %.1f ms; S NON 3 %.1f ms (%d rounds)\n", algorithm, tn[m] / 1000, to[m] / 1000, tm[m] / 1000, NR
      printf "%-28s %8s %8s\n", "", "min", "median"
      printf "%-28s %8.2f %8.2f\n", "S OUI / N", oui[1], oui[m]
      printf "%-28s %8.2f %8.2f\n", "S NON 3 / N", non[1], non[m]
    }' rounds.txt
done
