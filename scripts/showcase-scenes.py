#!/usr/bin/env python3
"""Writes the showcase scenes: assets/scenes/showcases.json (the hall the menu's Showcases
button and its command box open) and one scene per showcase, each with a Back button to the
hall.

- showcase-sound: a ball rolling in a half-pipe whose rumble follows its speed, music through
  a low-pass filter, a mixer fader on a slider, a pitch that follows slow time, a spectrum
  line, sparks on loud bass, a button that plays a chime, a random greeting at load.
- showcase-rigs: an orbit camera following a wandering robot over a table that an earthquake
  shakes on a button (the buttons switch the shake on and off through manageScript).
- showcase-bodies: a physical arm whose hinge chases an animated bone, and a tripwire that
  drops a hanging lamp and turns a sign to match a weather vane when a ball rolls through.
- showcase-looks: a row of pots that each pick a random glaze (again on Reroll) and a board
  that wears a picture downloaded from a loopback address when something serves it there.

Every showcase frees the cursor (Mouse) so its buttons can be clicked. Run it again after
changing it; tests/game/meta/ShowcaseScenesTest.cpp plays each scene headless.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
SCENES = ROOT / "assets" / "scenes"

# Where the looks showcase fetches its board's picture; nothing serves it unless the player
# starts a server there (python3 -m http.server 8421 in a folder holding skin.png).
SKIN_ADDRESS = "http://127.0.0.1:8421/skin.png"

BUTTON_BLUE = "#2f5f9fff"


def material(name, color, **extra):
    return {"name": name, "color": color, **extra}


def renderer(mesh, mat, **extra):
    return {"type": "MeshRenderer", "mesh": mesh, "material": mat, **extra}


def box(name, position, size, mat, rotation=None, body=None, **extra):
    """A solid box of `size` (its scale); a static collider unless `body` gives a Rigidbody."""
    components = [{"type": "BoxCollider"}, renderer("cube", mat)]
    if body is not None:
        components.insert(0, {"type": "Rigidbody", **body})
    thing = {"name": name, "position": position, "scale": size, "components": components, **extra}
    if rotation:
        thing["rotation"] = rotation
    return thing


def stage(floor_color, floor_size=30):
    return [
        {"name": "Sun", "rotation": [50, -30, 0],
         "components": [{"type": "Light", "lightType": "directional", "intensity": 0.9,
                         "shadows": True}]},
        {"name": "Environment", "components": [{"type": "RenderEnvironment"}]},
        {"name": "Floor", "position": [0, -0.5, 0], "scale": [floor_size, 1, floor_size],
         "components": [{"type": "BoxCollider", "walkable": True},
                        renderer("cube", material("showcase_floor", floor_color))]},
        # The menus and the yard may have locked the cursor; a showcase is clicked through.
        {"name": "Cursor", "components": [{"type": "Mouse", "Lock": False}]},
    ]


def viewer(position, rotation, fov=55):
    return {"name": "Viewer", "tag": "MainCamera", "position": position, "rotation": rotation,
            "components": [{"type": "Camera", "fieldOfView": fov}, {"type": "AudioListener"}]}


def rect(x, y, w, h):
    return {"type": "UiRect", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
            "anchoredPosition": [x, y], "sizeDelta": [w, h]}


def text(name, x, y, w, h, words, size=20, align="MiddleCenter", color="#ffffffff"):
    return {"name": name, "components": [
        rect(x, y, w, h),
        {"type": "Text", "text": words, "fontSize": size, "alignment": align, "color": color}]}


def button(name, x, y, label, on_click, extra=(), w=220, h=56):
    return {"name": name,
            "components": [rect(x, y, w, h), {"type": "Image", "color": BUTTON_BLUE},
                           {"type": "Button", "onClick": on_click}, *extra],
            "children": [{"name": "Label", "components": [
                {"type": "Text", "text": label, "alignment": "MiddleCenter", "fontSize": 20,
                 "color": "#ffffffff"}]}]}


def scene_button(name, x, y, label, scene, w=220):
    return button(name, x, y, label, [], [{"type": "ButtonToNextScene", "sceneName": scene}], w=w)


def canvas(title, lines, children):
    """Title at the top, captions down the left, the scene's own controls, Back at the top left."""
    captions = [text(f"Caption{i}", -380, 250 - 34 * i, 500, 30, line, 17, "MiddleLeft")
                for i, line in enumerate(lines)]
    return {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        text("Title", 0, 320, 700, 50, title, 34),
        scene_button("Back", -520, 320, "Back", "showcases", w=160),
        *captions, *children]}


