#!/usr/bin/env python3
"""Writes assets/scenes/sandbox.json: the yard a player meets after the menu's Play button.

The player starts on a concrete slab at the south end of a walled grass yard, looking north
(-Z). Straight ahead, 7 m away and in the first weapon's line of fire, stands the calm human
"TargetHuman"; demos and tests shoot it without aiming, so nothing may ever be placed between
the two. Ahead on the player's right (-X) a ramp climbs to a platform whose south edge drops
onto a bed of "Sharp" blades; nearer on that side a pit is deep enough for the humans' ground
check to ragdoll whoever walks over it, and a table holds the bombs and boosters. On the left
(+X) stand a table of bottles and, far north, a group of armed fighters who answer fire with
fire. Crates and
barrels are held in place (kinematic) until something strikes them hard enough to break them
loose, so a quiet yard costs the physics nothing.

The humans are kept to a handful (the player's own body included) so the level loads fast.
Run it again after changing it; the test in tests/game/level checks the parts by name.
"""
import json
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
SCENE = ROOT / "assets" / "scenes" / "sandbox.json"

YARD_HALF = 30          # the yard spans -30..30 on X and Z
WALL_HEIGHT = 3
PLAYER_START = [0, 0.98, 14]
TARGET_AHEAD = 7        # metres from the player's start to TargetHuman
PIT = {"x": (-21, -15), "z": (-3, 3), "depth": 15}  # deeper than the ground check reaches
# A body dropped from the platform meets the blades at more than 10 m/s, the speed at which a
# "Sharp" edge takes a limb off.
PLATFORM_TOP = 7
HUMAN_GUN_PATH = "Pelvis/Spine/UpperArmR/LowerArmR"


def texture(color, scale, seed, size=64):
    return {"recipe": "noise", "size": size, "color": color, "scale": scale, "seed": seed}


# Materials are shared by name, so each name has exactly one definition here.
MATERIALS = {
    "grass": {"color": [0.34, 0.55, 0.25], "mainTexture": texture([0.38, 0.6, 0.28], 10, 4, 128),
              "mainTextureScale": [10, 10]},
    "concrete": {"color": [0.66, 0.66, 0.63], "mainTexture": texture([0.7, 0.7, 0.68], 5, 7, 128),
                 "mainTextureScale": [3, 3]},
    "wall": {"color": [0.72, 0.42, 0.32], "mainTexture": texture([0.76, 0.46, 0.36], 6, 9),
             "mainTextureScale": [12, 1]},
    "wall_cap": {"color": [0.82, 0.8, 0.74]},
    "pit_wall": {"color": [0.24, 0.22, 0.2], "mainTexture": texture([0.3, 0.28, 0.25], 6, 13)},
    "pit_floor": {"color": [0.15, 0.13, 0.12]},
    "hazard": {"color": [0.95, 0.75, 0.1], "emission": [0.15, 0.11, 0.0]},
    "ramp": {"color": [0.5, 0.52, 0.58], "mainTexture": texture([0.56, 0.58, 0.64], 4, 17),
             "mainTextureScale": [2, 4]},
    "platform": {"color": [0.45, 0.48, 0.56], "mainTexture": texture([0.5, 0.53, 0.6], 4, 19)},
    "steel": {"color": [0.7, 0.72, 0.76]},
    "crate": {"color": [0.62, 0.44, 0.24], "mainTexture": texture([0.66, 0.47, 0.25], 4, 11)},
    "barrel_red": {"color": [0.72, 0.16, 0.12]},
    "barrel_blue": {"color": [0.16, 0.32, 0.7]},
    "table": {"color": [0.45, 0.3, 0.18], "mainTexture": texture([0.5, 0.34, 0.2], 3, 23)},
    "bottle_glass": {"color": [0.2, 0.62, 0.3, 0.85]},
    "trunk": {"color": [0.36, 0.25, 0.15]},
    "leaves": {"color": [0.2, 0.45, 0.18], "mainTexture": texture([0.24, 0.5, 0.2], 6, 29)},
    "plinth": {"color": [0.9, 0.78, 0.3], "emission": [0.1, 0.08, 0.02]},
}


