// A human described in a scene file: every field is set and every event wired by its own name,
// and the state dump writes them back under the same names.
#include <filesystem>
#include <fstream>

#include "BodyFixture.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/StateDump.h"
#include "tests/game/HeldParts.h"

namespace ragbox::test {
namespace {

// "Player" only lends the controller fields the bodies write; it stays inactive, since a
// controller without its capsule and camera would report them missing at every tick.
constexpr const char* kScene = R"({
  "name": "bodies-yard",
  "objects": [
    {"name": "FPSController", "position": [0, 0, 40]},
    {"name": "Alarm", "active": false},
    {"name": "Squad", "components": [
      {"type": "AudioSource", "playOnAwake": false},
      {"type": "Mood", "AS": "Squad:AudioSource", "Theme": "synth:theme", "hasTheme": true,
       "target": "Victim"}]},
    {"name": "Victim", "position": [30, 0, 0], "components": [
      {"type": "Character", "chosenGun": "Victim/Gun", "AS": "Victim:AudioSource",
       "head": "Victim/Head", "rigidchild": "Victim", "Brows": "Victim/Head/Brows",
       "Lids": "Victim/Head/Lids", "NormalFace": "Victim/Head/Normal",
       "PainFace": "Victim/Head/Pain", "ShiftFace": "Victim/Head/Shift",
       "DeadFace": "Victim/Head/Dead", "ClosedMouth": "Victim/Head/Closed",
       "OpenedMouth": "Victim/Head/Opened", "anim": "Victim", "AI": "Victim"},
      {"type": "rigidChild"}, {"type": "Animator"}, {"type": "NavMeshAgent"},
      {"type": "AudioSource", "playOnAwake": false}],
     "children": [
      {"name": "Gun", "active": false, "components": [{"type": "eventGun"}]},
      {"name": "Head", "position": [0, 1.7, 0], "components": [
        {"type": "SphereCollider", "radius": 0.15}, {"type": "Rigidbody"},
        {"type": "DamageSystem", "character": "Victim", "Head": true}],
       "children": [
        {"name": "Brows", "components": [{"type": "Animator"}]},
        {"name": "Lids", "components": [{"type": "Animator"}]},
        {"name": "Normal"}, {"name": "Pain", "active": false}, {"name": "Shift", "active": false},
        {"name": "Dead", "active": false}, {"name": "Closed"}, {"name": "Opened", "active": false}]}]},
    {"name": "Fighter", "components": [
      {"type": "Character", "FightBack": true, "onlyWalk": true, "speed": 2.5,
       "Guns": ["Fighter/Pistol", "Fighter/Rifle"], "chosenGun": "Fighter/Pistol",
       "AS": "Fighter:AudioSource", "Feet": "Fighter/Feet:AudioSource",
       "steps": ["synth:footstep_grass", "synth:footstep_grass:1"],
       "NeckShotSound": ["synth:scream"], "HeadShotSound": ["synth:pain"],
       "GunShotSound": ["synth:grunt", "synth:grunt:2"], "CollisionSound": ["synth:grunt:3"],
       "head": "Fighter/Head", "rigidchild": "Fighter", "Brows": "Fighter/Head/Brows",
       "Lids": "Fighter/Head/Lids", "NormalFace": "Fighter/Head/Normal",
       "PainFace": "Fighter/Head/Pain", "ShiftFace": "Fighter/Head/Shift",
       "DeadFace": "Fighter/Head/Dead", "ClosedMouth": "Fighter/Head/Closed",
       "OpenedMouth": "Fighter/Head/Opened", "anim": "Fighter", "AI": "Fighter",
       "target": "Victim", "Group": "Squad", "Fps": "Player",
       "on0Health": [{"target": "Alarm", "operation": "SetActive", "argument": true}],
       "onRagdoll": [{"target": "Fighter/Rifle", "operation": "SetActive", "argument": true}]},
      {"type": "rigidChild"}, {"type": "Animator"}, {"type": "NavMeshAgent"},
      {"type": "AudioSource", "playOnAwake": false}],
     "children": [
      {"name": "Feet", "components": [{"type": "AudioSource", "playOnAwake": false}]},
      {"name": "Pistol", "active": false, "components": [{"type": "eventGun", "range": 30, "fireRate": 4}]},
      {"name": "Rifle", "active": false, "components": [{"type": "eventGun", "UseAble": false}]},
      {"name": "Head", "position": [0, 1.7, 0], "components": [
        {"type": "SphereCollider", "radius": 0.15}, {"type": "Rigidbody"},
        {"type": "DamageSystem", "character": "Fighter", "Head": true}],
       "children": [
        {"name": "Brows", "components": [{"type": "Animator"}]},
        {"name": "Lids", "components": [{"type": "Animator"}]},
        {"name": "Normal"}, {"name": "Pain", "active": false}, {"name": "Shift", "active": false},
        {"name": "Dead", "active": false}, {"name": "Closed"}, {"name": "Opened", "active": false}]}]},
    {"name": "Player", "active": false, "components": [
      {"type": "FirstPersonController", "Stamina": 80, "OnConcrete": true}]}
  ]
})";