def write(name, objects):
    path = SCENES / f"{name}.json"
    path.write_text(json.dumps({"name": name, "objects": objects}, indent=1) + "\n")


# ---------------------------------------------------------------------------------- sound

def half_pipe():
    """Two ramps meeting in a flat bottom, walled at the sides, for a ball to roll to and fro."""
    ramp = material("showcase_ramp", [0.5, 0.52, 0.6])
    wall = material("showcase_backdrop", [0.45, 0.55, 0.7])
    return [
        box("RampLeft", [-3.4, 1, 2], [4, 0.2, 2], ramp, rotation=[0, 0, -30]),
        box("RampRight", [3.4, 1, 2], [4, 0.2, 2], ramp, rotation=[0, 0, 30]),
        box("Bottom", [0, 0.05, 2], [3.2, 0.1, 2], ramp),
        box("BackWall", [0, 1.2, 3.1], [10, 2.4, 0.2], wall),
    ]


def sound_scene():
    ball = {"name": "Roller", "position": [-4.6, 3.2, 2], "scale": [0.6, 0.6, 0.6],
            "components": [
                {"type": "Rigidbody", "mass": 2, "angularDrag": 0.05},
                {"type": "SphereCollider", "radius": 0.5, "friction": 0.6},
                renderer("sphere", material("showcase_roller", [0.9, 0.5, 0.15])),
                {"type": "AudioSource", "clip": "synth:explosion:4", "loop": True,
                 "playOnAwake": True, "volume": 0},
                {"type": "DragAudio", "audio": "Roller:AudioSource"},
            ]}
    music = {"name": "Music", "position": [0, 2, 2], "components": [
        {"type": "AudioSource", "clip": "synth:theme:2", "loop": True, "playOnAwake": True,
         "spatialBlend": 0, "outputGroup": "Music"},
        {"type": "AudioLowPassFilter", "cutoffFrequency": 22000},
        {"type": "ChangePitchToTimeScale"},
    ]}
    muffler = {"name": "Muffler", "components": [
        {"type": "LowPassEffect", "AffectedAudio": ["Music:AudioLowPassFilter"], "Level": 900}]}
    mixer = {"name": "Mixer", "components": [
        {"type": "AudioMixer", "groups": ["Music"],
         "parameters": [{"name": "MusicVolume", "group": "Music", "value": 0}]},
        {"type": "AdjustAudioMixerParameter", "mixer": "Mixer", "parameterName": "MusicVolume",
         "value": 0},
    ]}
    chime = {"name": "Chime", "position": [1.8, 0.5, -1.5], "scale": [0.5, 0.5, 0.5], "components": [
        renderer("sphere", material("showcase_chime", [0.95, 0.85, 0.3])),
        {"type": "AudioSource", "clip": "synth:ui_click:7", "playOnAwake": False, "volume": 1},
        {"type": "PlaySoundEvent"},
    ]}
    greeter = {"name": "Greeter", "position": [-4, 0.5, -1], "components": [
        {"type": "AudioSource", "playOnAwake": False},
        {"type": "RandomSoundClip", "soundClips": ["synth:grunt:1", "synth:land:2",
                                                   "synth:impact:3", "synth:click:4"]},
        {"type": "AudioDecay"},
    ]}
    spectrum = {"name": "Spectrum", "position": [0, 2.6, 3.3], "components": [
        {"type": "LineRenderer", "startWidth": 0.06, "endWidth": 0.06, "useWorldSpace": False,
         "startColor": [1, 0.8, 0.2], "endColor": [1, 0.3, 0.5]},
        {"type": "LineVisualizer", "size": 9, "amplitude": 40, "cutoffSample": 96,
         "fftWindow": "BlackmanHarris"},
    ]}
    sparks = {"name": "BassSparks", "position": [0, 0.3, 0.4], "components": [
        {"type": "SpawnBasedOnAudio", "objectTemplate": "template:showcase_spark",
         "spawnThreshold": 0.1, "frequency": 2, "fftWindow": "Hanning"}]}
    slow = {"name": "TimeSlow", "components": [{"type": "TimeSlow"}]}
    controls = [
        text("FaderLabel", 420, 40, 300, 30, "Music fader (AdjustAudioMixerParameter)", 17),
        {"name": "Fader", "components": [
            rect(420, 0, 300, 28),
            {"type": "Slider", "minValue": -40, "maxValue": 0, "value": 0, "onValueChanged": [
                {"target": "Mixer:AdjustAudioMixerParameter", "operation": "SetAudioParameter"}]}]},
        button("Ding", 420, -80, "Ring the chime", [
            {"target": "Chime:PlaySoundEvent", "operation": "PlaySound"}]),
        button("Slow", 420, -150, "Slow time", [
            {"target": "TimeSlow:TimeSlow", "operation": "SlowTime"}]),
    ]
    lines = [
        "DragAudio: the ball's rumble follows its speed",
        "LowPassEffect: the music is muffled to 900 Hz",
        "LineVisualizer: the spectrum of what you hear",
        "SpawnBasedOnAudio: sparks fly on loud bass",
        "ChangePitchToTimeScale: slow time lowers the music",
        "RandomSoundClip: a random greeting at load",
        "PlaySoundEvent: the chime's button",
    ]
    write("showcase-sound", [
        *stage([0.3, 0.32, 0.36]),
        viewer([0, 4.2, -9.5], [14, 0, 0]),
        *half_pipe(), ball, music, muffler, mixer, chime, greeter, spectrum, sparks, slow,
        canvas("Sound", lines, controls),
    ])


