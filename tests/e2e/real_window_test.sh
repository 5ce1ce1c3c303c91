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
xvfb_pid=""
game_pid=""
# A fixed frame time makes each frame a known step of play whatever the frame rate is (a
# debug build on a software renderer on a loaded machine draws a few frames a second).
frame_time=0.25

cleanup() {
  [[ -n "$game_pid" ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [[ -f "$work/output.txt" ]]; then
    echo "--- the game's output (last lines) ---" >&2
    tail -n 20 "$work/output.txt" >&2
  fi
  exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.2
  done
}

ensure_tools() {
  if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "Xvfb or xdotool is missing; installing them" >&2
    "$source_dir/scripts/install-deps" || fail "scripts/install-deps could not install Xvfb and xdotool"
  fi
  command -v Xvfb >/dev/null || fail "Xvfb is not installed (package xvfb)"
  command -v xdotool >/dev/null || fail "xdotool is not installed (package xdotool)"
}

# Xvfb picks a free display number itself and writes it to the descriptor once it accepts
# connections, so two runs at once never take the same display.
start_display() {
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.txt" &
  xvfb_pid=$!
  wait_for 30 grep -q '[0-9]' "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.txt")"
  export DISPLAY=":$(tr -dc '0-9' <"$work/display")"
}

start_game() {
  mkdir -p "$work/shots"
  # F12 saves to the pictures folder; the game window uses the real X11 video driver.
  env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy HOME="$work" XDG_PICTURES_DIR="$work/shots" \
    "$ragbox" --scene sandbox --settings "$work/settings.db" --seconds 300 --dt "$frame_time" \
    --dump-state "$work/state.json" --screenshot "$work/final.png" --log "$work/run.log" \
    >"$work/output.txt" 2>&1 &
  game_pid=$!
  window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Ragbox$' | head -n 1) ||
    fail "no Ragbox window appeared on $DISPLAY"
  # No window manager runs on the virtual display: give the window the keyboard directly.
  xdotool windowfocus --sync "$window"
  xdotool mousemove --window "$window" 640 360
}

shot_count() { find "$work/shots" -name '*.png' | wc -l; }
more_shots_than() { (($(shot_count) > $1)); }

# F12 is handled in the next frame the game runs, and the file is written at its end; so a
# screenshot on disk is a fence: the game has run at least one more frame and read all the
# input sent before it. With the fixed frame time, N fences are at least N frame times of play.
screenshot() {
  local before
  before=$(shot_count)
  xdotool key F12
  wait_for 120 more_shots_than "$before" || fail "F12 saved no screenshot"
  ls -t "$work/shots"/*.png | head -n 1
}

play_for() {
  local frames
  frames=$(python3 -c "import math; print(math.ceil($1 / $frame_time))")
  for ((i = 0; i < frames; i++)); do screenshot >/dev/null; done
}

# Aiming (M) narrows the shotgun's spread to a third, so that most of its pellets strike
# the head and throat at the crosshair, and slows the look to 0.03 degrees per pixel of mouse
# motion (0.1 of a unit, 0.3 degrees a unit). The motion goes in steps of 2 pixels so that the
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
start_game
cp "$(screenshot)" "$work/before.png"

# The first shot knocks the human standing 7 m ahead down; the rest of the clip goes into the
# body lying there, 12 degrees below the horizon.
xdotool key m
play_for 0.5
shoot
play_for 1
look_down 12
for _ in 1 2 3 4 5; do shoot; done
play_for 1
xdotool key z
cp "$(screenshot)" "$work/after.png"

# SIGTERM reaches SDL as a quit request: the game ends its frame and writes the dump and the
# final screenshot like any other exit.
kill -TERM "$game_pid"
status=0
timeout 120 tail --pid="$game_pid" -f /dev/null || fail "the game did not quit on SIGTERM"
wait "$game_pid" || status=$?
game_pid=""
[[ $status -eq 0 ]] || fail "the game exited with $status"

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
