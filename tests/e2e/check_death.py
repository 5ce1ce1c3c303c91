#!/usr/bin/env python3
"""The death screen of the screen walk (screen_walk_test.sh), seen from outside.

  check_death.py shown SHOT.png     exits 0 when the red "YOU DIED" title is on the screenshot
  check_death.py respawned DUMP.json  exits 0 when the dump shows one death, a living player
                                      and the death screen put away again
"""
import sys

from check_screenshot import read_png
from check_state import Dump

TITLE_RED = (1.0, 0x4A / 255, 0x3A / 255)
# The title's line at 1280 x 720, and the stretch of it that the letters cover.
TITLE_ROW, TITLE_LEFT, TITLE_RIGHT = 322, 480, 800


def title_shown(png):
    _, _, rows = read_png(png, TITLE_ROW + 1)
    row = rows[TITLE_ROW][TITLE_LEFT:TITLE_RIGHT]
    return any(all(abs(a - b) <= 0.12 for a, b in zip(pixel, TITLE_RED)) for pixel in row)


def respawned(path):
    dump = Dump(path)
    life = dump.fields(dump.object("FPSController"), "PlayerLife")
    problems = []
    if life["deaths"] != 1:
        problems.append(f"the player died {life['deaths']} times, wanted once")
    if not life["alive"]:
        problems.append("the player is still dead at the end: no respawn")
    if dump.object("FPSController/DeathScreen")["active"]:
        problems.append("the death screen is still shown after the respawn")
    for problem in problems:
        print(f"death screen: {problem}", file=sys.stderr)
    return not problems


if __name__ == "__main__":
    what, path = sys.argv[1], sys.argv[2]
    sys.exit(0 if (title_shown(path) if what == "shown" else respawned(path)) else 1)