// Writes the scene text to a temporary file and loads it through the engine, so the tests cover
// the names that scene files, events and state dumps use to reach a Character. The two pointers
// are borrowed from the loaded scene and hold only while their objects exist. Loading runs no tick
// of its own here: tests that need the start step call frames() first.
class CharacterSceneTest : public BodyFixture {
protected:
    CharacterSceneTest() {
        path = (std::filesystem::path(testing::TempDir()) / "bodies-yard.json").string();
        // The stream is a temporary, so it is flushed and closed at the end of this statement.
        // Kept in a named variable, it could still hold unwritten text when loadScene() reads the
        // file.
        std::ofstream(path) << kScene;
        engine.loadScene(path);
        // Both lookups are by object name and dereferenced at once, so renaming either object in
        // the scene text breaks the whole fixture, not one test.
        fighter = scene().find("Fighter")->getComponent<Character>();
        victim = scene().find("Victim")->getComponent<Character>();
    }
    // Runs before the base fixture is torn down, so the file is removed while the engine still
    // exists; the scene was read in the constructor and no longer needs it.
    ~CharacterSceneTest() override { std::filesystem::remove(path); }

    std::string path;
    Character* fighter = nullptr;
    Character* victim = nullptr;
};

TEST_F(CharacterSceneTest, FieldsAndLinksLoadUnderTheirOwnNames) {
    // Stops the test here if the component was not created, since the lines below dereference the
    // pointer.
    ASSERT_NE(fighter, nullptr);
    frames(1);
    EXPECT_TRUE(fighter->FightBack);
    EXPECT_TRUE(fighter->onlyWalk);
    // The scene sets speed, not startSpeed. The 2.5 arrives through the start step, which is why a
    // frame has to run first.
    EXPECT_FLOAT_EQ(fighter->startSpeed, 2.5f);
    ASSERT_EQ(fighter->Guns.size(), 2u);
    // The scene names only the object, "Fighter/Pistol"; reading 30 and 4 shows that the link
    // found the gun component on that object and that its own fields were loaded.
    EXPECT_FLOAT_EQ(asEventGun(fighter->chosenGun).range, 30);
    EXPECT_FLOAT_EQ(asEventGun(fighter->chosenGun).fireRate, 4);
    // Only the rifle has UseAble switched off, so this also proves that the array keeps the order
    // of the scene text.
    EXPECT_FALSE(asEventGun(fighter->Guns[1]).UseAble);
    EXPECT_EQ(fighter->steps.size(), 2u);
    EXPECT_EQ(fighter->target.get(), &victim->transform());
    // The fighter is the one human that names Squad as its Group. The victim is the group's target
    // and is not counted.
    EXPECT_EQ(fighter->Group->Members, 1);
    // The player object is inactive, yet links to it resolve and its fields load. Nothing has
    // spent stamina so far, so the value is still the 80 from the scene.
    EXPECT_FLOAT_EQ(asController(fighter->Fps).Stamina, 80);
    EXPECT_TRUE(asController(fighter->Fps).OnConcrete);
    // The scene gives the victim no target, so the start step has filled in the player, found as
    // FPSController.
    EXPECT_EQ(victim->target.get(), &scene().find("FPSController")->transform());
    // A reference the Character needs but the scene leaves out or misspells would be reported
    // during the tick above and caught here.
    EXPECT_FALSE(engine.log().containsFragment("missing reference"));
}

TEST_F(CharacterSceneTest, EventsWiredInTheSceneAreRaised) {
    frames(1);
    // Looked up by path because the rifle starts inactive, and find() does not return inactive
    // objects.
    GameObject* rifle = scene().findByPath("Fighter/Rifle");
    ASSERT_NE(rifle, nullptr);
    ASSERT_EQ(scene().find("Alarm"), nullptr);  // inactive objects are not found
    // Zero health sets off the whole chain in one tick: the death steps raise on0Health, switch to
    // the ragdoll, which raises onRagdoll, and take the fighter out of its group.
    fighter->health = 0;
    frames(1);
    EXPECT_TRUE(rifle->activeSelf());           // onRagdoll
    EXPECT_NE(scene().find("Alarm"), nullptr);  // on0Health activated it
    EXPECT_EQ(fighter->Group->Members, 0);
}