def material(name):
    return {"name": name, **MATERIALS[name]}


def renderer(mesh, mat, casts_shadows=True):
    component = {"type": "MeshRenderer", "mesh": mesh, "material": material(mat)}
    if not casts_shadows:
        component["castShadows"] = False
    return component


def block(name, position, size, mat, rotation=None, walkable=False, tag=None, collider=True,
          casts_shadows=True):
    """A static box: scenery that bodies and the player stand on or bump into."""
    obj = {"name": name, "position": position, "scale": size, "components": []}
    if rotation:
        obj["rotation"] = rotation
    if tag:
        obj["tag"] = tag
    if collider:
        obj["components"].append({"type": "BoxCollider", "walkable": walkable})
    obj["components"].append(renderer("cube", mat, casts_shadows))
    return obj


def group(name, children, position=None):
    obj = {"name": name, "children": children}
    if position:
        obj["position"] = position
    return obj


# --- lighting and sky -------------------------------------------------------------------------

def atmosphere():
    return [
        {"name": "Sun", "rotation": [48, -35, 0],
         "components": [{"type": "Light", "lightType": "directional", "color": [1, 0.95, 0.85],
                         "intensity": 1.0, "shadows": True, "shadowStrength": 0.75}]},
        {"name": "Environment",
         "components": [{"type": "RenderEnvironment", "skyTopColor": [0.28, 0.5, 0.85],
                         "skyHorizonColor": [0.78, 0.86, 0.95], "groundColor": [0.32, 0.36, 0.26],
                         "ambientIntensity": 0.9, "fog": True, "fogDensity": 0.008,
                         "fogColor": [0.75, 0.83, 0.92]}]},
    ]


# --- the ground, with a hole for the pit ------------------------------------------------------

def floor_piece(name, x0, x1, z0, z1):
    # Nothing lies under the yard's floor for it to shade (the pit's own walls shade the pit),
    # and left out of the shadow map it spares the software renderer the map's whole area.
    return block(name, [(x0 + x1) / 2, -0.5, (z0 + z1) / 2], [x1 - x0, 1, z1 - z0], "grass",
                 walkable=True, casts_shadows=False)


def ground():
    (px0, px1), (pz0, pz1) = PIT["x"], PIT["z"]
    h = YARD_HALF
    return group("Ground", [
        floor_piece("GrassNorth", -h, h, -h, pz0),
        floor_piece("GrassSouth", -h, h, pz1, h),
        floor_piece("GrassWest", -h, px0, pz0, pz1),
        floor_piece("GrassEast", px1, h, pz0, pz1),
    ])


def pit():
    (x0, x1), (z0, z1) = PIT["x"], PIT["z"]
    depth = PIT["depth"]
    cx, cz, w, d = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0
    t = 0.4
    walls = [
        block("WallNorth", [cx, -depth / 2, z0 + t / 2], [w, depth, t], "pit_wall"),
        block("WallSouth", [cx, -depth / 2, z1 - t / 2], [w, depth, t], "pit_wall"),
        block("WallWest", [x0 + t / 2, -depth / 2, cz], [t, depth, d], "pit_wall"),
        block("WallEast", [x1 - t / 2, -depth / 2, cz], [t, depth, d], "pit_wall"),
        block("PitBottom", [cx, -depth - 0.5, cz], [w, 1, d], "pit_floor"),
    ]
    # Painted edge stripes: flat, no collider, so nothing trips over them.
    stripes = [
        block("EdgeNorth", [cx, 0.005, z0 - 0.2], [w + 0.8, 0.01, 0.4], "hazard", collider=False),
        block("EdgeSouth", [cx, 0.005, z1 + 0.2], [w + 0.8, 0.01, 0.4], "hazard", collider=False),
        block("EdgeWest", [x0 - 0.2, 0.005, cz], [0.4, 0.01, d], "hazard", collider=False),
        block("EdgeEast", [x1 + 0.2, 0.005, cz], [0.4, 0.01, d], "hazard", collider=False),
    ]
    return group("Pit", walls + stripes)


