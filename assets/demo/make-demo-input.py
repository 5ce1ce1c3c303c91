#!/usr/bin/env python3
"""Writes assets/demo/demo.input, the input script that `ragbox --demo` plays in the sandbox.

The demo is a list of moves in the player's terms (turn by degrees, walk for seconds, shoot,
grab and fling); this turns them into timed input lines (docs/input-script.md). Every line is
timed in seconds, not frames, so the demo keeps its pace in a window at any frame rate. The
places come from assets/scenes/sandbox.json: the player's start, TargetHuman standing 7 m
ahead in the line of fire, the first bomb on its table and the bottles on theirs; the moves
between them (how far a turn or a walk goes) were measured in the game. After a change to the
level, rerun this and the demo test (ctest -R e2e_demo).

  assets/demo/make-demo-input.py > assets/demo/demo.input
"""
import json
import math
import os

# The player's look: "Mouse X" and "Mouse Y" are the pointer's motion x 0.1, and the first
# person controller turns 0.7 degrees per unit with a gun at the hip, so 0.07 degrees a pixel.
DEGREES_PER_PIXEL = 0.07
# A shotgun shot kicks the view up by its impact force / 100 x its fragments (40 / 100 x 8).
SHOTGUN_KICK = 3.2
STEP = 1 / 30  # a turn is spread over frames at this spacing, so it is seen as a motion
EYE_HEIGHT = 0.7  # the camera above the controller's position
WALK_SPEED = 3.6  # m/s on average over a short walk (measured; the top speed is 5)
WALK_OVERRUN = 1.15  # metres walked beyond speed x time as W eases in and out (measured)
BOMB_REACH = 2.0  # stop this far from the bomb: near enough to aim at its 0.15 m radius
LEVEL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scenes", "sandbox.json")

lines = []


def at(seconds, event, comment=""):
    lines.append((round(seconds, 3), event, comment))


def turn(start, yaw, pitch, duration, comment=""):
    """Turns the view by `yaw` degrees right and `pitch` up, evenly over `duration` seconds,
    as a locked cursor does (the pointer stays where it is); returns the end time."""
    count = max(1, round(duration / STEP))
    dx = yaw / DEGREES_PER_PIXEL / count
    dy = pitch / DEGREES_PER_PIXEL / count
    for i in range(count):
        at(start + i * STEP, f"pointer delta {dx:.1f} {dy:.1f}", comment if i == 0 else "")
    return start + count * STEP


def shoot_shotgun(start, shots, interval):
    """Taps the trigger and pulls the view back down after each kick, as a player does."""
    for i in range(shots):
        t = start + i * interval
        at(t, "button tap Fire1", f"{shots} shots, the view pulled back down after each kick" if i == 0 else "")
        at(t + 0.1, f"pointer delta 0 {-SHOTGUN_KICK / DEGREES_PER_PIXEL:.1f}")
    return start + shots * interval


def section(seconds, title):
    lines.append((round(seconds, 3), None, title))


class View:
    """Where the player looks, in degrees (yaw 0 = +z, 90 = +x; pitch up positive), so that
    a move can be written as "look at this point" and be turned into a relative turn."""

    def __init__(self, yaw, pitch, position):
        self.yaw, self.pitch, self.position = yaw, pitch, position

    def turn(self, start, yaw, pitch, duration, comment=""):
        self.yaw += yaw
        self.pitch += pitch
        return turn(start, yaw, pitch, duration, comment)

    def look_at(self, start, point, duration, comment=""):
        yaw, pitch = self.angles_to(point)
        return self.turn(start, wrap(yaw - self.yaw), pitch - self.pitch, duration, comment)

    def angles_to(self, point):
        eye = (self.position[0], self.position[1] + EYE_HEIGHT, self.position[2])
        dx, dy, dz = (p - e for p, e in zip(point, eye))
        return math.degrees(math.atan2(dx, dz)), math.degrees(math.atan2(dy, math.hypot(dx, dz)))


def wrap(degrees):
    return (degrees + 180) % 360 - 180


def walk_seconds(metres):
    """How long to hold W to walk `metres` (measured: the axis ramps up and down, then 5 m/s)."""
    return max(0.2, (metres - WALK_OVERRUN) / WALK_SPEED)


