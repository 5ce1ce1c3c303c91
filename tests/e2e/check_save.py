#!/usr/bin/env python3
"""Checks that the yard a game ended in (its state dump) is the one a save holds.

  check_save.py SAVE.json DUMP.json

The save was made after the shotgun's clip ran dry on the human ahead: the dump must show the
same rounds in that clip (the shotgun starts full in a fresh yard) and the human down as a
ragdoll, as the save has them.
"""
import json
import sys

SHOTGUN = "WeaponHolder/Weapons/Shotgun"


def saved_component(objects, path, type_name):
    names = path.split("/")
    found = next((o for o in objects if o["name"] == names[0]), None)
    for name in names[1:]:
        found = next((c for c in (found or {}).get("children", []) if c["name"] == name), None)
    if found is None:
        sys.exit(f"the save has no object {path}")
    return next(c for c in found["components"] if c["type"] == type_name)


def dumped_fields(dump, path, type_name):
    entry = next((o for o in dump["objects"] if o["path"] == path), None)
    if entry is None:
        sys.exit(f"the dump has no object {path}")
    return next(c["fields"] for c in entry["components"] if c["type"] == type_name)


def main():
    save = json.load(open(sys.argv[1]))
    dump = json.load(open(sys.argv[2]))
    if save.get("save", {}).get("format") != "ragbox-save":
        sys.exit("the save file is not marked as a save")
    if dump["scene"] != "sandbox":
        sys.exit(f"the second game ended in {dump['scene']}, not the loaded yard")
    objects = save["objects"]
    gun = saved_component(objects, SHOTGUN, "gun")
    clip = dumped_fields(dump, SHOTGUN, "gun")["clipLeft"]
    if clip != gun.get("clipLeft", 0) or clip == 6:
        sys.exit(f"the shotgun holds {clip} rounds; the save has {gun.get('clipLeft', 0)}")
    saved_human = saved_component(objects, "TargetHuman", "Character")
    human = dumped_fields(dump, "TargetHuman", "Character")
    if not saved_human.get("ragdoll"):
        sys.exit("the human ahead is standing in the save: the shots did not fell him")
    if not human["ragdoll"]:
        sys.exit("the human ahead is down in the save but standing in the loaded yard")
    print(f"loaded the save: {clip} rounds in the shotgun, the human ahead down")


main()
