#!/usr/bin/env python3
"""Writes assets/templates/player.json: the player's movement controller "FPSController" with
its view camera, the HUD (assets/templates/hud.json) and its own body, a copy of the human of
assets/templates/human.json.

The body is copied rather than nested as a template because the copy differs inside: its limbs
sit on layer 9 (the player's body), which the controller's capsule on layer 2 passes through, so
that the capsule is never pushed out of the body it carries; its parts' blood rays skip layer 9
as they skip the human layer 8; and every hurt part flashes the player's blood overlay. Run it
again after human.json changes.

The weapons are nested templates (weapons/weapon_holder, weapons/shotgun, ...) whose entries here
set the fields that tie them to this player: references written in a template resolve against
that template's root, so the weapons' own files cannot name the player's camera, controller or
HUD, while the entries of this file can. The holder is built under the camera, where its
follow offset is zero, and detaches at its start step: its rotation has to lag behind the
camera's to sway, which it cannot as a child of the camera or of the turning root.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
TEMPLATES = ROOT / "assets" / "templates"

CAPSULE_LAYER = 2  # ignored by ray queries: shots and sight lines reach the camera and body
BODY_LAYER = 9
HUMAN_LAYER = 8
BODY = "Body"
# The weapon models, drawn by the weapon camera only.
WEAPON_LAYER = 10
# What the player's weapons strike: the world and the humans, never the player's own body and
# camera on layer 9 (the capsule on layer 2 is skipped by every ray query anyway).
WEAPON_MASK = [0, HUMAN_LAYER]
CAMERA = "MainCamera"
HOLDER = f"{CAMERA}/WeaponHolder"
# Alpha added to the blood overlay by one hurt body part.
OVERLAY_FLASH = 0.35

# Component types whose strings are names of assets, not references into the body.
ASSET_TYPES = {"MeshRenderer", "Animator"}
# Fields holding clips or operation names.
NOT_REFERENCES = {"BreakSound", "operation"}


def steps(recipe):
    return [f"synth:{recipe}"] + [f"synth:{recipe}:{n}" for n in range(1, 4)]


def controller():
    return {
        "type": "FirstPersonController",
        "m_IsWalking": True,
        "m_WalkSpeed": 4,
        "m_RunSpeed": 8,
        "m_RunstepLenghten": 0.7,
        "m_JumpSpeed": 5,
        "m_StickToGroundForce": 10,
        "m_GravityMultiplier": 2,
        "m_MouseLook": {"XSensitivity": 2, "YSensitivity": 2, "clampVerticalRotation": True,
                        "MinimumX": -90, "MaximumX": 90, "smooth": False, "smoothTime": 5,
                        "lockCursor": True},
        "m_UseFovKick": True,
        "m_FovKick": {"FOVIncrease": 3, "TimeToIncrease": 1, "TimeToDecrease": 1},
        "m_UseHeadBob": True,
        "m_HeadBob": {"HorizontalBobRange": 0.1, "VerticalBobRange": 0.1,
                      "VerticaltoHorizontalRatio": 2},
        "m_JumpBob": {"BobDuration": 0.2, "BobAmount": 0.1},
        "m_StepInterval": 5,
        "m_GrassStepSounds": steps("footstep_grass"),
        "m_ConcreteStepSounds": steps("footstep_concrete"),
        "m_JumpSound": "synth:jump",
        "m_LandSound": "synth:land",
        "Char": BODY,
        "Stamina": 100,
    }


def camera():
    return {
        "name": CAMERA,
        "tag": "MainCamera",
        "layer": BODY_LAYER,
        "position": [0, 0.7, 0],
        "components": [
            # The weapon camera alone draws the held weapon: seen by this camera too, the model
            # would show a second time wherever the holder's sway has it lag behind the view.
            {"type": "Camera", "fieldOfView": 60, "cullingMask": ~(1 << WEAPON_LAYER)},
            {"type": "AudioListener"},
            {"type": "SphereCollider", "radius": 0.15},
            {"type": "Player", "bloodIMG": "HUD/BloodOverlay", "color": [0.55, 0, 0, 0]},
            # Holding the left button on a loose body drags it along with the view.
            {"type": "MouseForce"},
        ],
        "children": [holder()],
    }


def wired(kind, extra=None):
    """The fields that tie one weapon component to this player's camera, controller and holder."""
    component = {"type": kind, "fpsCam": CAMERA, "parent": HOLDER, "mask": WEAPON_MASK}
    if kind != "freezeGun":
        component["character"] = "."
    if kind == "gun":
        component["ammoText"] = "HUD/AmmoText"
    component.update(extra or {})
    return component


