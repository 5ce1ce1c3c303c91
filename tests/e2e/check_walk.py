#!/usr/bin/env python3
"""Checks a screen walk (screen_walk_test.sh) from outside: the state dump of the yard it ends
in, the settings database it wrote, and pixels of the screenshots it kept.

  check_walk.py STATE.json SETTINGS.db SHOTS_DIR SOURCE_DIR
"""
import sqlite3
import subprocess
import sys
from pathlib import Path

from check_screenshot import read_png
from check_state import Dump

RESUME_BLUE = (0x2F / 255, 0x5F / 255, 0x9F / 255)
MARKER_YELLOW = (1.0, 0xD5 / 255, 0x4A / 255)
HELP_BACK = (0x10 / 255, 0x18 / 255, 0x20 / 255)


def ui_point(source, scene, path, fx=0.5, fy=0.5):
    out = subprocess.run([sys.executable, str(source / "tests/e2e/ui_point.py"), str(source / "assets/scenes" / scene),
                          path, "1280", "720", str(fx), str(fy)], check=True, capture_output=True, text=True)
    x, y = out.stdout.split()
    return int(x), int(y)


def pixel(png, x, y):
    width, height, rows = read_png(str(png), y + 1)
    return rows[y][x]


def near(colour, wanted, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))


def check_dump(dump, failures):
    for panel in ("PauseMenu/Panel", "Help/Panel"):
        if dump.object(panel)["active"]:
            failures.append(f"{panel} is still shown at the end: the walk did not leave it")
    shotgun = dump.fields(dump.object("WeaponHolder/Weapons/Shotgun"), "gun")
    if shotgun["clipLeft"] != shotgun["clipSize"] - 1:
        failures.append(f"the shotgun has {shotgun['clipLeft']} of {shotgun['clipSize']} shells: the one shot "
                        "fired in the yard should have been the only one (no click on a button fires)")
    look = dump.fields(dump.object("FPSController"), "FirstPersonController")["m_MouseLook"]
    if not look["m_cursorIsLocked"]:
        failures.append("the cursor is not locked after Resume and Return")


def check_settings(path, failures):
    with sqlite3.connect(path) as db:
        stored = {key: value for key, value in db.execute("SELECT key, value FROM settings")}
    wanted = {"Name": "walker", "License": 1, "Quality": 1}
    for key, value in wanted.items():
        if str(stored.get(key)) != str(value):
            failures.append(f"settings: {key} is {stored.get(key)!r}, wanted {value!r}")
    effects = float(stored.get("EffectsVolume", -1))
    if not 0.1 <= effects <= 0.4:
        failures.append(f"settings: EffectsVolume is {effects}, wanted about 0.25 (the slider clicked at a quarter)")


def check_pixels(source, shots, failures):
    checks = [
        ("settings.png", "menu.json", "Canvas/SettingsPanel/QualityLow", 0.5, 0.05, MARKER_YELLOW,
         "the chosen quality level Low is marked"),
        ("pause.png", "sandbox.json", "PauseMenu/Panel/Resume", 0.1, 0.5, RESUME_BLUE,
         "the pause menu shows Resume"),
        ("help.png", "sandbox.json", "Help/Panel", 0.98, 0.5, HELP_BACK, "the controls panel is shown"),
    ]
    for shot, scene, path, fx, fy, colour, what in checks:
        x, y = ui_point(source, scene, path, fx, fy)
        seen = pixel(shots / shot, x, y)
        if not near(seen, colour, 0.12):
            failures.append(f"{shot} at ({x}, {y}): {what}, but the pixel is {tuple(round(c, 2) for c in seen)}")


def main():
    dump, settings, shots, source = Dump(sys.argv[1]), sys.argv[2], Path(sys.argv[3]), Path(sys.argv[4])
    failures = []
    check_dump(dump, failures)
    check_settings(settings, failures)
    check_pixels(source, shots, failures)
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    if failures:
        sys.exit(1)
    print("screen walk checks passed")


if __name__ == "__main__":
    main()