def walls():
    h, t = YARD_HALF, 1
    y = WALL_HEIGHT / 2
    span = 2 * h + 2 * t
    sides = [
        ("North", [0, y, -h - t / 2], [span, WALL_HEIGHT, t]),
        ("South", [0, y, h + t / 2], [span, WALL_HEIGHT, t]),
        ("West", [-h - t / 2, y, 0], [t, WALL_HEIGHT, span]),
        ("East", [h + t / 2, y, 0], [t, WALL_HEIGHT, span]),
    ]
    parts = []
    for side, pos, size in sides:
        parts.append(block("Wall" + side, pos, size, "wall"))
        cap_size = [size[0] + 0.1, 0.15, size[2] + 0.1]
        parts.append(block("Cap" + side, [pos[0], WALL_HEIGHT + 0.075, pos[2]], cap_size, "wall_cap",
                           collider=False))
    # Low cover walls to duck behind when the fighters are angry.
    parts.append(block("CoverA", [9, 0.6, -2], [4, 1.2, 0.5], "concrete"))
    parts.append(block("CoverB", [15, 0.6, 2], [0.5, 1.2, 3], "concrete"))
    return group("Walls", parts)


def concrete_zone():
    size = 10
    return {
        "name": "ConcreteZone",
        "position": [PLAYER_START[0], 0.01, PLAYER_START[2]],
        "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [size, 2, size], "center": [0, 1, 0]},
            {"type": "ConcreteZone", "Char": "FPSController"},
        ],
        "children": [block("Slab", [0, 0, 0], [size, 0.02, size], "concrete", collider=False)],
    }


def ramps():
    """A ramp up to a platform ahead on the player's right; the platform's south edge overlooks
    the spikes. A short steep kicker in the middle of the yard throws loose bodies."""
    length, rise = 13.0, PLATFORM_TOP
    angle = math.degrees(math.atan2(rise, length))
    slope = math.hypot(length, rise)
    # The platform spans x -16..-10, z -17..-11; the ramp climbs westward to its east edge.
    ramp_cx = -10 + length / 2
    return group("Ramps", [
        block("RampUp", [ramp_cx, rise / 2 - 0.15, -14], [slope, 0.3, 3.5], "ramp",
              rotation=[0, 0, -angle], walkable=True),
        block("Platform", [-13, PLATFORM_TOP / 2, -14], [6, PLATFORM_TOP, 6], "platform", walkable=True),
        block("Kicker", [6, 0.45, -8], [3, 0.2, 3], "ramp", rotation=[-18, 0, 0], walkable=True),
    ])


def blade_bed(name, position, width, rows):
    blades = []
    for i in range(rows):
        z = -0.1 * (rows - 1) + 0.2 * i
        blades.append(block(f"Blade{i}", [0, 0.3, round(z, 3)], [width - 0.4, 0.6, 0.03], "steel", tag="Sharp"))
    base = block("Base", [0, 0.03, 0], [width, 0.06, 0.2 * rows + 0.2], "pit_wall", collider=False)
    return group(name, [base] + blades, position=position)


def spikes():
    """Blades below the platform's south edge and on the pit's floor: whatever falls from
    either lands on them fast enough to lose a limb."""
    (x0, x1), (z0, z1) = PIT["x"], PIT["z"]
    return [blade_bed("SpikeBed", [-13, 0, -9.6], 3, 11),
            blade_bed("PitBlades", [(x0 + x1) / 2, -PIT["depth"], (z0 + z1) / 2], x1 - x0 - 0.8, 25)]


# --- props ------------------------------------------------------------------------------------

