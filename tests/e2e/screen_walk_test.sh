#!/usr/bin/env bash
# A new player's walk through every screen in a real window on a virtual X display, with real
# mouse clicks and keys: the first-run screen, the menu, the shop, the settings, the yard, its
# help panel and its pause menu, each entered and left again. Checked from outside in the state
# dump of the yard the walk ends in, the settings database, and screenshots (check_walk.py).
# Then the death screen, in a second game on the scene that kills the player (check_death.py).
#   screen_walk_test.sh RAGBOX_BINARY SOURCE_DIR
# A screen is a function screen_NAME that enters it, keeps its screenshot as NAME.png and
# leaves it; SCREENS lists them in the order walked. Needs Xvfb and xdotool (installed through
# scripts/install-deps when missing; the test fails, never skips, when they cannot run).
set -euo pipefail
ragbox=$1
source_dir=$2
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work=$(mktemp -d)
source "$here/window_lib.sh"
trap cleanup EXIT
kept="$work/kept"
mkdir -p "$kept"

SCREENS=(first_run menu shop settings yard help pause)

key() {
  xdotool key "$1"
  fences 2
}

keep() { cp "$(screenshot)" "$kept/$1.png"; }

screen_first_run() {
  click agreement Canvas/Agreement/NameField
  xdotool type --delay 80 walker
  fences 2
  keep first_run
  click agreement Canvas/Agreement/Confirm
  fences 8  # the welcome, then the menu
}

screen_menu() { keep menu; }

screen_shop() {
  click menu Canvas/Shop
  fences 4
  keep shop
  click shop Canvas/Back
  fences 4
}

screen_settings() {
  click menu Canvas/Settings
  click menu Canvas/SettingsPanel/QualityLow
  click menu Canvas/SettingsPanel/EffectsVolume 0.25 0.5
  keep settings
  click menu Canvas/SettingsPanel/Back
}

# The view starts on TargetHuman; the one shot of the walk.
screen_yard() {
  click menu Canvas/Play
  fences 8
  keep yard
  xdotool click 1
  fences 3
}

screen_help() {
  key h
  keep help
  key h
}

# In by the mouse (Escape frees the cursor, then the || button), out by Resume; in by P, out
# by Return.
screen_pause() {
  key Escape
  click sandbox PauseMenu/PauseButton
  keep pause
  click sandbox PauseMenu/Panel/Resume
  key p
  keep pause_by_key
  key Return
}

ensure_tools
start_display
start_game --settings "$work/settings.db" --seconds 900 --dt 0.1 --dump-state "$work/state.json" \
  --log "$work/run.log"
fences 3
for screen in "${SCREENS[@]}"; do
  echo "screen: $screen"
  "screen_$screen"
done
quit_game

if ! python3 "$here/check_walk.py" "$work/state.json" "$work/settings.db" "$kept" "$source_dir"; then
  keep_dir="${TMPDIR:-/tmp}/ragbox-screen-walk-$$"
  mkdir -p "$keep_dir" && cp "$kept"/*.png "$work/state.json" "$work/run.log" "$work/settings.db" "$keep_dir"/ 2>/dev/null || true
  fail "see the screenshots, the dump, the settings and the log kept in $keep_dir"
fi
# The player-death scene drops a lit bomb beside the player: the view falls, "YOU DIED" shows,
# and the player is back at the start by itself. Screenshots are polled because the game runs
# at the window's pace, which the machine sets; the short frame time keeps the 2.5 s of the
# screen longer than a poll even when frames come fast and screenshots slowly.
death_shown() {
  last_shot=$(screenshot)
  python3 "$here/check_death.py" shown "$last_shot"
}
death_gone() { ! death_shown; }
start_game --scene player-death --settings "$work/settings.db" --seconds 900 --dt 0.02 \
  --dump-state "$work/death.json" --log "$work/death.log"
wait_for 400 death_shown || fail "the death screen never showed in the player-death scene"
cp "$last_shot" "$kept/death.png"
wait_for 400 death_gone || fail "the death screen never went away: no respawn"
cp "$last_shot" "$kept/respawned.png"
quit_game
python3 "$here/check_death.py" respawned "$work/death.json" || fail "the respawn is not in the dump"

if [[ -n "${RAGBOX_WALK_SHOTS:-}" ]]; then mkdir -p "$RAGBOX_WALK_SHOTS" && cp "$kept"/*.png "$RAGBOX_WALK_SHOTS"/; fi
echo "screen walk passed"
