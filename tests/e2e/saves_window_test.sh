#!/usr/bin/env bash
# Saving and loading as a player does it, in a real window on a virtual X display with real
# clicks and keys: a first game shoots the human ahead down (the shotgun's clip runs dry), opens
# the saved games with F5, names a save and saves it, and quits; a second game starts the
# program again, opens the saved games, picks the slot and loads it. The yard the second game
# ends in (its state dump) must be the saved one: the empty clip, the human down as a ragdoll.
#   saves_window_test.sh RAGBOX_BINARY SOURCE_DIR
# Needs Xvfb and xdotool (installed through scripts/install-deps when missing; the test fails,
# never skips, when they cannot run).
set -euo pipefail
ragbox=$1
source_dir=$2
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work=$(mktemp -d)
source "$here/window_lib.sh"
trap cleanup EXIT
kept="$work/kept"
mkdir -p "$kept"

keep() { cp "$(screenshot)" "$kept/$1.png"; }

# The yard's view enters level, 1.7 m up, which at the human 7 m ahead is under his chin: the
# shotgun's pellets spread up to 9 degrees from the hip and strike him or fly past, as the
# random draws of that frame fall. Aiming (M) narrows the spread to a third and slows the
# look to 0.03 degrees a pixel; 2 degrees down (in steps of 2 pixels, which the X server's
# pointer acceleration leaves as they are) put the crosshair on his chest. The first shot
# fells him; the kick of each shot lifts the rest over him.
aim_at_the_chest() {
  xdotool key m
  fences 2
  for ((i = 0; i < 33; i++)); do xdotool mousemove_relative -- 0 2; done
  fences 2
}

panel=PauseMenu/Panel/SavesPanel

ensure_tools
start_display
start_game --settings "$work/settings.db" --seconds 900 --dt 0.05 --log "$work/first.log"
fences 3
click agreement Canvas/Agreement/NameField
xdotool type --delay 80 saver
fences 2
click agreement Canvas/Agreement/Confirm
fences 8
click menu Canvas/Play
fences 10
aim_at_the_chest
for shot in 1 2 3 4 5 6; do
  xdotool click 1
  fences 6
done
keep shot
save_as "before lunch"
keep saved
quit_game
[[ -f "$work/saves/before lunch.json" ]] || fail "no save file in $work/saves"

start_game --settings "$work/settings.db" --seconds 900 --dt 0.05 --dump-state "$work/loaded.json" \
  --log "$work/second.log"
fences 6
click menu Canvas/Play
fences 10
keep fresh
xdotool key F5
fences 3
keep slots
click sandbox "$panel/Slot0"
click sandbox "$panel/Load"
fences 10
keep loaded
quit_game

if ! python3 "$here/check_save.py" "$work/saves/before lunch.json" "$work/loaded.json"; then
  keep_dir="${TMPDIR:-/tmp}/ragbox-saves-window-$$"
  mkdir -p "$keep_dir" && cp "$kept"/*.png "$work"/*.log "$work/loaded.json" "$work/saves"/* "$keep_dir"/ 2>/dev/null || true
  fail "see the screenshots, the save, the dump and the logs kept in $keep_dir"
fi
echo "saves window test passed"
