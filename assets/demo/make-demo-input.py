#!/usr/bin/env python3
"""Writes assets/demo/demo.input, the input script that `ragbox --demo` plays in the sandbox.

The demo is a list of moves in the player's terms (turn by degrees, walk for seconds, shoot,
grab and fling); this turns them into timed input lines (docs/input-script.md). Every line is
timed in seconds, not frames, so the demo keeps its pace in a window at any frame rate. The
angles and places follow assets/scenes/sandbox.json: the player starts at (0, 0, 14) looking
down -z, TargetHuman walks up from 7 m ahead, the bombs lie on the table at x = 7.4 to 8.4.
After a change to the level, rerun this and `tests/e2e/demo_test.sh` (ctest -R e2e_demo).

  assets/demo/make-demo-input.py > assets/demo/demo.input
"""

# The player's look: "Mouse X" and "Mouse Y" are the pointer's motion x 0.1, and the first
# person controller turns 0.7 degrees per unit with a gun at the hip, so 0.07 degrees a pixel.
DEGREES_PER_PIXEL = 0.07
# A shotgun shot kicks the view up by its impact force / 100 x its fragments (40 / 100 x 8).
SHOTGUN_KICK = 3.2
STEP = 1 / 30  # a turn is spread over frames at this spacing, so it is seen as a motion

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


def demo():
    # The pointer to the middle of the 1280 x 720 screen, where the crosshair is; the delta
    # in the same frame takes back the motion that the first move counts (a jump from 0, 0).
    section(0, "Aim: the pointer to the crosshair, without turning the view")
    at(0, "pointer move 640 360")
    at(0, "pointer delta -640 -360")

    section(1, "Shoot TargetHuman, who walks up from 7 m ahead, until it falls dead")
    t = shoot_shotgun(1.0, 6, 0.6)  # the whole clip: later clicks only click, so they drag

    section(4.8, "Drag its body: look down at it, grab it, lift it and swing it about")
    t = turn(4.8, 2.3, -16.2, 0.4)
    at(t + 0.3, "pointer down 0", "grab")
    t = turn(t + 0.5, 0, 35, 1.0, "lift")
    t = turn(t, -15, 0, 0.7, "swing")
    t = turn(t, 30, 0, 1.0)
    t = turn(t, -15, 0, 0.7)
    t = turn(t, 0, -25, 0.8, "put it down")
    at(t, "pointer up 0")

    section(t + 0.5, "Walk to the bomb table, grab a bomb and fling it into the yard")
    t = turn(t + 0.5, -92.3, 6.2, 0.6, "turn left to the table")
    at(t + 0.1, "key down w", "walk")
    at(t + 0.7, "key up w")
    t = turn(t + 1.6, 0, -8.8, 0.3, "look at the nearest bomb")
    at(t + 0.3, "pointer down 0", "grab")
    t = turn(t + 0.5, 0, 25, 0.5, "lift")
    t = turn(t + 0.2, 40, 0, 0.3, "swing and let go: it lands hard, which lights its fuse")
    at(t, "pointer up 0")
    t = turn(t, 60, -16.2, 1.0, "watch it roll")

    section(18.5, "Slow time with Z just before it goes off (BOOM), and back again")
    at(18.5, "key tap z")
    at(24.0, "key tap z")

    section(24.5, "Reload, switch to the rifle and shoot the bottles on the table")
    at(24.5, "key tap r")
    t = turn(24.5, -45, -6.3, 0.8, "turn to the bottles")
    at(t + 0.2, "key tap up", "next weapon: the rifle")
    at(t + 1.5, "button down Fire1", "hold the trigger")
    t = turn(t + 1.5, 15, 0, 1.5, "sweep along the table")
    at(t, "button up Fire1")

    section(t + 1, "The end: the player takes over")
    at(t + 1, "key tap r")


def main():
    demo()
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