def weapon(template, kind, extra=None):
    return {"template": f"weapons/{template}", "components": [wired(kind, extra)]}


def holder():
    return {
        "template": "weapons/weapon_holder",
        "name": "WeaponHolder",
        "components": [{"type": "FlashlightFollow", "goFollow": CAMERA},
                       {"type": "DetachFromParent"}],
        "children": [{
            "name": "Weapons",
            # The pistol comes last, so the others keep their places in the switcher's order
            # whether or not a chest has granted it. Until then it waits in UnheldWeapons, where
            # a pistol pickup in the yard finds it.
            "components": [{"type": "WeaponSwitching", "selectedWeapon": 0,
                            "unheld": f"{HOLDER}/UnheldWeapons"},
                           {"type": "ChestPrizes", "lockedWeapons": ["Pistol"]}],
            "children": [
                weapon("shotgun", "gun", {"shotFragments": 8, "auto": False}),
                weapon("rifle", "gun", {"shotFragments": 1, "auto": True}),
                weapon("knife", "melee"),
                weapon("freeze_gun", "freezeGun"),
                weapon("pistol", "gun", {"shotFragments": 1, "auto": False}),
            ],
        }, {"name": "UnheldWeapons", "active": False}],
    }


def hud():
    return {
        "template": "hud",
        "name": "HUD",
        "components": [{"type": "NpcAddonTemplate", "Host": BODY, "Fps": "."}],
    }


def life():
    """Death and respawn (the body going down ends a life), and what a hit looks like."""
    return [
        {"type": "PlayerLife", "body": BODY, "view": CAMERA, "deathScreen": "DeathScreen",
         "weapons": HOLDER},
        {"type": "HitIndicator", "flash": "HitMarker/Flash", "view": CAMERA,
         "markerDots": [f"HitMarker/Dot{i}" for i in range(3)]},
    ]


def rig():
    return {
        "name": "FPSController",
        "tag": "Player",
        "layer": CAPSULE_LAYER,
        "components": [
            {"type": "CharacterController", "radius": 0.35, "height": 1.8, "stepOffset": 0.3,
             "slopeLimit": 45},
            controller(),
            {"type": "AudioSource", "playOnAwake": False},
            {"type": "LayerCollision", "layerA": CAPSULE_LAYER, "layerB": BODY_LAYER},
        ] + life(),
        "children": [camera(), hud(), {"template": "hit_marker"}, {"template": "death_screen"}],
    }


def reference(text):
    if text.startswith(("synth:", "template:")):
        return text
    return BODY if text == "." else f"{BODY}/{text}"


def rebase(value):
    if isinstance(value, str):
        return reference(value)
    if isinstance(value, list):
        return [rebase(v) for v in value]
    if isinstance(value, dict):
        return {k: (v if k in NOT_REFERENCES else rebase(v)) for k, v in value.items()}
    return value


def adapt_component(component):
    if component["type"] in ASSET_TYPES:
        return component
    out = {k: (v if k == "type" or k in NOT_REFERENCES else rebase(v))
           for k, v in component.items()}
    if out["type"] == "DamageSystem":
        out["Mask"] = out.get("Mask", -1) & ~(1 << BODY_LAYER)
        out["onShot"] = [{"target": "MainCamera:Player", "operation": "TakeDamage",
                          "argument": OVERLAY_FLASH},
                         {"target": ".:HitIndicator", "operation": "Flash"}]
    return out


def adapt(node):
    if node.get("layer") == HUMAN_LAYER:
        node["layer"] = BODY_LAYER
    node["components"] = [adapt_component(c) for c in node.get("components", [])]
    for child in node.get("children", []):
        adapt(child)


def body():
    human = json.loads((TEMPLATES / "human.json").read_text())
    adapt(human)
    human["name"] = BODY
    # Behind the camera, feet at the capsule's bottom: the view never looks out of the head.
    human["position"] = [0, -0.9, -0.25]
    # The controller walks this body, not an agent: it keeps the walk cycle it always had, and
    # it is the player's own body, not one the spawn menu offers.
    dropped = {"IdleWhenStill", "Spawnable"}
    human["components"] = [c for c in human["components"] if c["type"] not in dropped]
    for component in human["components"]:
        if component["type"] == "Character":
            component["Fps"] = "."
        if component["type"] == "NavMeshAgent":
            component["enabled"] = False  # the controller walks this body, not the agent
    return human


def main():
    player = rig()
    player["children"].append(body())
    (TEMPLATES / "player.json").write_text(json.dumps(player, indent=2) + "\n")


if __name__ == "__main__":
    main()
