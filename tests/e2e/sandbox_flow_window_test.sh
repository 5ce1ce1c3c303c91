#!/usr/bin/env bash
# The sandbox's whole flow as a player goes through it, in a real window on a virtual X display
# with real clicks and keys. A first game on fresh settings: the name is typed and confirmed,
# Play enters the yard, the player looks down at the grass ahead, opens the spawn menu with Q,
# picks the Props tab, clicks its first three tiles (barrel, block, box: each lands where the
# crosshair points), takes the box back with Ctrl+Z (which must not fire the shotgun in hand),
# opens the saved games with F5 and saves under a name, and quits. A second game starts the
# program again, enters the yard, opens the saved games, picks the slot and loads it.
# Checked from outside: the first game's dump (two steps and one redo in the history, the box
# in its stash, no shell spent), the save file and the second game's dump (the barrel and the
# block in the yard, and no box).
#   sandbox_flow_window_test.sh RAGBOX_BINARY SOURCE_DIR [OUTPUT_DIR]
# The screenshots of every step are kept in OUTPUT_DIR (default: a fresh folder under $TMPDIR),
# which the last line names. Needs Xvfb and xdotool (installed through scripts/install-deps
# when missing; the test fails, never skips, when they cannot run).
set -euo pipefail
ragbox=$1
source_dir=$2
out=${3:-$(mktemp -d "${TMPDIR:-/tmp}/ragbox-sandbox-flow.XXXXXX")}
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work=$(mktemp -d)
source "$here/window_lib.sh"
trap cleanup EXIT
rm -rf "$out"
mkdir -p "$out"

# Where a click lands on an object of the spawn menu, which builds its panel in code: the panel
# stands 236 pixels from the left and 16 from the bottom, 400 x 526, at 1280 x 720.
panel_left=236
panel_top=$((720 - 16 - 526))
click_at() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  fences 2
}
click_tab() { click_at $((panel_left + 20 + $1 * 121 + 58)) $((panel_top + 64 + $2 * 44 + 20)); }
click_tile() { click_at $((panel_left + 20 + $1 * 123 + 56)) $((panel_top + 160 + 50)); }

step=0
keep() {
  step=$((step + 1))
  cp "$(screenshot)" "$out/$(printf '%02d' "$step")-$1.png"
}

give_up() {
  cp "$work"/*.json "$work"/*.log "$work/saves"/* "$out"/ 2>/dev/null || true
  fail "$1; the screenshots, dumps, logs and the save are kept in $out"
}

saves=PauseMenu/Panel/SavesPanel
slot="three minus one"

ensure_tools
start_display
start_game --settings "$work/settings.db" --seconds 900 --dt 0.05 --dump-state "$work/first.json" \
  --log "$work/first.log"
fences 3
click agreement Canvas/Agreement/NameField
xdotool type --delay 80 builder
fences 2
keep named
click agreement Canvas/Agreement/Confirm
fences 8
click menu Canvas/Play
fences 10
keep yard
# Aiming slows the look to 0.03 degrees a pixel; 700 pixels down in steps of 2 (below the X
# server's pointer acceleration) tilt the view 21 degrees, onto the grass 4 m ahead.
xdotool key m
fences 2
for ((i = 0; i < 350; i++)); do xdotool mousemove_relative -- 0 2; done
fences 2
xdotool key q
fences 2
keep menu-open
click_tab 1 1  # Props
for column in 0 1 2; do click_tile "$column"; done
keep placed-three
# Control held over the Z, as a hand holds it: xdotool's own chord is over in microseconds,
# which a slow frame may split anywhere.
xdotool keydown ctrl
xdotool key z
fences 1
xdotool keyup ctrl
fences 2
keep undone-one
save_as "$slot"
keep saved
quit_game
[[ -f "$work/saves/$slot.json" ]] || give_up "no save file in $work/saves"

start_game --settings "$work/settings.db" --seconds 900 --dt 0.05 --dump-state "$work/loaded.json" \
  --log "$work/second.log"
fences 6
keep started-again
click menu Canvas/Play
fences 10
xdotool key F5
fences 3
keep slots
click sandbox "$saves/Slot0"
click sandbox "$saves/Load"
fences 10
keep loaded
quit_game

python3 "$here/check_sandbox_flow.py" "$work/first.json" "$work/saves/$slot.json" \
  "$work/loaded.json" || give_up "the flow did not end as it should"
echo "sandbox flow window run passed; screenshots in $out"
