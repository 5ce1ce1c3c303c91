#!/usr/bin/env bash
# The attract demo as a test: `ragbox --demo` played headless from start to end, then its
# outcome checked in the state dump and the log. What the demo script does, this checks.
#   demo_test.sh RAGBOX_BINARY SOURCE_DIR
set -euo pipefail
ragbox=$1
source_dir=$2
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The script aims from the level's layout; one made for an older layout misses its marks.
if ! python3 "$source_dir/assets/demo/make-demo-input.py" | cmp -s - "$source_dir/assets/demo/demo.input"; then
  echo "FAIL: assets/demo/demo.input is not what assets/demo/make-demo-input.py makes from the" \
    "current assets/scenes/sandbox.json; run: assets/demo/make-demo-input.py > assets/demo/demo.input" >&2
  exit 1
fi

status=0
SDL_AUDIODRIVER=dummy "$ragbox" --demo --headless --dump-state "$work/state.json" --log "$work/run.log" \
  --settings :memory: >"$work/output.txt" 2>&1 || status=$?
if [[ $status -ne 0 ]]; then
  echo "FAIL: ragbox --demo --headless exited with $status" >&2
  tail -n 30 "$work/output.txt" >&2
  exit 1
fi
grep -q "the demo is over" "$work/run.log" || { echo "FAIL: the demo did not play to its end" >&2; exit 1; }

python3 "$here/check_state.py" "$work/state.json" --log "$work/run.log" \
  --human TargetHuman --dead --decals-within 2 \
  --boom --lost-part Bystander \
  --scene "$source_dir/assets/scenes/sandbox.json" --moved Explosives/Bomb0:5 \
  --slowed 1
