#!/usr/bin/env python3
"""Checks the sandbox flow run: three things placed, one undone, saved, loaded in a new game.

  check_sandbox_flow.py FIRST_DUMP.json SAVE.json LOADED_DUMP.json

The first game's dump must hold two steps and one redo in the undo history, the box in its
stash, the barrel and the block in the yard and a full shotgun clip (Ctrl+Z fired nothing);
the save and the second game's dump must hold the barrel and the block in the yard and no box,
and the spawn menu, open when the game was saved, must be open once in the loaded one.
"""
import json
import sys

PLACED = ("Barrel", "Block", "Box")
SHOTGUN = "WeaponHolder/Weapons/Shotgun"


def kind_of(name):
    """Which of the placed things a root object is ("Box (2)" is a box), or None."""
    for kind in PLACED:
        if name == kind or name.startswith(kind + " ("):
            return kind
    return None


def spawnable(components):
    return any(c["type"] == "Spawnable" for c in components)


def fields(dump, path, kind):
    entry = next(o for o in dump["objects"] if o["path"] == path)
    return next(c["fields"] for c in entry["components"] if c["type"] == kind)


def placed_in_dump(dump):
    return sorted(kind_of(o["path"]) for o in dump["objects"]
                  if "/" not in o["path"] and o["active"] and kind_of(o["path"])
                  and spawnable(o["components"]))


def placed_in_save(save):
    return sorted(kind_of(o["name"]) for o in save["objects"]
                  if kind_of(o.get("name", "")) and spawnable(o.get("components", [])))


def main():
    first, save, loaded = (json.load(open(path)) for path in sys.argv[1:4])
    problems = []
    history = fields(first, "UndoHistory", "UndoHistory")
    if (history["undoCount"], history["redoCount"]) != (2, 1):
        problems.append(f"the first game's history holds {history['undoCount']} steps and "
                        f"{history['redoCount']} redos, not 2 and 1")
    stashed = [o["path"].split("/")[2] for o in first["objects"]
               if o["path"].startswith("UndoHistory/UndoStash/") and o["path"].count("/") == 2]
    if [kind_of(name) for name in stashed] != ["Box"]:
        problems.append(f"the undo stash holds {stashed}, not the box alone")
    if placed_in_dump(first) != ["Barrel", "Block"]:
        problems.append(f"the first yard holds {placed_in_dump(first)}, not the barrel and block")
    clip = fields(first, SHOTGUN, "gun")
    if clip["clipLeft"] != clip["clipSize"]:
        problems.append(f"the shotgun holds {clip['clipLeft']} of {clip['clipSize']}: Ctrl+Z fired")
    if placed_in_save(save) != ["Barrel", "Block"]:
        problems.append(f"the save holds {placed_in_save(save)}, not the barrel and the block")
    if loaded["scene"] != "sandbox":
        problems.append(f"the second game ended in {loaded['scene']}, not the loaded yard")
    panels = [o for o in loaded["objects"] if o["path"] == "SpawnMenu/SpawnPanel"]
    if len(panels) != 1 or not panels[0]["active"]:
        problems.append(f"the loaded yard shows {len(panels)} spawn menu panels, not one open")
    if placed_in_dump(loaded) != ["Barrel", "Block"]:
        problems.append(f"the loaded yard holds {placed_in_dump(loaded)}, "
                        "not the barrel and the block")
    for problem in problems:
        print("FAIL:", problem)
    if not problems:
        print("placed three, undid the box, saved, and loaded the barrel and the block")
    sys.exit(1 if problems else 0)


main()
