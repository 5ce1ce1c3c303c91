// The showcase scenes played headless, each behaviour seen at work in them, the menu's way in
// (its Showcases button and typed-command box), and the guard that every registered behaviour
// appears in at least one shipped scene or template.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "BuildPaths.h"
#include "game/control/CameraShake.h"
#include "game/control/FreeLookCam.h"
#include "game/meta/CustomSkin.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioLowPassFilter.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Json.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/input/QueuedInputSource.h"
#include "platform/math/Rotation.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "tests/game/meta/MetaFixture.h"
#include "tests/platform/web/TestImages.h"
#include "tests/support/LoopbackServer.h"

namespace ragbox::test {
namespace {

namespace fs = std::filesystem;

/// A MetaRun with a queue of input events, on one showcase scene.
struct Showcase : MetaRun {
    // The fixed seed makes random choices come out the same in each run of the tests; another can
    // be passed in. The base is built first, so the engine exists when the input source is added.
    explicit Showcase(const std::string& scene, uint64_t seed = 5) : MetaRun(":memory:", seed) {
        // The engine owns the source. The pointer leads into it and is good for as long as this
        // run lives.
        queue = &engine.input().addSource(std::make_unique<QueuedInputSource>()).pending();
        engine.loadScene(scene);
    }
    /// Errors, but for the looks showcase's board finding nothing at its loopback address.
    std::vector<std::string> errors() {
        // Only error lines are gathered, and of these the one expected from the board is dropped
        // when its text stands at the very start of the line. Any other failed download still
        // counts as an error.
        std::vector<std::string> out = lines(Log::Level::Error);
        std::erase_if(out, [](const std::string& line) {
            return line.rfind("image download of http://127.0.0.1:8421/skin.png failed", 0) == 0;
        });
        return out;
    }
    // The frame after the click lets its effect take hold, scene changes included, so tests can
    // check the result right away.
    void click(const std::string& path) {
        component<Button>(path).click();
        frames(1);
    }
    InputFrame* queue = nullptr;
};

float degreesBetween(const Quaternion& a, const Quaternion& b) {
    return rotation::angle(a, b);
}

TEST(ShowcaseSound, EverySoundBehaviourIsHeardOrSeenAtWork) {
    Showcase run("showcase-sound");
    // Peaks over all 250 frames are collected, since sound, sparks and speed rise and fall and a
    // single frame might catch them at rest.
    float loudestRumble = 0, fastest = 0, lineHeight = 0;
    int sparks = 0;
    auto& rumble = run.component<AudioSource>("Roller");
    auto& roller = run.component<Rigidbody>("Roller");
    for (int i = 0; i < 250; ++i) {
        run.frames(1);
        const float speed = glm::length(roller.velocity());
        // The volume was set from an earlier speed than the one read here, so the allowed error
        // grows with speed. At speed 1 the volume must be 0.5 within 0.05; at speed 3 it is held
        // at 1, within 0.11.
        EXPECT_NEAR(rumble.volume(), std::min(speed * 0.5f, 1.0f), 0.02f + speed * 0.03f)
            << "DragAudio: half the ball's speed (of the frame before), frame " << i;
        loudestRumble = std::max(loudestRumble, rumble.volume());
        fastest = std::max(fastest, speed);
        auto& line = run.component<LineRenderer>("Spectrum");
        for (int p = 0; p < line.positionCount(); ++p)
            lineHeight = std::max(lineHeight, line.getPosition(p).y);
        int alive = 0;
        // Sparks are counted among the root objects by name, each match adding 1, and the largest
        // number alive at one time is kept.
        for (GameObject* root : run.scene().roots()) alive += root->name() == "BassSpark";
        sparks = std::max(sparks, alive);
    }
    EXPECT_GT(fastest, 1.0f) << "the ball rolls in the half-pipe";
    EXPECT_GT(loudestRumble, 0.4f);
    EXPECT_FLOAT_EQ(run.component<AudioLowPassFilter>("Music").cutoffFrequency(), 900)
        << "LowPassEffect";
    EXPECT_EQ(run.component<LineRenderer>("Spectrum").positionCount(), 96);
    EXPECT_GT(lineHeight, 0.05f) << "LineVisualizer draws the spectrum of the music";
    EXPECT_GT(sparks, 0) << "SpawnBasedOnAudio: loud bass throws sparks";
    // At most one burst a frame, each gone after 0.8 s: no more than 0.8 s of bursts at once.
    EXPECT_LE(sparks, int(0.8f / MetaRun::kFrame) + 1)
        << "which burn out (DestroyAfterTime) rather than pile up";

    auto& greeter = run.component<AudioSource>("Greeter");
    std::string error;
    std::vector<AudioClip> greetings;
    // These are the four sounds the greeter may choose from. The test accepts any of them and does
    // not rely on which one the seed picks.
    for (const char* name : {"synth:grunt:1", "synth:land:2", "synth:impact:3", "synth:click:4"}) {
        greetings.push_back(run.engine.services().get<AudioClipLibrary>().find(name, error));
    }
    EXPECT_NE(std::find(greetings.begin(), greetings.end(), greeter.clip), greetings.end())
        << "RandomSoundClip";

    auto& chime = run.component<AudioSource>("Chime");
    // The silence before the click is checked so that a chime playing from the start could not
    // pass for one set off by the button.
    EXPECT_FALSE(chime.isPlaying());
    run.click("Canvas/Ding");
    EXPECT_TRUE(chime.isPlaying()) << "PlaySoundEvent on the button";

    run.component<Slider>("Canvas/Fader").setValue(-25);
    run.frames(1);
    float decibels = 0;
    // The mixer answers whether it knows the parameter. Without this check an unknown name could
    // leave the 0 set above, and the failure would look like a wrong level.
    ASSERT_TRUE(run.component<AudioMixer>("Mixer").getFloat("MusicVolume", decibels));
    EXPECT_FLOAT_EQ(decibels, -25) << "AdjustAudioMixerParameter follows the fader";

    run.click("Canvas/Slow");
    run.frames(20);
    // The pitch is set in the frame tick, before the easing routine writes this frame's scale.
    const float scale = run.engine.time().timeScale();
    // The scale must have clearly left 1 first, otherwise a pitch that never changes would match
    // it by chance.
    EXPECT_LT(scale, 0.9f);
    // The scale is copied before this frame. Reading it afterwards would give the value the
    // routine has just written, one step ahead of the pitch.
    run.frames(1);
    EXPECT_FLOAT_EQ(run.component<AudioSource>("Music").pitch(), scale) << "ChangePitchToTimeScale";
    EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

TEST(ShowcaseRigs, TheOrbitCameraFollowsAndTurnsAndTheQuakeButtonsShakeTheTable) {
    Showcase run("showcase-rigs");
    // The rig has to catch up with the robot from wherever the scene placed it before its distance
    // means anything.
    run.frames(100);
    Transform& rig = run.at("OrbitRig").transform();
    const Vector3 robot = run.at("Robot").transform().position();
    EXPECT_LT(glm::distance(rig.position(), robot), 1.5f) << "FreeLookCam's rig follows the Player";
    EXPECT_EQ(run.engine.input().cursor().lockState(), CursorLockMode::None)
        << "Mouse frees the cursor";

    const Quaternion before = rig.rotation();
    // The axis holds 4 units for ten frames at 1.5 degrees each, and 4 x 1.5 x 10 is 60.
    run.queue->setAxis("Mouse X", 4);
    run.frames(10);
    run.queue->setAxis("Mouse X", 0);
    // The mouse is still during these frames while the rig eases towards its angle. The angle
    // aimed for is therefore checked closely, the rig's actual rotation within one degree.
    run.frames(30);
    EXPECT_NEAR(run.component<FreeLookCam>("OrbitRig").m_LookAngle, 60, 1e-3f)
        << "1.5 degrees per unit, 10 frames";
    EXPECT_NEAR(degreesBetween(before, rig.rotation()), 60, 1) << "the rig turned with the mouse";

    Transform& top = run.at("ShakeTable/Top").transform();
    const Vector3 rest = top.localPosition();
    std::vector<Vector3> blocks;
    // Positions are copied before the quake, after the blocks have had well over a hundred frames
    // to settle on the table.
    for (int i = 0; i < 6; ++i)
        blocks.push_back(run.at("Block" + std::to_string(i)).transform().position());
    run.frames(10);
    EXPECT_EQ(top.localPosition(), rest) << "calm until the button";

    run.click("Canvas/Quake");
    EXPECT_TRUE(run.component<CameraShake>("ShakeTable/Top").enabled())
        << "manageScript switched it on";
    float widest = 0;
    for (int i = 0; i < 60; ++i) {
        run.frames(1);
        const Vector3 p = top.localPosition();
        // The jitter is bounded per axis, 0.125 sideways and 0.25 along z, with a trifle for
        // rounding. It is measured from the parent's origin, and the height must stay exactly
        // where it rested.
        EXPECT_LE(std::abs(p.x), 0.125f + 1e-5f);
        EXPECT_LE(std::abs(p.z), 0.25f + 1e-5f);
        EXPECT_FLOAT_EQ(p.y, rest.y);
        widest = std::max(widest, std::abs(p.z));
    }
    EXPECT_GT(widest, 0.1f) << "CameraShake jitters the top";
    float moved = 0;
    for (int i = 0; i < 6; ++i) {
        // The largest shift of the six blocks is kept, so it is enough that one of them was moved
        // by the table.
        moved = std::max(
            moved,
            glm::distance(blocks[i], run.at("Block" + std::to_string(i)).transform().position()));
    }
    EXPECT_GT(moved, 0.05f) << "the blocks on the table rattle";

    run.click("Canvas/Calm");
    EXPECT_FALSE(run.component<CameraShake>("ShakeTable/Top").enabled());
    // The second press shows that the switch is no single-use one: the same component goes on, off
    // and on again.
    run.click("Canvas/Quake");
    EXPECT_TRUE(run.component<CameraShake>("ShakeTable/Top").enabled()) << "and on again";
    EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

TEST(ShowcaseBodies, TheArmChasesItsBoneAndTheTripwireDropsTheLampAndTurnsTheSign) {
    Showcase run("showcase-bodies");
    auto& hinge = run.component<HingeJoint>("Arm");
    Transform& bone = run.at("Rig/Bone").transform();
    // This reference is kept through the whole test, so it still leads to the lamp after it has
    // left the beam and its path has changed.
    Transform& lamp = run.at("Beam/Lamp").transform();
    const float hangingAt = lamp.position().y;
    EXPECT_TRUE(run.component<Rigidbody>("Beam/Lamp").isKinematic());
    float largestTarget = 0;
    // The frame tick reads the pose the animator gave the bone at the end of the frame before.
    auto boneAngle = [&] {
        // Euler angles come back between 0 and 360, while the hinge counts from its middle in both
        // directions: 350 becomes -10, and 90 stays 90.
        const float a = bone.localEulerAngles().z;
        return a > 180 ? a - 360 : a;
    };
    // The angle is read before the first frame and then again after each one, so every target is
    // compared with the pose the hinge could see when it was set.
    float previous = boneAngle();
    for (int i = 0; i < 250; ++i) {
        run.frames(1);
        // A bone at 100 degrees gives a target of 85 and one at -30 gives -30. Stopping short of
        // the limits keeps the spring from pressing the arm against them.
        EXPECT_NEAR(hinge.spring().targetPosition, std::clamp(previous, -85.0f, 85.0f), 0.01f)
            << "HingeJointTarget: the bone's angle, 5 inside the limits, frame " << i;
        largestTarget = std::max(largestTarget, std::abs(hinge.spring().targetPosition));
        previous = boneAngle();
    }
    EXPECT_GT(largestTarget, 60) << "the bone swings wide";
    // The arm is a physical body pulled by a spring, so it trails its target; the wide tolerance
    // asks for following, not for matching.
    EXPECT_NEAR(hinge.angle(), hinge.spring().targetPosition, 35) << "the arm follows its target";

    EXPECT_FALSE(run.at("Canvas/Tripped").activeSelf()) << "the ball waits for its button";
    EXPECT_EQ(lamp.parent(), &run.at("Beam").transform());
    run.click("Canvas/Roll");
    run.frames(250);
    EXPECT_TRUE(run.at("Canvas/Tripped").activeSelf()) << "the ball rolled through the tripwire";
    EXPECT_TRUE(run.at("Canvas/Passed").activeSelf()) << "and out of it";
    EXPECT_EQ(lamp.parent(), nullptr) << "eventObject let the lamp go";
    // The lamp is found as "Lamp" and no longer as "Beam/Lamp", because it has become a root
    // object. It is no longer kinematic, so gravity can take it.
    EXPECT_FALSE(run.component<Rigidbody>("Lamp").isKinematic());
    EXPECT_LT(lamp.position().y, hangingAt - 1) << "and it fell";
    EXPECT_LT(degreesBetween(run.at("Sign").transform().rotation(),
                             run.at("Vane").transform().rotation()),
              0.01f)
        << "positionClone turned the sign to the vane";
    EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

TEST(ShowcaseLooks, PotsWearOneOfTheirGlazesAndRerollDrawsAgain) {
    Showcase run("showcase-looks");
    // Six pots over three rounds make 18 draws. Asking for three different names leaves open which
    // glazes come up, yet a choice stuck on one glaze would fail.
    std::set<std::string> worn;
    for (int reroll = 0; reroll < 3; ++reroll) {
        run.frames(2);
        for (int i = 0; i < 6; ++i) {
            const std::string name =
                run.component<MeshRenderer>("Pot" + std::to_string(i)).sharedMaterial()->name();
            EXPECT_EQ(name.rfind("glaze_", 0), 0u) << name;
            worn.insert(name);
        }
        run.click("Canvas/Reroll");
    }
    EXPECT_GE(worn.size(), 3u) << "RandomMat draws";
}

TEST(ShowcaseLooks, TheBoardWearsAServedPictureAndStaysBlankWithoutOne) {
    // The served picture is 4 by 3, so a width of 4 on the board's texture shows that this very
    // picture arrived.
    LoopbackServer server({{"/skin.png", LoopbackServer::ok(makePng(4, 3), "image/png")}});
    // The second pass leaves the address from the scene alone, where nothing answers, and so
    // covers the failed download.
    for (bool served : {true, false}) {
        Showcase run("showcase-looks");
        // Before the first frame, so the start step downloads from the test's own server.
        if (served) run.component<CustomSkin>("Board").url = server.url("/skin.png");
        // The material is taken from the twin before the first frame, while both boards still wear
        // it, to be compared at the end.
        auto blank = run.component<MeshRenderer>("TwinBoard").sharedMaterial();
        auto& skin = run.component<CustomSkin>("Board");
        run.frames(1);
        // The loop ends when the board has no routine left, which covers success and failure
        // alike. Simulated frames pass far faster than real time, so the short sleep gives the
        // transfer time to happen, and the limit of 400 keeps a stuck one from hanging the test.
        for (int i = 0; i < 400 && run.engine.routines().countFor(skin) > 0; ++i) {
            run.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        const auto& texture = run.component<MeshRenderer>("Board").sharedMaterial()->mainTexture();
        if (served) {
            ASSERT_NE(texture, nullptr);
            EXPECT_EQ(texture->width(), 4);
            EXPECT_TRUE(run.errors().empty());
        } else {
            EXPECT_EQ(texture, nullptr) << "the board keeps its blank material";
            EXPECT_EQ(run.lines(Log::Level::Warning).size(), 1u)
                << "and says the picture did not arrive";
        }
        // If the skin had written its picture into the shared material, the twin would wear it
        // too. The board therefore has to get a material of its own.
        EXPECT_EQ(run.component<MeshRenderer>("TwinBoard").sharedMaterial(), blank);
        EXPECT_EQ(blank->mainTexture(), nullptr) << "the twin sharing the material never changes";
    }
}

TEST(ShowcaseHall, EachButtonOpensItsSceneAndBackReturns) {
    // In the order of the hall's buttons Go0, Go1, ...
    const std::vector<std::string> scenes = {"showcase-sound", "showcase-rigs", "showcase-bodies",
                                             "showcase-looks"};
    Showcase run("showcases");
    for (size_t i = 0; i < scenes.size(); ++i) {
        run.frames(1);
        // The buttons are numbered in the order of the list, so Go2 has to lead to
        // showcase-bodies. The click includes a frame, after which the new scene is already the
        // current one.
        run.click("Canvas/Go" + std::to_string(i));
        EXPECT_EQ(run.scene().name(), scenes[i]);
        // The scene plays for a while before going back, so that errors from its behaviours reach
        // the check at the end.
        run.frames(30);
        run.click("Canvas/Back");
        EXPECT_EQ(run.scene().name(), "showcases");
    }
    EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

TEST(MenuCommandBox, AKnownWordOpensItsShowcaseAndAnythingElseStays) {
    struct Case {
        const char* typed;
        const char* scene;  // null: the menu stays and the text with it
    };
    // The last three cases fix how strict the match is: a capital letter or a trailing space
    // already makes a word unknown.
    for (Case c : {Case{"sound", "showcase-sound"}, Case{"bodies", "showcase-bodies"},
                   Case{"showcases", "showcases"}, Case{"Sound", nullptr}, Case{"looks ", nullptr},
                   Case{"nothing", nullptr}}) {
        // Each word gets a new run, since a known one leaves the menu and takes the field with it.
        Showcase run("menu");
        run.frames(1);
        auto& field = run.component<InputField>("Canvas/CommandBox/CommandField");
        field.focus();
        // The field takes typed text while it has the focus, and the newline is what submits it.
        run.queue->typed(std::string(c.typed) + "\n");
        run.frames(1);
        if (c.scene) {
            EXPECT_EQ(run.scene().name(), c.scene) << c.typed;
        } else {
            // The field is read only on this branch; in the other one its scene has been replaced
            // and the reference is no longer good.
            EXPECT_EQ(run.scene().name(), "menu") << c.typed;
            EXPECT_EQ(field.text(), c.typed) << "the text stays";
        }
    }
    Showcase run("menu");
    run.frames(1);
    run.click("Canvas/Showcases");
    EXPECT_EQ(run.scene().name(), "showcases");
    run.click("Canvas/Menu");
    EXPECT_EQ(run.scene().name(), "menu");
}

/// Every component type named anywhere in a JSON value's "components" arrays.
void collectTypes(const Json& value, std::set<std::string>& out) {
    if (value.is_object()) {
        // Only objects inside an array called "components" count, so a "type" key used elsewhere
        // for something else is not mistaken for a behaviour.
        if (auto it = value.find("components"); it != value.end() && it->is_array()) {
            for (const Json& c : *it) {
                if (c.is_object() && c.contains("type") && c["type"].is_string())
                    out.insert(c["type"].get<std::string>());
            }
        }
        // Every member is searched, the components array included, so children nested at any depth
        // are found. A type met twice is harmless in a set.
        for (const auto& [key, member] : value.items()) collectTypes(member, out);
    } else if (value.is_array()) {
        for (const Json& member : value) collectTypes(member, out);
    }
}

TEST(ShippedAssets, EveryRegisteredBehaviourAppearsInAShippedSceneOrTemplate) {
    // The registry has to be filled before it is asked which behaviours exist.
    registerGameTypes();
    const fs::path assets = fs::path(RAGBOX_SOURCE_DIR) / "assets";
    std::set<std::string> used;
    for (const char* folder : {"scenes", "templates"}) {
        for (const auto& entry : fs::recursive_directory_iterator(assets / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            collectTypes(Json::parse(in), used);
        }
    }
    const TypeInfo* behaviour = TypeRegistry::instance().find("Behaviour");
    // The base type is dereferenced in the loop below, so the test stops here if it is not
    // registered.
    ASSERT_NE(behaviour, nullptr);
    std::vector<std::string> unused;
    std::set<std::string> checked;
    for (const TypeInfo* type : TypeRegistry::instance().all()) {
        // Left out are the base itself, abstract types, which cannot be placed in a scene, and
        // types that do not derive from Behaviour.
        if (type == behaviour || type->abstract() || !type->isA(*behaviour)) continue;
        // The rule goes by the name alone, so a game behaviour whose name begins with "Test" would
        // go unchecked too.
        if (type->name().rfind("Test", 0) == 0) continue;  // test programs' own behaviours
        checked.insert(type->name());
        if (!used.count(type->name())) unused.push_back(type->name());
    }
    // An empty list of unused types would also result if the loop had checked nothing. These known
    // names prove that it went through the game's behaviours.
    for (const char* known : {"Character", "FreeLookCam", "IfTextIs", "DragAudio", "eventObject"}) {
        EXPECT_TRUE(checked.count(known)) << known << " should be among the behaviours checked";
    }
    EXPECT_FALSE(checked.count("MeshRenderer")) << "engine components are not behaviours";
    EXPECT_TRUE(unused.empty()) << "behaviours no shipped scene or template shows: "
                                << ::testing::PrintToString(unused);
}

}  // namespace
}  // namespace ragbox::test