# ----------------------------------------------------------------------------------- rigs

def rigs_scene():
    robot = {"name": "Robot", "tag": "Player", "position": [0, 0.6, 0], "components": [
        renderer("capsule", material("showcase_robot", [0.3, 0.7, 0.9])),
        {"type": "ObjectMover", "mainDir": [1, 0, 0], "secondaryDir": [0, 0, 1], "range": 4,
         "speed": 0.5},
    ], "children": [{"name": "Visor", "position": [0, 0.3, 0.4], "scale": [0.6, 0.2, 0.2],
                     "components": [renderer("cube", material("showcase_visor", [0.1, 0.1, 0.1]))]}]}
    rig = {"name": "OrbitRig", "position": [0, 0.6, 0], "components": [
        {"type": "FreeLookCam", "m_MoveSpeed": 2, "m_TurnSpeed": 1.5, "m_TurnSmoothing": 6,
         "m_LockCursor": False},
    ], "children": [{"name": "Pivot", "position": [0, 1.8, 0], "rotation": [20, 0, 0], "children": [
        {"name": "Viewer", "tag": "MainCamera", "position": [0, 0, -9],
         "components": [{"type": "Camera", "fieldOfView": 55}, {"type": "AudioListener"}]}]}]}
    table_top = material("showcase_table", [0.55, 0.38, 0.22])
    crate = material("showcase_crate", [0.75, 0.55, 0.3])
    # The shake table: CameraShake jitters the top around its base's origin, and the loose
    # blocks on it rattle. It starts calm; the buttons switch the shake through manageScript.
    table = {"name": "ShakeTable", "position": [6, 0, 6], "children": [
        {"name": "Top", "position": [0, 0.75, 0], "components": [
            {"type": "Rigidbody", "isKinematic": True},
            {"type": "BoxCollider", "size": [4, 0.3, 4]},
            {"type": "CameraShake", "Magnitude": 0.25, "enabled": False}],
         "children": [{"name": "TopShape", "scale": [4, 0.3, 4],
                       "components": [renderer("cube", table_top)]}]},
    ]}
    blocks = [box(f"Block{i}", [6 - 1.2 + 1.2 * (i % 3), 1.4 + 0.7 * (i // 3), 6 - 0.6 + 1.2 * (i % 2)],
                  [0.6, 0.6, 0.6], crate, body={"mass": 1}) for i in range(6)]
    switches = [
        {"name": "QuakeOn", "active": False, "components": [
            {"type": "manageScript", "Behavior": "ShakeTable/Top:CameraShake", "Enable": True}]},
        {"name": "QuakeOff", "active": False, "components": [
            {"type": "manageScript", "Behavior": "ShakeTable/Top:CameraShake", "Enable": False}]},
    ]

    def flip(on, off):
        # Deactivating first lets a second press enable the switch again.
        return [{"target": on, "operation": "SetActive", "argument": False},
                {"target": on, "operation": "SetActive", "argument": True},
                {"target": off, "operation": "SetActive", "argument": False}]

    controls = [
        button("Quake", 420, 0, "Start the quake", flip("QuakeOn", "QuakeOff")),
        button("Calm", 420, -70, "Stop the quake", flip("QuakeOff", "QuakeOn")),
    ]
    lines = [
        "FreeLookCam: move the mouse to orbit the robot",
        "  (Escape freezes the orbit)",
        "CameraShake: jitters the table top while on",
        "manageScript: the buttons switch the shake",
        "Mouse: keeps the cursor free for the buttons",
    ]
    write("showcase-rigs", [
        *stage([0.32, 0.4, 0.3]),
        robot, rig, table, *blocks, *switches,
        canvas("Camera rigs", lines, controls),
    ])


# --------------------------------------------------------------------------------- bodies

def bodies_scene():
    post_mat = material("showcase_post", [0.4, 0.4, 0.45])
    ghost = material("showcase_ghost", [0.4, 0.8, 1.0, 0.45])
    arm_mat = material("showcase_arm", [0.85, 0.3, 0.25])
    # The animated bone (a see-through ghost) swings; the physical arm's hinge spring chases
    # its angle through HingeJointTarget, 5 degrees inside the hinge's limits.
    arm = [
        box("Post", [-4, 1.5, 2], [0.4, 3, 0.4], post_mat, body={"isKinematic": True}),
        {"name": "Rig", "position": [-6, 2.8, 1.2], "components": [
            {"type": "Animator", "controller": "showcase_arm"}],
         "children": [{"name": "Bone", "children": [
             {"name": "Ghost", "position": [0, -0.9, 0], "scale": [0.25, 1.8, 0.25],
              "components": [renderer("cube", ghost)]}]}]},
        {"name": "Arm", "position": [-4, 1.9, 1.2], "components": [
            {"type": "Rigidbody", "mass": 1, "angularDrag": 0.5},
            {"type": "BoxCollider", "size": [0.25, 1.8, 0.25]},
            {"type": "HingeJoint", "connectedBody": "Post", "axis": [0, 0, 1],
             "anchor": [0, 0.9, 0], "useSpring": True,
             "spring": {"spring": 60, "damper": 4, "targetPosition": 0},
             "useLimits": True, "limits": {"min": -90, "max": 90}},
            {"type": "HingeJointTarget", "hj": "Arm:HingeJoint", "target": "Rig/Bone",
             "z": True, "invert": False}],
         "children": [{"name": "ArmShape", "scale": [0.25, 1.8, 0.25],
                       "components": [renderer("cube", arm_mat)]}]},
    ]
    # The tripwire: a ball rolls down the chute into a trigger that lets the lamp fall and
    # turns the sign once to the weather vane's heading.
    chute = material("showcase_chute", [0.5, 0.52, 0.6])
    lamp = material("showcase_lamp", [1, 0.9, 0.5], emission=[0.6, 0.5, 0.2])
    trip = [
        box("Chute", [3, 1.2, 4], [1.2, 0.2, 5], chute, rotation=[-18, 0, 0]),
        {"name": "Ball", "tag": "Ball", "position": [3, 2.3, 6.2], "scale": [0.5, 0.5, 0.5],
         "components": [{"type": "Rigidbody", "mass": 1, "isKinematic": True},
                        {"type": "eventObject"},
                        {"type": "SphereCollider", "radius": 0.5},
                        renderer("sphere", material("showcase_ball", [0.9, 0.9, 0.9]))]},
        {"name": "Tripwire", "position": [3, 0.5, 1.2], "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [1.6, 1, 0.4]},
            {"type": "entertriggerultra", "Tags": "Ball",
             "OnEnterVolume": [
                 {"target": "Beam/Lamp:eventObject", "operation": "DisconnectFromParent"},
                 {"target": "Beam/Lamp:eventObject", "operation": "ActivateRigidbody"},
                 {"target": "Sign:positionClone", "operation": "CloneActualRot",
                  "argument": {"object": "Vane:Transform"}},
                 {"target": "Canvas/Tripped", "operation": "SetActive", "argument": True}],
             "OnExitVolume": [
                 {"target": "Canvas/Passed", "operation": "SetActive", "argument": True}]}],
         "children": [{"name": "Mark", "position": [0, -0.49, 0], "scale": [1.6, 0.02, 0.4],
                       "components": [renderer("cube", material("showcase_mark", [1, 0.2, 0.2]))]}]},
        {"name": "Beam", "position": [3, 4.2, 0], "children": [
            {"name": "BeamShape", "scale": [3, 0.25, 0.25],
             "components": [{"type": "BoxCollider"}, renderer("cube", post_mat)]},
            {"name": "Lamp", "position": [0, -1, 0], "scale": [0.8, 0.8, 0.8], "components": [
                {"type": "Rigidbody", "isKinematic": True, "mass": 1},
                {"type": "SphereCollider", "radius": 0.5},
                renderer("sphere", lamp),
                {"type": "eventObject"}]}]},
        {"name": "Vane", "position": [0, 1.8, 5], "rotation": [0, 65, 0], "components": [
            renderer("cube", material("showcase_vane", [0.3, 0.8, 0.4]))],
         "scale": [0.2, 0.2, 1.6]},
        {"name": "Sign", "position": [0, 0.6, 5], "components": [
            renderer("cube", material("showcase_sign", [0.9, 0.9, 0.3])),
            {"type": "positionClone", "trans": "Sign"}],
         "scale": [0.2, 0.5, 1.6]},
    ]
    # A ball on a rope from a point in the air, let go from the side: it swings under the
    # point and the rope never lets it fall further than its length.
    pendulum = [
        {"name": "Pendulum", "position": [-0.3, 3.6, 3], "scale": [0.4, 0.4, 0.4], "components": [
            {"type": "Rigidbody", "mass": 1},
            {"type": "SphereCollider", "radius": 0.5},
            renderer("sphere", material("showcase_pendulum", [0.35, 0.5, 0.95])),
            {"type": "RopeJoint", "connectedAnchor": [-1.5, 4.5, 3], "maxDistance": 1.5}],
         "children": [{"name": "Rope", "components": [
             {"type": "LineRenderer", "startWidth": 0.03, "endWidth": 0.03,
              "startColor": [0.55, 0.42, 0.25], "endColor": [0.55, 0.42, 0.25]},
             {"type": "RopeView", "rope": "Pendulum:RopeJoint"}]}]},
    ]
    controls = [
        {**text("Tripped", 420, 60, 360, 30, "Tripwire entered: the lamp falls", 18,
                color="#ffcc33ff"), "active": False},
        {**text("Passed", 420, 20, 360, 30, "Tripwire left", 18, color="#ffcc33ff"),
         "active": False},
        button("Roll", 420, -60, "Roll the ball", [
            {"target": "Ball:eventObject", "operation": "ActivateRigidbody"}]),
        {"name": "Again", "components": [rect(420, -130, 220, 56), {"type": "Image", "color": BUTTON_BLUE},
                                         {"type": "Button", "onClick": [
                                             {"target": "Canvas/Again:SceneChanger",
                                              "operation": "LoadScene"}]},
                                         {"type": "SceneChanger", "sceneName": "showcase-bodies"}],
         "children": [{"name": "Label", "components": [
             {"type": "Text", "text": "Again", "alignment": "MiddleCenter", "fontSize": 20,
              "color": "#ffffffff"}]}]},
    ]
    lines = [
        "HingeJointTarget: the red arm's hinge chases",
        "  the blue animated bone",
        "entertriggerultra: roll the ball over the red mark",
        "eventObject: the lamp lets go and falls",
        "positionClone: the yellow sign turns once to",
        "  the green vane's heading",
        "RopeView: the blue ball swings on its rope",
    ]
    write("showcase-bodies", [
        *stage([0.36, 0.33, 0.3]),
        viewer([0, 3.4, -8], [12, 0, 0]),
        *arm, *trip, *pendulum,
        canvas("Bodies", lines, controls),
    ])


# ---------------------------------------------------------------------------------- looks

def looks_scene():
    glazes = [material("glaze_teal", [0.15, 0.6, 0.6]), material("glaze_rust", [0.7, 0.3, 0.15]),
              material("glaze_plum", [0.5, 0.2, 0.5]), material("glaze_sand", [0.85, 0.75, 0.5]),
              material("glaze_night", [0.12, 0.14, 0.3])]
    pots = []
    for i in range(6):
        name = f"Pot{i}"
        pots.append({"name": name, "position": [-5 + 2 * i, 0.7, 2], "scale": [0.9, 1.4, 0.9],
                     "components": [renderer("cylinder", material("pot_clay", [0.6, 0.6, 0.6])),
                                    {"type": "RandomMat", "Mat": glazes, "OBJ": f"{name}:MeshRenderer"}]})
    board = {"name": "Board", "position": [0, 3.4, 5], "scale": [4, 2.4, 0.1], "components": [
        renderer("cube", material("board_blank", [0.8, 0.8, 0.8])),
        {"type": "CustomSkin", "url": SKIN_ADDRESS}]}
    # A second board shares the blank material: only the CustomSkin board changes.
    twin = {"name": "TwinBoard", "position": [5, 3.4, 5], "scale": [2, 1.2, 0.1], "components": [
        renderer("cube", material("board_blank", [0.8, 0.8, 0.8]))]}
    controls = [
        {"name": "Reroll", "components": [rect(420, -60, 220, 56), {"type": "Image", "color": BUTTON_BLUE},
                                          {"type": "Button", "onClick": [
                                              {"target": "Canvas/Reroll:SceneChanger",
                                               "operation": "LoadScene"}]},
                                          {"type": "SceneChanger", "sceneName": "showcase-looks"}],
         "children": [{"name": "Label", "components": [
             {"type": "Text", "text": "Reroll", "alignment": "MiddleCenter", "fontSize": 20,
              "color": "#ffffffff"}]}]},
    ]
    lines = [
        "RandomMat: each pot picks a random glaze",
        "  (Reroll loads the scene again)",
        "CustomSkin: the big board wears the picture at",
        "  " + SKIN_ADDRESS,
        "  when something serves it there; else it",
        "  stays blank. The small board shares its",
        "  material and never changes.",
    ]
    write("showcase-looks", [
        *stage([0.35, 0.35, 0.33]),
        viewer([0, 2.6, -7], [8, 0, 0]),
        *pots, board, twin,
        canvas("Looks", lines, controls),
    ])


# ----------------------------------------------------------------------------------- hall

SHOWCASES = [
    ("Sound", "showcase-sound"),
    ("Camera rigs", "showcase-rigs"),
    ("Bodies", "showcase-bodies"),
    ("Looks", "showcase-looks"),
]


def hall_scene():
    buttons = []
    for i, (label, scene) in enumerate(SHOWCASES):
        buttons.append(scene_button(f"Go{i}", 0, 160 - 75 * i, label, scene, w=260))
    # A menu: the on-screen play controls stand aside for its buttons.
    hall = {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "ScreenPanel"}], "children": [
        text("Title", 0, 280, 700, 60, "Showcases", 44),
        text("Hint", 0, 225, 900, 30, "Every behaviour of the game at work, one room each", 18),
        *buttons,
        scene_button("Menu", 0, -220, "Back to the menu", "menu", w=260),
    ]}
    write("showcases", [
        *stage([0.3, 0.3, 0.34], 20),
        viewer([0, 1.5, 5], [5, 180, 0], 50),
        hall,
    ])


def main():
    sound_scene()
    rigs_scene()
    bodies_scene()
    looks_scene()
    hall_scene()


if __name__ == "__main__":
    main()