def held_prop(name, position, shape, mat, mass, rotation=None, kinematic=True):
    """A crate or barrel held in place until a hard hit breaks it loose (ObjectDamage)."""
    if shape == "crate":
        collider, mesh, scale = {"type": "BoxCollider", "size": [0.9, 0.9, 0.9]}, "cube", [0.9, 0.9, 0.9]
    else:
        # The cylinder mesh is 1 wide and 2 tall.
        collider, mesh, scale = {"type": "CapsuleCollider", "radius": 0.35, "height": 1.2}, "cylinder", [0.7, 0.6, 0.7]
    # Spawnable: the spawn menu's clear all takes these away like the crates and barrels spawned.
    shown = "Crate" if shape == "crate" else "Barrel"
    obj = {"name": name, "position": position,
           "components": [collider, {"type": "Rigidbody", "mass": mass, "isKinematic": kinematic},
                          {"type": "ObjectDamage", "health": 4, "minMagnitude": 3},
                          {"type": "Spawnable", "category": "props", "displayName": shown}],
           "children": [{"name": "Model", "scale": scale, "components": [renderer(mesh, mat)]}]}
    if rotation:
        obj["rotation"] = rotation
    return obj


def crates_and_barrels():
    crates = [
        held_prop("Crate1", [-6, 0.45, 1], "crate", "crate", 10),
        held_prop("Crate2", [-7, 0.45, 1.2], "crate", "crate", 10, rotation=[0, 12, 0]),
        held_prop("Crate3", [-6.5, 1.35, 1.1], "crate", "crate", 10, rotation=[0, -8, 0], kinematic=False),
        held_prop("Crate4", [7.5, 0.45, 4], "crate", "crate", 10, rotation=[0, 30, 0]),
        held_prop("Crate5", [-2, 0.45, -7], "crate", "crate", 10, rotation=[0, 45, 0]),
        held_prop("Crate6", [20, 0.45, -4], "crate", "crate", 10),
        held_prop("Crate7", [20.9, 0.45, -3.6], "crate", "crate", 10, rotation=[0, 20, 0]),
    ]
    barrels = [
        held_prop("Barrel1", [-8.2, 0.6, 0.2], "barrel", "barrel_red", 20),
        held_prop("Barrel2", [-3.4, 0.6, -6.4], "barrel", "barrel_blue", 20),
        held_prop("Barrel3", [19, 0.6, -5.5], "barrel", "barrel_red", 20),
        held_prop("Barrel4", [-20, 0.6, 20], "barrel", "barrel_blue", 20),
    ]
    return group("Props", crates + barrels)


def bottle(name, position):
    # Asleep from the start, so standing on the table is no collision; a shot or a knock wakes
    # it, and the contact that follows shatters it.
    return {"name": name, "position": position,
            "components": [{"type": "CapsuleCollider", "radius": 0.06, "height": 0.3},
                           {"type": "Rigidbody", "mass": 0.5},
                           {"type": "SleepOnStart"},
                           {"type": "Spawnable", "category": "props", "displayName": "Bottle"},
                           {"type": "GibOnCollide", "gib": "template:bottle_shards"}],
            "children": [{"name": "Glass", "scale": [0.12, 0.15, 0.12],
                          "components": [renderer("capsule", "bottle_glass")]}]}


def table(name, position, size=(2.4, 0.9, 0.9)):
    w, h, d = size
    x, _, z = position
    legs = [block(f"Leg{i}", [x + sx * (w / 2 - 0.1), h / 2, z + sz * (d / 2 - 0.1)], [0.1, h - 0.05, 0.1],
                  "table") for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])]
    top = block("Top", [x, h - 0.025, z], [w, 0.05, d], "table")
    return group(name, [top] + legs)


def bottles():
    top = 0.9
    bottle_y = top + 0.15 + 0.005
    row = [bottle(f"Bottle{i}", [3.6 + 0.35 * i, bottle_y, 5]) for i in range(6)]
    return [table("BottleTable", [4.5, 0, 5]), group("Bottles", row)]


