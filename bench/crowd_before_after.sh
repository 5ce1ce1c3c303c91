#!/usr/bin/env bash
# The headless frame cost of N standing humans (bench_sandbox_humans --standing) of two builds,
# run in turns on one pinned core so that a burst of load on the machine hits both, and the
# median of each build's medians with the ratio after / before. For a change that must not
# slow the crowd down, or that should speed it up: build the old commit's release preset into
# one folder and the new one into another.
#
#   bench/crowd_before_after.sh BEFORE_BIN_DIR AFTER_BIN_DIR [N] [ROUNDS] [CORE]
#                                                            default: 400 5 5
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
before="$1" after="$2" count="${3:-400}" rounds="${4:-5}" core="${5:-5}"
for dir in "$before" "$after"; do
  [[ -x "$dir/bench_sandbox_humans" ]] || { echo "bench/crowd_before_after.sh: no $dir/bench_sandbox_humans" >&2; exit 1; }
done

median() { tr ' ' '\n' <<<"$1" | grep -v '^$' | sort -g | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
run() {
  (cd "$root" && taskset -c "$core" "$1/bench_sandbox_humans" --standing --headless-only sandbox "$count") |
    sed -n 's/.*headless: median \([0-9.]*\) ms.*/\1/p'
}
costs_before="" costs_after=""
for round in $(seq "$rounds"); do
  b=$(run "$before") a=$(run "$after")
  costs_before+="$b " costs_after+="$a "
  echo "round $round: before $b ms, after $a ms"
done
mb=$(median "$costs_before") ma=$(median "$costs_after")
printf '%d standing humans headless, median of %d rounds: before %.2f ms, after %.2f ms, after / before %.2f\n' \
  "$count" "$rounds" "$mb" "$ma" "$(bc -l <<<"$ma / $mb")"