TEST_F(CharacterSceneTest, OperationsAndRoutinesAreCalledByName) {
    frames(1);
    GameObject& object = fighter->gameObject();
    // Calls the operation by its text name, as a scene event would, so a renamed or unregistered
    // method fails here although the C++ code still compiles. The order matters too: Suicide
    // further down has to undo this anger.
    EXPECT_EQ(object.sendMessage("Anger"), 1);
    EXPECT_TRUE(fighter->Angered);
    EXPECT_EQ(object.sendMessage("HeadShot"), 1);
    // The head shot costs 20 of the 80 stamina the scene set.
    EXPECT_FLOAT_EQ(asController(fighter->Fps).Stamina, 60);
    EXPECT_EQ(object.sendMessage("Step"), 1);
    EXPECT_EQ(object.sendMessage("ForceMouth"), 1);
    EXPECT_TRUE(fighter->openMouth);
    // Damaged is a routine that waits partway through, so it is started by name with an empty
    // argument and not sent as a message.
    EXPECT_TRUE(fighter->startRoutine("Damaged", Arg{}));
    EXPECT_EQ(object.sendMessage("Suicide"), 1);
    EXPECT_FALSE(fighter->Angered);
    EXPECT_EQ(object.sendMessage("BecomeRagDoll"), 1);
    EXPECT_TRUE(fighter->ragdoll);
    EXPECT_EQ(object.sendMessage("Heal"), 1);
    // The Character's reports in the log begin with this text, so its absence means that none of
    // the calls above met a missing reference or an empty clip array.
    EXPECT_FALSE(engine.log().containsFragment("Character on"));
}

TEST_F(CharacterSceneTest, TheStateDumpWritesEveryFieldUnderItsOwnName) {
    frames(2);
    Json dump = StateDump::captureObject(fighter->gameObject());
    // Points into dump, so dump has to stay alive and unchanged for as long as the fields are
    // read.
    const Json* fields = nullptr;
    for (const Json& component : dump["components"]) {
        if (component["type"] == "Character") fields = &component["fields"];
    }
    // Without this stop, a dump that lacks the Character would lead to a null dereference in the
    // loop below.
    ASSERT_NE(fields, nullptr);
    // These are the same spellings the scene file uses. The check goes one way: a field missing
    // from the dump fails with its name printed, while an additional field passes unnoticed, so a
    // new field has to be added here by hand.
    for (const char* name : {"onlyWalk",
                             "steps",
                             "Feet",
                             "FightBack",
                             "Guns",
                             "chosenGun",
                             "AS",
                             "NeckShotSound",
                             "HeadShotSound",
                             "GunShotSound",
                             "CollisionSound",
                             "pain",
                             "health",
                             "head",
                             "dead",
                             "rigidchild",
                             "on0Health",
                             "onRagdoll",
                             "died",
                             "Brows",
                             "Regret",
                             "Lids",
                             "NormalFace",
                             "PainFace",
                             "ShiftFace",
                             "DeadFace",
                             "ClosedMouth",
                             "OpenedMouth",
                             "openMouth",
                             "InPain",
                             "Dismembered",
                             "Hurt",
                             "MidShift",
                             "Blinking",
                             "bloodInLiters",
                             "startBlood",
                             "bloodInPercent",
                             "bledOut",
                             "ragdoll",
                             "anim",
                             "AI",
                             "startSpeed",
                             "speed",
                             "target",
                             "Angered",
                             "ReactedToPain",
                             "shooting",
                             "raycastable",
                             "Distance",
                             "Group",
                             "Fps"}) {
        EXPECT_TRUE(fields->contains(name)) << name;
    }
    // The start step fills the blood to 5 of 5 litres, and the tick turns that into 100.
    EXPECT_EQ((*fields)["bloodInPercent"], 100);
    // A link is written as object path plus component type, although the scene gave only the path.
    // The fighter was never angered, so no random draw has replaced the pistol.
    EXPECT_EQ((*fields)["chosenGun"], "Fighter/Pistol:eventGun");
}

}  // namespace
}  // namespace ragbox::test