def explosives():
    top = 0.9
    # The bomb template's fuse click falls silent a few metres away.
    bombs = [{"template": "bomb", "name": f"Bomb{i}", "position": [-5.5 + 0.5 * i, top + 0.16, 8]}
             for i in range(3)]
    boosters = [{"template": "booster", "name": f"Booster{i}", "position": [-6.5 + 0.9 * i, 0.31, 9.5]}
                for i in range(BOOSTERS)]
    return [table("BombTable", [-5, 0, 8], (2.2, 0.9, 0.9)), group("Explosives", bombs + boosters),
            {"name": "BoosterKey",
             "components": [{"type": "PressEvent", "KeyName": "b", "OnKeyPress": launch_boosters()}]},
            {"name": "SlowTimeKey",
             "components": [{"type": "PressEvent", "KeyName": "t", "OnKeyPress": ease_time()}]}]


BOOSTERS = 2


def launch_boosters():
    """A booster thrusts once triggered; the B key and the on-screen button trigger them all."""
    return [{"target": f"Explosives/Booster{i}", "operation": "trigger"} for i in range(BOOSTERS)]


def ease_time():
    """The eased slow-down: time glides down, holds a few seconds and glides back up."""
    return [{"target": "TimeControl:TimeSlow", "operation": "SlowTime"}]


def trees():
    spots = [(-24, -22), (-26, 4), (24, 22), (25, -20), (-8, -25), (14, 25), (-25, 25)]
    out = []
    for i, (x, z) in enumerate(spots):
        height = 3 + (i % 3) * 0.6
        out.append(group(f"Tree{i}", [
            {"name": "Trunk", "position": [0, height / 2, 0], "scale": [0.35, height / 2, 0.35],
             "components": [{"type": "CapsuleCollider", "radius": 0.5, "height": 2},
                            renderer("cylinder", "trunk")]},
            {"name": "Crown", "position": [0, height + 0.8, 0], "scale": [2.4, 2.0, 2.4],
             "components": [renderer("sphere", "leaves")]},
        ], position=[x, 0, z]))
    return group("Trees", out)


# --- humans -----------------------------------------------------------------------------------

def human(name, position, yaw=0, template="human", extra=None):
    """A human that stands where it is placed: its agent does not walk until anger sets its
    speed (a fighter closing in), so the yard keeps its layout and TargetHuman its place."""
    obj = {"template": template, "name": name, "position": position, "rotation": [0, yaw, 0],
           "components": [{"type": "NavMeshAgent", "speed": 0}] + (extra or [])}
    return obj


def humans():
    target_z = PLAYER_START[2] - TARGET_AHEAD
    return [
        # Facing the player (+Z) in the line of fire of the first weapon.
        human("TargetHuman", [PLAYER_START[0], 0, target_z]),
        human("MoneyHuman", [5, 0, -1], yaw=-20),
        human("PitHuman", [-13.8, 0, 0], yaw=-60),
        human("PlatformHuman", [-13.5, PLATFORM_TOP, -11.6]),
        # Where the demo's flung bomb rolls to a stop: its blast takes this one apart.
        human("Bystander", [10.5, 0, 15.2], yaw=-120),
        {"name": "MoneyPlinth", "position": [5, 0.01, -1],
         "components": [renderer("cylinder", "plinth")], "scale": [1.2, 0.01, 1.2]},
    ]


def fighters():
    def fighter(name, position, gun):
        return human(name, position, yaw=200, template="human_fighter", extra=[
            {"type": "Character", "Group": "FighterGroup", "target": "FPSController",
             "chosenGun": f"{name}/{HUMAN_GUN_PATH}/{gun}"}])
    return [
        {"template": "mood", "name": "FighterGroup",
         "components": [{"type": "Mood", "target": "FPSController/Body"}]},
        fighter("FighterA", [12, 0, -12], "Pistol"),
        fighter("FighterB", [14.5, 0, -13], "Rifle"),
        fighter("FighterC", [10, 0, -14.5], "Pistol"),
    ]


