#!/usr/bin/env bash
# The sandbox in a real window on a virtual X display, played with real key and mouse events:
# the player shoots TargetHuman, 7 m straight ahead, down and into its body, and presses Z.
# Checked from outside, in the state dump (a ragdoll with blood under it, the ammunition text
# changed, the slow-motion indicator shown) and in screenshots taken with F12 before and after
# Z (the indicator's colour in its place on screen).
#   real_window_test.sh RAGBOX_BINARY SOURCE_DIR
# Needs Xvfb and xdotool; installs them through scripts/install-deps when they are missing and
# fails (never skips) when they still cannot be run.
set -euo pipefail
ragbox=$1
source_dir=$2
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work=$(mktemp -d)
# A fixed frame time makes each frame a known step of play whatever the frame rate is (a
# debug build on a software renderer on a loaded machine draws a few frames a second).
frame_time=0.25
source "$here/window_lib.sh"
trap cleanup EXIT

play_for() {
  local frames
  frames=$(python3 -c "import math; print(math.ceil($1 / $frame_time))")
  fences "$frames"
}

# Aiming (M) narrows the shotgun's spread to a third and slows the look to 0.03 degrees per
# pixel of mouse motion (0.1 of a unit, 0.3 degrees a unit). The level view, 1.7 m up, looks
# under the chin of the human 7 m ahead, between his throat and his head, where the pellets
# strike him or not as their random spread falls; 2 degrees down the crosshair is on his chest. The motion goes in steps of 2 pixels so that the
# X server's pointer acceleration (above 4 pixels a step) leaves it as it is.
look_down() {
  local steps
  steps=$(python3 -c "print(max(1, round($1 / 0.03 / 2)))")
  for ((i = 0; i < steps; i++)); do xdotool mousemove_relative -- 0 2; done
}

# A shotgun shot kicks the view up 3.2 degrees, and the player takes it back.
shoot() {
  xdotool click 1
  play_for 0.1
  look_down 3.2
  play_for 0.5  # the shotgun fires twice a second
}

ensure_tools
start_display
start_game --scene sandbox --settings "$work/settings.db" --seconds 300 --dt "$frame_time" \
  --dump-state "$work/state.json" --screenshot "$work/final.png" --log "$work/run.log"
cp "$(screenshot)" "$work/before.png"

# The first shot, into the chest, knocks the human standing 7 m ahead down; the rest of the
# clip goes into the body lying there, 12 degrees below the horizon.
xdotool key m
play_for 0.5
look_down 2
shoot
play_for 1
look_down 10
for _ in 1 2 3 4 5; do shoot; done
play_for 1
xdotool key z
cp "$(screenshot)" "$work/after.png"

quit_game

failed=0
python3 "$here/check_state.py" "$work/state.json" --human TargetHuman --ragdolled --decals-within 2 \
  --ammo-spent --slowmo-shown || failed=1
python3 "$here/check_screenshot.py" "$work/before.png" "$work/after.png" || failed=1
python3 "$here/check_screenshot.py" "$work/before.png" "$work/final.png" || failed=1
if [[ $failed -ne 0 ]]; then
  keep="${TMPDIR:-/tmp}/ragbox-real-window-$$"
  mkdir -p "$keep" && cp "$work"/*.png "$work/state.json" "$work/run.log" "$keep"/ 2>/dev/null || true
  fail "see the screenshots, the dump and the log kept in $keep"
fi
echo "real-window run passed"
