# Shared by the real-window tests: a private virtual X display, the game started in a window on
# it, xdotool's input, and F12 screenshots as frame fences. Source it after setting `work` (a
# fresh folder), `here` (this folder) and `source_dir`; call start_display, then start_game ARGS...
xvfb_pid=""
game_pid=""

cleanup() {
  [[ -n "$game_pid" ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}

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

# Starts `ragbox ARGS` in a window; F12 saves to $work/shots.
start_game() {
  mkdir -p "$work/shots"
  env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy HOME="$work" XDG_PICTURES_DIR="$work/shots" \
    "$ragbox" "$@" >"$work/output.txt" 2>&1 &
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
# input sent before it.
screenshot() {
  local before
  before=$(shot_count)
  xdotool key F12
  wait_for 120 more_shots_than "$before" || fail "F12 saved no screenshot"
  # sed reads the whole list, so ls never dies of a closed pipe under pipefail.
  ls -t "$work/shots"/*.png | sed -n 1p
}

# N fences: at least N frames of play.
fences() {
  for ((i = 0; i < $1; i++)); do screenshot >/dev/null; done
}

# Clicks the centre (or the fractions FX FY) of the UI object PATH of scene file SCENE, as the
# scene lays it out at 1280 x 720:  click SCENE PATH [FX FY]
click() {
  local point
  point=$(python3 "$here/ui_point.py" "$source_dir/assets/scenes/$1.json" "$2" 1280 720 "${3:-0.5}" "${4:-0.5}")
  # shellcheck disable=SC2086
  xdotool mousemove --window "$window" $point
  fences 1
  xdotool click 1
  fences 2
}

# Saves the yard under NAME through the saved games panel that F5 opens:  save_as NAME
save_as() {
  local panel=PauseMenu/Panel/SavesPanel
  xdotool key F5
  fences 3
  click sandbox "$panel/Name"
  xdotool type --delay 80 "$1"
  fences 3
  click sandbox "$panel/Save"
}

# SIGTERM reaches SDL as a quit request: the game ends its frame and writes its dump and
# final screenshot like any other exit.
quit_game() {
  kill -TERM "$game_pid"
  local status=0
  timeout 120 tail --pid="$game_pid" -f /dev/null || fail "the game did not quit on SIGTERM"
  wait "$game_pid" || status=$?
  game_pid=""
  [[ $status -eq 0 ]] || fail "the game exited with $status"
}
