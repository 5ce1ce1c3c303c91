#!/usr/bin/env bash
# The spawn menu in a real window on a virtual X display, with real key and mouse events: the
# player looks down at the grass ahead, opens the menu with Q, picks the Props tab, clicks its
# first three tiles (each lands where the crosshair points) and takes the last back with Ctrl+Z.
# Checked from outside in the state dump: the barrel and the block stand in the yard, the box
# waits in the undo history's stash, and the history holds two steps and one redo.
#   spawn_menu_window_test.sh RAGBOX_BINARY SOURCE_DIR
# Needs Xvfb and xdotool; installs them through scripts/install-deps when they are missing and
# fails (never skips) when they still cannot be run.
set -euo pipefail
ragbox=$1
source_dir=$2
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work=$(mktemp -d)
frame_time=0.25
source "$here/window_lib.sh"
trap cleanup EXIT

# Where a click lands on an object of the spawn menu, which builds its panel in code: the panel
# stands 236 pixels from the left and 16 from the bottom, 400 x 526, at 1280 x 720.
panel_left=236
panel_top=$((720 - 16 - 526))
tab_point() { echo "$((panel_left + 20 + $1 * 121 + 58)) $((panel_top + 64 + $2 * 44 + 20))"; }
tile_point() { echo "$((panel_left + 20 + $1 * 123 + 56)) $((panel_top + 160 + 50))"; }
click_at() {
  read -r x y <<<"$1"
  xdotool mousemove --window "$window" "$x" "$y" click 1
  fences 2
}

ensure_tools
start_display
start_game --scene sandbox --settings "$work/settings.db" --seconds 300 --dt "$frame_time" \
  --dump-state "$work/state.json" --log "$work/run.log"
fences 2

# Aiming slows the look to 0.03 degrees a pixel; 700 pixels down in steps of 2 (below the X
# server's pointer acceleration) tilt the view 21 degrees, onto the grass 4 m ahead.
xdotool key m
fences 2
for ((i = 0; i < 350; i++)); do xdotool mousemove_relative -- 0 2; done
fences 2
xdotool key q
fences 2
click_at "$(tab_point 1 1)"  # Props
for column in 0 1 2; do click_at "$(tile_point "$column")"; done
cp "$(screenshot)" "$work/placed.png"
# Control held over frames, as a hand holds it: xdotool's own ctrl+z chord is over in
# microseconds, which a slow frame may split anywhere.
xdotool keydown ctrl
fences 1
xdotool key z
fences 1
xdotool keyup ctrl
fences 2
cp "$(screenshot)" "$work/undone.png"
quit_game

python3 - "$work/state.json" <<'PY' || { keep="${TMPDIR:-/tmp}/ragbox-spawn-window-$$"; mkdir -p "$keep"; cp "$work"/*.png "$work/state.json" "$work/run.log" "$keep"/ 2>/dev/null || true; fail "see $keep"; }
import json, sys
objects = json.load(open(sys.argv[1]))["objects"]
def roots(prefix):
    return [o for o in objects if "/" not in o["path"] and o["path"].startswith(prefix)]
def fields(path, kind):
    o = next(o for o in objects if o["path"] == path)
    return next(c["fields"] for c in o["components"] if c["type"] == kind)
history = fields("UndoHistory", "UndoHistory")
stashed = [o["path"] for o in objects if o["path"].startswith("UndoHistory/UndoStash/") and o["path"].count("/") == 2]
problems = []
if history["undoCount"] != 2 or history["redoCount"] != 1:
    problems.append(f"history holds {history['undoCount']} steps and {history['redoCount']} redos, not 2 and 1")
if not any(p.split("/")[2].startswith("Box") for p in stashed):
    problems.append(f"the box is not in the stash ({stashed})")
spawned = [o["path"] for o in objects if "/" not in o["path"] and o["active"] and
           any(c["type"] == "Spawnable" for c in o["components"])]
for name in ("Barrel", "Block"):
    if not any(p.startswith(name + " (") or p == name for p in spawned):
        problems.append(f"no {name} stands in the yard ({spawned})")
for p in problems:
    print("FAIL:", p)
sys.exit(1 if problems else 0)
PY
echo "spawn-menu window run passed"