# --- the player and the screen ----------------------------------------------------------------

def player():
    return [
        {"template": "player", "name": "FPSController", "position": PLAYER_START, "rotation": [0, 180, 0]},
        {"name": "Music",
         "components": [{"type": "AudioSource", "clip": "synth:theme", "loop": True, "playOnAwake": True,
                         "spatialBlend": 0, "outputGroup": "Music"},
                        {"type": "music", "SettingsKeyName": "MusicVolume"}]},
        # Every sound without a group of its own (weapons, bodies, footsteps, blasts) plays
        # through Effects, whose fader follows the settings menu's Effects slider.
        {"name": "Mixer",
         "components": [{"type": "AudioMixer", "groups": ["Music", "Effects"], "defaultGroup": "Effects",
                         "parameters": [{"name": "EffectsVolume", "group": "Effects", "value": 0}]},
                        {"type": "MixerVolume", "mixer": "Mixer", "parameterName": "EffectsVolume",
                         "SettingsKeyName": "EffectsVolume"}]},
    ]


def time_control():
    return [
        {"template": "slowmo_indicator"},
        {"template": "clock", "name": "GameClock"},
        {"name": "TimeControl",
         "components": [
             {"type": "SlowMotion", "SlowMoSprite": "SlowMoSprite", "Char": "FPSController"},
             {"type": "TimeSlow", "defaultTimeScale": 0.3, "defaultDuration": 3, "defaultTransitionTime": 0.5},
         ]},
    ]


def ui_rect(anchor, position, size, pivot=(0.5, 0.5)):
    return {"type": "UiRect", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(position), "sizeDelta": list(size)}


def label(name, text, size, font, alignment="MiddleCenter", color="#ffffffff", anchor=(0.5, 0.5),
          position=(0, 0), pivot=(0.5, 0.5)):
    return {"name": name, "components": [ui_rect(anchor, position, size, pivot),
                                         {"type": "Text", "text": text, "fontSize": font,
                                          "alignment": alignment, "color": color}]}


def money_counter():
    return {"name": "MoneyCounter",
            "components": [{"type": "Canvas", "sortingOrder": 1},
                           {"type": "MoneySystem", "character": "MoneyHuman",
                            "moneyText": "MoneyCounter/Money:Text", "addText": "MoneyCounter/Added:Text"}],
            "children": [
                label("Money", "000000$", (200, 36), 28, color="#ffd54aff", anchor=(0.5, 1), position=(0, -24),
                      pivot=(0.5, 1)),
                label("Added", "", (200, 28), 20, color="#a8ff8cff", anchor=(0.5, 1), position=(0, -60),
                      pivot=(0.5, 1)),
            ]}


# Drawn at 16 pixels in the default font, about 8.6 pixels a character: 66 characters fill
# 570 of the text box's 680 pixels, and 26 lines 416 of its 420.
HELP_LINES = [
    "CONTROLS   (H, ? or a click here closes this)",
    "",
    "W A S D        walk             Left shift     run",
    "Space          jump             Mouse          look",
    "Left click     fire             R              reload",
    "M              aim              Z              slow motion",
    "1 - 9          pick a weapon    Wheel, arrows  change weapon",
    "B or BOOST     boosters         Hold click     drag a body",
    "T or EASE      ease into slow motion for a few seconds",
    "Escape         free the cursor; a click in the yard takes it back",
    "Escape again, P or ||           pause menu",
    "F5             save or load     F11            fullscreen",
    "Click a body or prop to select it; Inspect edits, spawns, deletes",
    "Q or SPAWN     spawn menu: click a thing, it lands at the crosshair",
    "Ctrl+Z, UNDO   undo             Ctrl+Y, REDO   redo",
    "While dragging: wheel pushes/pulls, hold R and move to turn it,",
    "  right click freezes it (right click it again to free it)",
    "V twice        weld two bodies  C twice        rope two points",
    "CLEAR          empty the yard (asks first; Ctrl+Z brings it back)",
    "Walk over a spawned weapon to take it (or a spare clip for it)",
    "",
    "Controller: left stick walk (press to run), right stick look,",
    "RT fire, LT aim, A jump, X reload, Y slow motion, RB boosters,",
    "LB spawn menu, pad up/down weapon, Back help, Start pause menu",
    "Touch: left half walk (past the ring runs), drag look, tap pick,",
    "hold drag; FIRE, JUMP, R, AIM, UP/DOWN, SLOW, SPAWN, UNDO, CLEAR",
]


