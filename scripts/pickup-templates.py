#!/usr/bin/env python3
"""Writes the loose weapon pickups, assets/templates/pickup_<weapon>.json: the model of each held
weapon in assets/templates/weapons/ as a physical prop lying in the yard, with a box collider
around the model, a rigid body, and a WeaponPickup that hands the weapon (or a clip for it) to
the player who walks over it. Run it again after a weapon's model changes.

The held models sit on the weapon camera's layer and skip shadows, since only that camera draws
them; a pickup is an ordinary object of the yard, so both are reset. The model is drawn larger
than in the hand, where it is a hand's breadth from the eye, so it can be seen on the grass.
"""
import json
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
TEMPLATES = ROOT / "assets" / "templates"

# template of the held weapon, the model's name under the weapon switcher, the spawn menu's name,
# mass in kilograms
WEAPONS = [
    ("pistol", "Pistol", "Pistol", 1.0),
    ("rifle", "Rifle", "Rifle", 3.5),
    ("shotgun", "Shotgun", "Shotgun", 3.2),
    ("knife", "Knife", "Knife", 0.3),
]
MODEL_SCALE = 1.6
# Unit meshes' half extents before scaling: the cylinder is one across and two tall.
HALF_EXTENT = {"cube": (0.5, 0.5, 0.5), "cylinder": (0.5, 1.0, 0.5)}


def ordinary(node):
    """`node` without the weapon camera's layer and with shadows cast."""
    out = {k: v for k, v in node.items() if k not in ("layer", "children", "components")}
    components = []
    for component in node.get("components", []):
        component = dict(component)
        if component["type"] == "MeshRenderer":
            component.pop("castShadows", None)
        components.append(component)
    if components:
        out["components"] = components
    children = [ordinary(child) for child in node.get("children", [])]
    if children:
        out["children"] = children
    return out


def part_bounds(part):
    """The axis-aligned bounds (low, high) of one mesh part, turned about x only as the models are."""
    mesh = next(c["mesh"] for c in part["components"] if c["type"] == "MeshRenderer")
    hx, hy, hz = (h * s for h, s in zip(HALF_EXTENT[mesh], part.get("scale", [1, 1, 1])))
    angle = math.radians(part.get("rotation", [0, 0, 0])[0])
    ey = abs(math.cos(angle)) * hy + abs(math.sin(angle)) * hz
    ez = abs(math.sin(angle)) * hy + abs(math.cos(angle)) * hz
    x, y, z = part.get("position", [0, 0, 0])
    return (x - hx, y - ey, z - ez), (x + hx, y + ey, z + ez)


def model_bounds(model):
    bounds = [part_bounds(p) for p in model["children"] if "components" in p]
    low = [min(b[0][i] for b in bounds) for i in range(3)]
    high = [max(b[1][i] for b in bounds) for i in range(3)]
    return low, high


def pickup(template, weapon, display, mass):
    held = json.loads((TEMPLATES / "weapons" / f"{template}.json").read_text())
    model = next(c for c in held["children"] if c["name"] == "Model")
    low, high = model_bounds(model)
    size = [(h - l) * MODEL_SCALE for l, h in zip(low, high)]
    center = [(h + l) / 2 * MODEL_SCALE for l, h in zip(low, high)]
    drawn = ordinary(model)
    drawn["scale"] = [MODEL_SCALE] * 3
    # The spawn menu turns what it places to face out of the surface (its z along the normal);
    # turned a quarter about y, the model lies flat on its side there instead of standing on
    # its stock. The box turns with it: the model's (x, y, z) is the pickup's (-z, y, x).
    drawn["rotation"] = [0, -90, 0]
    size = [round(v, 4) for v in (size[2], size[1], size[0])]
    center = [round(v, 4) + 0.0 for v in (-center[2], center[1], center[0])]
    return {
        "name": f"{display}Pickup",
        "components": [
            {"type": "Spawnable", "category": "weapons", "displayName": display},
            {"type": "BoxCollider", "center": center, "size": size},
            {"type": "Rigidbody", "mass": mass},
            {"type": "WeaponPickup", "weapon": weapon},
        ],
        "children": [drawn],
    }


def main():
    for template, weapon, display, mass in WEAPONS:
        path = TEMPLATES / f"pickup_{template}.json"
        path.write_text(json.dumps(pickup(template, weapon, display, mass), indent=2) + "\n")


if __name__ == "__main__":
    main()
