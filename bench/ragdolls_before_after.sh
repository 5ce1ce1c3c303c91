#!/usr/bin/env bash
# The physics layer's cost over raw Bullet (bench_physics_ragdolls, active and settled rows) of
# two builds, run side by side on two pinned cores and then with the cores swapped, so that a
# burst of load on the machine hits both builds alike. Prints, per build and row, the median
# over all runs of the layer / raw ratio each run reports. Build the old commit's release
# preset into one folder and the new one into another.
#
#   bench/ragdolls_before_after.sh BEFORE_BIN_DIR AFTER_BIN_DIR [ROUNDS] [CORE_A] [CORE_B]
#                                                               default: 3 3 4
set -euo pipefail
before="$1" after="$2" rounds="${3:-3}" coreA="${4:-3}" coreB="${5:-4}"
for dir in "$before" "$after"; do
  [[ -x "$dir/bench_physics_ragdolls" ]] ||
    { echo "bench/ragdolls_before_after.sh: no $dir/bench_physics_ragdolls" >&2; exit 1; }
done
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
filter='^(RawBullet|RagboxLayer)'
run() {  # DIR CORE FILE
  taskset -c "$2" "$1/bench_physics_ragdolls" --benchmark_filter="$filter" 2>/dev/null |
    grep 'ragdoll chains:' >"$3"
}
for round in $(seq "$rounds"); do
  run "$before" "$coreA" "$out/before.$round.a" & run "$after" "$coreB" "$out/after.$round.a" & wait
  run "$before" "$coreB" "$out/before.$round.b" & run "$after" "$coreA" "$out/after.$round.b" & wait
  echo "round $round of $rounds done" >&2
done
for side in before after; do
  cat "$out/$side".* |
    sed -n 's/^ *\([0-9]*\) \([a-z]*\) ragdoll chains:.*ratio \([0-9.]*\).*/\2 \1 \3/p' |
    sort -k1,1 -k2,2n -k3,3g |
    awk -v side="$side" '
      { key = $1 " " $2; v[key, ++n[key]] = $3; if (!(key in seen)) { seen[key]; order[++k] = key } }
      END {
        for (i = 1; i <= k; ++i) {
          key = order[i]; c = n[key]
          m = c % 2 ? v[key, (c + 1) / 2] : (v[key, c / 2] + v[key, c / 2 + 1]) / 2
          split(key, part, " ")
          printf "%-6s %-7s %3d chains: median ratio %.3f over %d runs (%.3f-%.3f)\n",
                 side, part[1], part[2], m, c, v[key, 1], v[key, c]
        }
      }'
done