def help_overlay():
    # Above the inspector's bar (5), below the pause menu (10).
    return {"name": "Help",
            "components": [{"type": "Canvas", "sortingOrder": 8},
                           {"type": "HelpOverlay", "panel": "Help/Panel"}],
            "children": [
                {"name": "HelpButton",
                 "components": [ui_rect((1, 1), (-130, -45), (60, 60)), {"type": "Image", "color": "#2f5f9fcc"},
                                {"type": "Button", "onClick": [{"target": "Help:HelpOverlay", "operation": "Toggle"}]}],
                 "children": [label("Label", "?", (60, 60), 28)]},
                {"name": "BoostButton",
                 "components": [ui_rect((1, 1), (-220, -45), (100, 60)), {"type": "Image", "color": "#9f3f2fcc"},
                                {"type": "Button", "onClick": launch_boosters()}],
                 "children": [label("Label", "BOOST", (100, 60), 20)]},
                {"name": "EaseButton",
                 "components": [ui_rect((1, 1), (-330, -45), (100, 60)), {"type": "Image", "color": "#3f7f5fcc"},
                                {"type": "Button", "onClick": ease_time()}],
                 "children": [label("Label", "EASE", (100, 60), 20)]},
                {"name": "Panel", "active": False,
                 # 180 to 640 pixels from the top at 720: below the inspector's bar, above the ammo.
                 "components": [ui_rect((0.5, 0.5), (0, -50), (720, 460)), {"type": "Image", "color": "#101820e8"},
                                {"type": "Button", "onClick": [{"target": "Help:HelpOverlay", "operation": "Toggle"}]},
                                {"type": "ScreenPanel"}],
                 "children": [label("Text", "\n".join(HELP_LINES), (680, 420), 16, alignment="UpperLeft")]},
            ]}


def inspector():
    """The tap-to-select editor on the player's view and the inspector panel it fills."""
    view = "FPSController/MainCamera"
    return [
        {"name": "Editor",
         "components": [{"type": "Editor", "cam": view,
                         "selectedNameText": "InspectorPanel/Bar/SelectedName/Name"}]},
        {"template": "edit_panel", "name": "InspectorPanel",
         "components": [{"type": "Inspector", "editor": "Editor", "cam": view}]},
    ]


def tool_button(name, text, column, row, target, operation, color="#2f3f5fcc"):
    # Two rows of three under the vitals bars, high enough that a thumb anywhere in the lower
    # left takes the movement stick.
    position = (16 + 106 * column, 150 - 64 * row)
    return {"name": name,
            "components": [ui_rect((0, 0.5), position, (100, 56), pivot=(0, 0.5)), {"type": "Image", "color": color},
                           {"type": "Button", "onClick": [{"target": target, "operation": operation}]}],
            "children": [label("Label", text, (100, 56), 20)]}


