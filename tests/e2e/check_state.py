#!/usr/bin/env python3
"""Checks the outcome of a whole-game run from its --dump-state file (and its --log file).

Each check is a flag; every failed check is printed and the exit code is 1, so one run reports
everything that went wrong at once. Used by the demo test and the real-window test.

  check_state.py DUMP [--log LOG] [--human NAME] [--dead | --ragdolled] [--decals-within M]
                 [--boom] [--scene FILE --moved PATH:METRES] [--slowed SECONDS --dt DT]
                 [--ammo-spent] [--slowmo-shown] [--lost-part NAME]
"""
import argparse
import json
import math
import re
import sys


class Dump:
    def __init__(self, path):
        with open(path, encoding="utf-8") as f:
            self.data = json.load(f)
        self.objects = self.data["objects"]
        self.by_path = {o["path"]: o for o in self.objects}

    def object(self, path):
        if path not in self.by_path:
            raise LookupError(f"no object '{path}' in the dump")
        return self.by_path[path]

    @staticmethod
    def fields(obj, component_type):
        for component in obj["components"]:
            if component["type"] == component_type:
                return component["fields"]
        return None

    def with_component(self, component_type):
        return [o for o in self.objects if self.fields(o, component_type) is not None]

    def parts_of(self, human):
        """Body parts of a human, wherever they are now (a severed limb leaves the tree)."""
        reference = f"{human}:Character"
        return [o for o in self.with_component("DamageSystem")
                if self.fields(o, "DamageSystem").get("character") == reference]


def horizontal_distance(a, b):
    return math.hypot(a[0] - b[0], a[2] - b[2])


def check_ragdoll(dump, human, flags, failures):
    character = dump.fields(dump.object(human), "Character")
    if character is None:
        failures.append(f"{human} has no Character")
        return
    for flag in flags:
        if not character.get(flag):
            failures.append(f"{human} is not {flag} (health {character.get('health')}, "
                            f"blood {character.get('bloodInLiters')} l, pain {character.get('pain')})")
    parts = dump.parts_of(human)
    if not parts:
        failures.append(f"{human} has no body parts in the dump")
    kinematic = [p["path"] for p in parts if (dump.fields(p, "Rigidbody") or {}).get("isKinematic")]
    if kinematic:
        failures.append(f"{human}: parts still kinematic (not ragdolled): {', '.join(kinematic)}")


def check_decals(dump, human, within, failures):
    parts = dump.parts_of(human)
    if not parts:
        return
    near = [o for o in dump.objects if o["tag"] == "Decal" and o["active"]
            and min(horizontal_distance(o["position"], p["position"]) for p in parts) <= within]
    if not near:
        total = sum(1 for o in dump.objects if o["tag"] == "Decal")
        failures.append(f"no blood decal within {within} m of {human} ({total} decals in the scene)")


def check_boom(log_path, failures):
    if log_path is None:
        failures.append("--boom needs --log")
        return
    with open(log_path, encoding="utf-8", errors="replace") as f:
        if not any(line.rstrip().endswith("BOOM") for line in f):
            failures.append(f"no BOOM in {log_path}")


def scene_position(scene_path, path):
    """Where an object of a scene file starts, by its path ("Props/Crate1"); a child's position
    is taken as local to an unmoved, unrotated parent, which is how scenes group their props."""
    with open(scene_path, encoding="utf-8") as f:
        children = json.load(f)["objects"]
    position = [0.0, 0.0, 0.0]
    for name in path.split("/"):
        obj = next((o for o in children if o.get("name") == name), None)
        if obj is None:
            raise LookupError(f"no object '{path}' in {scene_path}")
        position = [p + q for p, q in zip(position, obj.get("position", [0, 0, 0]))]
        children = obj.get("children", [])
    return position


def check_moved(dump, scene_path, wanted, failures):
    name, metres = wanted.rsplit(":", 1)
    start = scene_position(scene_path, name)
    position = dump.object(name)["position"]
    moved = math.dist(position, start)
    if moved < float(metres):
        failures.append(f"{name} moved {moved:.2f} m from {start}, less than {metres} m")