def scene_objects(path):
    """Every object of a scene file by its path, with its position (children of unmoved groups)."""
    found = {}

    def visit(obj, prefix, offset):
        name = prefix + obj.get("name", obj.get("template", ""))
        position = [a + b for a, b in zip(offset, obj.get("position", [0, 0, 0]))]
        found[name] = position
        for child in obj.get("children", []):
            visit(child, name + "/", position)

    with open(path, encoding="utf-8") as f:
        for obj in json.load(f)["objects"]:
            visit(obj, "", [0, 0, 0])
    return found


def demo(level):
    start = level["FPSController"]
    # The player template turns the level's yaw 180 into looking down -z.
    view = View(180, 0, start)

    # The pointer to the middle of the 1280 x 720 screen, where the crosshair is; the delta
    # in the same frame takes back the motion that the first move counts (a jump from 0, 0).
    section(0, "Aim: the pointer to the crosshair, without turning the view")
    at(0, "pointer move 640 360")
    at(0, "pointer delta -640 -360")

    section(1, "Shoot TargetHuman, who stands 7 m ahead, until it falls dead")
    shoot_shotgun(1.0, 6, 0.6)  # the whole clip: later clicks only click, so they drag

    # It falls where it stands, its hips 0.2 m above the ground and a little to its right.
    human = level["TargetHuman"]
    section(4.8, "Drag its body: look down at it, grab it, lift it and swing it about")
    t = view.look_at(4.8, (human[0] - 0.3, human[1] + 0.2, human[2]), 0.4)
    at(t + 0.3, "pointer down 0", "grab")
    t = view.turn(t + 0.5, 0, 35, 1.0, "lift")
    t = view.turn(t, -15, 0, 0.7, "swing")
    t = view.turn(t, 30, 0, 1.0)
    t = view.turn(t, -15, 0, 0.7)
    t = view.turn(t, 0, -25, 0.8, "put it down")
    at(t, "pointer up 0")

    bomb = level["Explosives/Bomb0"]
    section(t + 0.5, "Walk to the bomb table, grab a bomb and fling it into the yard")
    yaw, _ = view.angles_to(bomb)
    t = view.turn(t + 0.5, wrap(yaw - view.yaw), -view.pitch, 0.6, "turn to the table")
    distance = math.hypot(bomb[0] - start[0], bomb[2] - start[2]) - BOMB_REACH
    hold = walk_seconds(distance)
    at(t + 0.1, "key down w", f"walk {distance:.1f} m")
    at(t + 0.1 + hold, "key up w")
    heading = math.radians(view.yaw)
    view.position = (start[0] + distance * math.sin(heading), start[1], start[2] + distance * math.cos(heading))
    t = view.look_at(t + 1.0 + hold, bomb, 0.3, "look at the nearest bomb")
    at(t + 0.3, "pointer down 0", "grab")
    t = view.turn(t + 0.5, 0, 25, 0.5, "lift")
    t = view.turn(t + 0.2, -100, -10, 0.2, "swing and let go: it lands hard, which lights its fuse")
    at(t, "pointer up 0")
    thrown = t
    t = view.turn(t, -60, -5, 1.0, "watch it fly")

    # The fuse burns 5 s of game time from the landing; half speed makes it last longer.
    section(thrown + 4, "Slow time with Z just before it goes off (BOOM), and back again")
    at(thrown + 4, "key tap z")
    at(thrown + 9.5, "key tap z")

    first, last = level["Bottles/Bottle0"], level["Bottles/Bottle5"]
    t = thrown + 10
    section(t, "Reload, switch to the rifle and shoot the bottles on the table")
    at(t, "key tap r")
    t = view.look_at(t, first, 0.8, "turn to the bottles")
    at(t + 0.2, "key tap up", "next weapon: the rifle")
    yaw, _ = view.angles_to(last)
    at(t + 1.5, "button down Fire1", "hold the trigger")
    t = view.turn(t + 1.5, wrap(yaw - view.yaw), 0, 1.5, "sweep along the table")
    at(t, "button up Fire1")

    section(t + 1, "The end: the player takes over")
    at(t + 1, "key tap r")


def main():
    demo(scene_objects(LEVEL))
    print("# The attract demo that `ragbox --demo` plays in the sandbox (docs/input-script.md).")
    print("# Made by assets/demo/make-demo-input.py: change that and run it again.")
    # Python's sort is stable: lines due at the same moment keep the order they were made in.
    for seconds, event, comment in sorted(lines, key=lambda line: line[0]):
        if event is None:
            print(f"\n# {comment}")
            continue
        text = f"{seconds}s {event}"
        print(f"{text:<32}# {comment}" if comment else text)


if __name__ == "__main__":
    main()