def clear_question():
    tools = "SandboxTools:ClearAll"
    return {"name": "ClearQuestion", "active": False,
            "components": [ui_rect((0.5, 0.5), (0, 0), (520, 200)), {"type": "Image", "color": "#101820f0"},
                           {"type": "ScreenPanel"}],
            "children": [
                label("Question", "Clear the yard?\nEvery human, prop and bomb goes; Ctrl+Z brings them back.",
                      (480, 90), 20, anchor=(0.5, 1), position=(0, -16), pivot=(0.5, 1)),
                {"name": "Confirm",
                 "components": [ui_rect((0.5, 0), (-90, 24), (160, 56), pivot=(0.5, 0)),
                                {"type": "Image", "color": "#9f3f2fff"},
                                {"type": "Button", "onClick": [{"target": tools, "operation": "Confirm"}]}],
                 "children": [label("Label", "Clear", (160, 56), 22)]},
                {"name": "Cancel",
                 "components": [ui_rect((0.5, 0), (90, 24), (160, 56), pivot=(0.5, 0)),
                                {"type": "Image", "color": "#2f5f9fff"},
                                {"type": "Button", "onClick": [{"target": tools, "operation": "Cancel"}]}],
                 "children": [label("Label", "Cancel", (160, 56), 22)]},
            ]}


def sandbox_tools():
    """The spawn menu, the undo history, clear all and the drag, weld and rope tools, with their
    on-screen buttons at the left edge (the movement stick keeps the bottom left corner)."""
    view = "FPSController/MainCamera"
    return [
        {"name": "UndoHistory", "components": [{"type": "UndoHistory", "depth": 100}]},
        {"name": "SpawnMenu",
         # Above the help (8), below the pause menu (10).
         "components": [{"type": "Canvas", "sortingOrder": 9}, {"type": "SpawnMenu", "cam": view}]},
        {"name": "SandboxTools",
         "components": [{"type": "Canvas", "sortingOrder": 7},
                        {"type": "ClearAll", "confirmPanel": "SandboxTools/ClearQuestion"},
                        {"type": "DragTools", "drag": view + ":MouseForce"},
                        {"type": "JoinTools", "cam": view, "hint": "SandboxTools/ToolHint:Text"}],
         "children": [
             tool_button("SpawnButton", "SPAWN", 0, 0, "SpawnMenu:SpawnMenu", "Toggle", "#3f7f5fcc"),
             tool_button("UndoButton", "UNDO", 1, 0, "UndoHistory:UndoHistory", "Undo"),
             tool_button("RedoButton", "REDO", 2, 0, "UndoHistory:UndoHistory", "Redo"),
             tool_button("WeldButton", "WELD", 0, 1, "SandboxTools:JoinTools", "Weld"),
             tool_button("RopeButton", "ROPE", 1, 1, "SandboxTools:JoinTools", "Rope"),
             tool_button("ClearButton", "CLEAR", 2, 1, "SandboxTools:ClearAll", "Ask", "#9f3f2fcc"),
             label("ToolHint", "", (700, 36), 20, color="#ffe08aff", anchor=(0.5, 0.5), position=(0, -70)),
             clear_question(),
         ]},
    ]


# Every piece of the HUD, which the on-screen touch controls keep clear of.
HUD_PIECES = ["GameClock/Clock", "FPSController/HUD/Vitals", "MoneyCounter/Money", "MoneyCounter/Added",
              "SlowMoSprite/Hourglass", "FPSController/HUD/AmmoText", "PauseMenu/PauseButton",
              "Help/HelpButton", "Help/BoostButton", "Help/EaseButton", "InspectorPanel/Bar",
              "SandboxTools/SpawnButton", "SandboxTools/UndoButton", "SandboxTools/RedoButton",
              "SandboxTools/WeldButton", "SandboxTools/RopeButton", "SandboxTools/ClearButton"]


def touch_hud():
    return {"name": "TouchHud", "components": [{"type": "TouchHud", "hud": HUD_PIECES}]}


def screen():
    return ([money_counter(), help_overlay(), {"template": "meta/pause_menu"}] + inspector() + sandbox_tools()
            + [touch_hud()])


def scene():
    objects = atmosphere()
    objects += [ground(), pit(), walls(), concrete_zone(), ramps()] + spikes() + [crates_and_barrels()]
    objects += bottles() + explosives() + [trees()]
    objects += player() + humans() + fighters() + time_control() + screen()
    return {"name": "sandbox", "objects": objects}


def main():
    SCENE.write_text(json.dumps(scene(), indent=1) + "\n")


if __name__ == "__main__":
    main()