def check_slowed(dump, seconds, dt, failures):
    # Game time runs behind frame time only while the time scale is below 1.
    frame_time = (dump.data["frame"] + 1) * dt
    behind = frame_time - dump.data["time"]
    if behind < seconds:
        failures.append(f"game time {dump.data['time']:.2f} s is only {behind:.2f} s behind "
                        f"{frame_time:.2f} s of frames; time was not slowed for {seconds} s")


def check_ammo_spent(dump, failures):
    """The ammunition text reads "LEFT / CLIP (CLIPS)"; after shots LEFT is below CLIP."""
    texts = [dump.fields(o, "Text")["text"] for o in dump.with_component("Text")
             if o["path"].endswith("/AmmoText")]
    if not texts:
        failures.append("no AmmoText in the dump")
        return
    for text in texts:
        match = re.fullmatch(r"(\d+) / (\d+) \((\d+)\)", text)
        if not match:
            failures.append(f"the ammunition text '{text}' is not 'LEFT / CLIP (CLIPS)'")
        elif int(match.group(1)) >= int(match.group(2)):
            failures.append(f"the ammunition text '{text}' shows a full clip: no shot was counted")


def check_lost_part(dump, human, failures):
    """A limb of `human` came off or a part of it burst into gibs."""
    lost = [o["path"] for o in dump.parts_of(human)
            if dump.fields(o, "DamageSystem").get("disconnected") or dump.fields(o, "DamageSystem").get("broken")]
    if not lost:
        failures.append(f"{human} lost no part: every limb is still on and none burst")


def check_slowmo_shown(dump, failures):
    sprite = dump.object("SlowMoSprite")
    if not sprite["active"]:
        failures.append("the slow-motion indicator SlowMoSprite is not shown")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("dump")
    parser.add_argument("--log")
    parser.add_argument("--human", default="TargetHuman")
    parser.add_argument("--dead", action="store_true", help="the human is dead and ragdolled")
    parser.add_argument("--ragdolled", action="store_true", help="the human is ragdolled")
    parser.add_argument("--decals-within", type=float, help="a blood decal this near the human")
    parser.add_argument("--boom", action="store_true", help="a bomb went off (BOOM in the log)")
    parser.add_argument("--moved", action="append", default=[],
                        help="PATH:METRES: the object PATH is this far from its start in --scene")
    parser.add_argument("--scene", help="the scene file the run started from")
    parser.add_argument("--slowed", type=float, help="game time behind frame time by this much")
    parser.add_argument("--dt", type=float, default=1 / 60, help="the run's fixed frame time")
    parser.add_argument("--ammo-spent", action="store_true", help="the ammunition text counts shots")
    parser.add_argument("--slowmo-shown", action="store_true")
    parser.add_argument("--lost-part", action="append", default=[],
                        help="this human lost a limb or a part burst (repeatable)")
    args = parser.parse_args()

    failures = []
    try:
        dump = Dump(args.dump)
        if args.dead or args.ragdolled:
            check_ragdoll(dump, args.human, ("dead", "ragdoll") if args.dead else ("ragdoll",), failures)
        if args.decals_within is not None:
            check_decals(dump, args.human, args.decals_within, failures)
        if args.boom:
            check_boom(args.log, failures)
        for wanted in args.moved:
            check_moved(dump, args.scene, wanted, failures)
        for human in args.lost_part:
            check_lost_part(dump, human, failures)
        if args.slowed is not None:
            check_slowed(dump, args.slowed, args.dt, failures)
        if args.ammo_spent:
            check_ammo_spent(dump, failures)
        if args.slowmo_shown:
            check_slowmo_shown(dump, failures)
    except (OSError, ValueError, KeyError, LookupError) as e:
        failures.append(f"{args.dump}: {e}")
    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    if not failures:
        print(f"{args.dump}: all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
