// The sandbox level as a player meets it, headless: it loads clean with every part wired,
// keeps its layout through ten quiet seconds with the player on the concrete, lets the first
// weapon kill the human standing ahead without aiming, selects what a click points at for the
// inspector, and shows its help on H and on "?".
#include <algorithm>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "LevelRun.h"
#include "game/bodies/Character.h"
#include "game/bodies/ConcreteZone.h"
#include "game/bodies/GibOnCollide.h"
#include "game/bodies/GroundChecker.h"
#include "game/bodies/Mood.h"
#include "game/bodies/ObjectDamage.h"
#include "game/control/FirstPersonController.h"
#include "game/control/MouseForce.h"
#include "game/meta/MoneySystem.h"
#include "game/meta/Pause.h"
#include "game/meta/music.h"
#include "game/sandbox/Editor.h"
#include "game/sandbox/Inspector.h"
#include "game/sandbox/InspectorNumber.h"
#include "game/sandbox/SlowMotion.h"
#include "game/sandbox/timeMaster.h"
#include "game/weapons/Bomb.h"
#include "game/weapons/WeaponSwitching.h"
#include "game/weapons/boost.h"
#include "game/weapons/eventGun.h"
#include "game/weapons/gun.h"
#include "platform/core/Transform.h"
#include "platform/input/TouchLayout.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace ragbox::test {
namespace {

// Runs checks against the real sandbox scene, from its wiring at load to what shots, keys and
// clicks do to it. GoogleTest builds a new fixture for each test, so each one has its own engine
// and freshly loaded level, and nothing a test kills, launches or selects reaches the next. The
// accessors look objects up by scene path at the time of the call. A test then queues scripted
// input, steps frames of 1/60 s so that the game can act on it, and reads the components' state.
// Input does nothing until frames run, so the order is always input, frames, then checks.
class SandboxLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        run.engine.loadScene("sandbox");
        run.frames(2);
    }

    FirstPersonController& player() {
        return run.component<FirstPersonController>("FPSController");
    }
    Transform& view() { return run.at("FPSController/MainCamera").transform(); }
    Character& target() { return run.component<Character>("TargetHuman"); }
    gun& firstWeapon() { return run.component<gun>("WeaponHolder/Weapons/Shotgun"); }
    // Collects borrowed pointers to the objects one level below the path, without descending
    // further. They stay usable only as long as those objects live, so callers ask again after
    // running frames.
    std::vector<GameObject*> childrenOf(const std::string& path) {
        std::vector<GameObject*> out;
        for (Transform* child : run.at(path).transform().children())
            out.push_back(&child->gameObject());
        return out;
    }

    // Copies the names out as strings, so the result can still be compared after frames in which
    // the objects themselves may have been destroyed.
    static std::vector<std::string> namesOf(const std::vector<GameObject*>& objects) {
        std::vector<std::string> out;
        for (GameObject* object : objects) out.push_back(object->name());
        return out;
    }

    LevelRun run;
};

TEST_F(SandboxLevelTest, LoadsCleanWithThePlayerItsHudAndTheLevelsBehavioursWired) {
    EXPECT_EQ(run.errors(), std::vector<std::string>{});
    FirstPersonController& fps = player();
    ASSERT_NE(fps.Char.get(), nullptr) << "the player's own body";
    // The zone refers to the controller itself, not to the body in fps.Char; the controller holds
    // the OnConcrete flag that the quiet-seconds test reads.
    EXPECT_EQ(run.component<ConcreteZone>("ConcreteZone").Char.get(), &fps);
    EXPECT_NE(run.at("FPSController/MainCamera").getComponent<MouseForce>(), nullptr);
    EXPECT_NE(run.at("WeaponHolder/Weapons").getComponent<WeaponSwitching>(), nullptr);
    for (const char* part : {"HUD/AmmoText", "HUD/BloodOverlay", "HUD/Vitals/HealthBack/Health",
                             "HUD/Vitals/PainBack/Pain", "HUD/Vitals/BloodBack/Blood",
                             "HUD/Vitals/StaminaBack/Stamina"}) {
        EXPECT_TRUE(run.at(std::string("FPSController/") + part).activeInHierarchy()) << part;
    }

    auto& slow = run.component<SlowMotion>("TimeControl");
    EXPECT_EQ(slow.Char.get(), &fps);
    EXPECT_EQ(slow.SlowMoSprite.get(), &run.at("SlowMoSprite"));
    EXPECT_NE(run.at("GameClock").getComponent<timeMaster>(), nullptr);
    EXPECT_NE(run.at("PauseMenu").getComponent<Pause>(), nullptr);
    EXPECT_EQ(run.component<music>("Music").SettingsKeyName, "MusicVolume");

    auto& money = run.component<MoneySystem>("MoneyCounter");
    // Compares addresses, so only the MoneyHuman of this scene passes, not another human like it.
    EXPECT_EQ(money.character.get(), &run.component<Character>("MoneyHuman"));
    EXPECT_FALSE(money.character->FightBack) << "the paying human is a calm one";
}

TEST_F(SandboxLevelTest, TargetHumanStandsCalmInTheFirstWeaponsLineOfFire) {
    EXPECT_TRUE(firstWeapon().gameObject().activeInHierarchy()) << "the first weapon is drawn";
    Character& human = target();
    EXPECT_FALSE(human.FightBack);
    Vector3 eye = view().position();
    Vector3 chest = run.at("TargetHuman/Pelvis/Spine").transform().position();
    // Dropping the height and normalising again gives a unit vector along the ground, so the dot
    // product below is a distance in world units and the camera's pitch does not shorten it.
    Vector3 flatForward = glm::normalize(Vector3(view().forward().x, 0, view().forward().z));
    Vector3 flatOffset(chest.x - eye.x, 0, chest.z - eye.z);
    float ahead = glm::dot(flatOffset, flatForward);
    EXPECT_GE(ahead, 6.0f);
    EXPECT_LE(ahead, 8.0f);
    // What remains of the offset once its forward part is removed is the sideways miss. With
    // forward (0, 0, 1) and an offset of (0.2, 0, 7), ahead is 7 and the rest is 0.2 long, which
    // passes.
    EXPECT_LT(glm::length(flatOffset - flatForward * ahead), 0.3f) << "straight ahead";

    RaycastHit hit;
    // Uses the weapon's own layer mask, so the ray is stopped by what that mask lets through. The
    // assertion ends the test on a miss, because the lines below read the hit object.
    ASSERT_TRUE(Physics::raycast(run.engine, eye, view().forward(), hit, 20, firstWeapon().mask));
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The trailing slash demands a part below TargetHuman and rules out a sibling whose name
    // merely begins the same way.
    EXPECT_EQ(hit.gameObject()->path().rfind("TargetHuman/", 0), 0u)
        << "the view's ray strikes " << hit.gameObject()->path();
}

TEST_F(SandboxLevelTest, EachHazardAndPropKindCarriesItsBehaviour) {
    // The pit is deeper than the ground check reaches, so whoever walks over it falls limp.
    Vector3 pitCentre = run.at("Pit/PitBottom").transform().position();
    RaycastHit below;
    // Only x and z come from the pit's bottom; the ray starts at height 0.5 over that spot, and a
    // miss means there is no ground within kReach below it.
    EXPECT_FALSE(Physics::raycast(run.engine, Vector3(pitCentre.x, 0.5f, pitCentre.z),
                                  Vector3(0, -1, 0), below, GroundChecker::kReach));
    EXPECT_NE(run.at("PitHuman/GroundCheck").getComponent<GroundChecker>(), nullptr);

    std::vector<GameObject*> sharp = run.scene().findAllWithTag("Sharp");
    // Without a tagged object the loop below would pass having checked nothing.
    ASSERT_FALSE(sharp.empty());
    for (GameObject* blade : sharp)
        EXPECT_NE(blade->getComponent<Collider>(), nullptr) << blade->path();

    for (GameObject* prop : childrenOf("Props")) {
        SCOPED_TRACE(prop->path());
        EXPECT_NE(prop->getComponent<ObjectDamage>(), nullptr);
        EXPECT_NE(prop->getComponent<Rigidbody>(), nullptr);
    }
    for (GameObject* bottle : childrenOf("Bottles")) {
        auto* fragile = bottle->getComponent<GibOnCollide>();
        ASSERT_NE(fragile, nullptr) << bottle->path();
        EXPECT_NE(fragile->gib.get(), nullptr) << bottle->path();
    }
    int bombs = 0, boosters = 0;
    for (GameObject* piece : childrenOf("Explosives")) {
        // The comparison adds 1 or 0, so a piece that is neither a bomb nor a booster is allowed
        // as long as one of each kind turns up.
        bombs += piece->getComponent<Bomb>() != nullptr;
        boosters += piece->getComponent<boost>() != nullptr;
    }
    EXPECT_GT(bombs, 0);
    EXPECT_GT(boosters, 0);
}

TEST_F(SandboxLevelTest, TheFightersAreAnArmedThemedGroupAndTheHumansStayWithinBudget) {
    auto& group = run.component<Mood>("FighterGroup");
    EXPECT_TRUE(group.hasTheme);
    EXPECT_EQ(group.target.get(), player().Char.get()) << "the group is after the player";
    std::vector<Character*> humans = run.scene().findObjectsOfType<Character>();
    int fighters = 0;
    for (Character* human : humans) {
        // Calm humans such as the target and the paying one are skipped; they need no group or
        // gun, but they still count towards the limit of 12.
        if (!human->FightBack) continue;
        ++fighters;
        SCOPED_TRACE(human->gameObject().path());
        EXPECT_EQ(human->Group.get(), &group);
        EXPECT_FALSE(human->Guns.empty());
        EXPECT_NE(human->chosenGun.get(), nullptr);
    }
    EXPECT_GE(fighters, 2) << "a group";
    EXPECT_LE(humans.size(), 12u) << "the level must load fast and run well";
}

TEST_F(SandboxLevelTest, TenQuietSecondsKeepThePlayerOnTheConcreteAndTheYardAsLaidOut) {
    Vector3 start = run.at("FPSController").transform().position();
    Vector3 targetStart = run.at("TargetHuman").transform().position();
    // Taken before the wait, as names rather than pointers, so that a bottle lost in the meantime
    // can be noticed without touching a dead object.
    const std::vector<std::string> bottles = namesOf(childrenOf("Bottles"));
    ASSERT_FALSE(bottles.empty());
    // 600 frames of 1/60 s make the ten seconds.
    run.frames(600);
    EXPECT_EQ(run.errors(), std::vector<std::string>{});
    FirstPersonController& fps = player();
    EXPECT_TRUE(fps.OnConcrete);
    EXPECT_TRUE(run.component<CharacterController>("FPSController").isGrounded());
    EXPECT_LT(glm::distance(run.at("FPSController").transform().position(), start), 0.1f);
    EXPECT_FALSE(target().ragdoll);
    EXPECT_LT(glm::distance(run.at("TargetHuman").transform().position(), targetStart), 0.1f)
        << "it stays put";
    for (Character* human : run.scene().findObjectsOfType<Character>()) {
        EXPECT_FALSE(human->ragdoll)
            << human->gameObject().path() << " fell with nobody touching it";
    }
    // Compares the whole list in order, so a bottle that broke, appeared or changed its name fails
    // here.
    EXPECT_EQ(namesOf(childrenOf("Bottles")), bottles) << "a bottle standing still is no collision";
    for (GameObject* piece : childrenOf("Explosives")) {
        if (auto* bomb = piece->getComponent<Bomb>()) {
            EXPECT_FALSE(bomb->triggered) << piece->path();
        }
    }
    for (GameObject* prop : childrenOf("Props")) {
        EXPECT_FALSE(prop->getComponent<ObjectDamage>()->broken) << prop->path();
    }
}

TEST_F(SandboxLevelTest, FiringAheadKillsTargetHumanIntoABleedingRagdoll) {
    Text& ammo = run.component<Text>("FPSController/HUD/AmmoText");
    const std::string ammoBefore = ammo.text;
    // Up to 24 shots, ending as soon as the target dies; the limit keeps the test finite if the
    // shots never kill.
    for (int shot = 0; shot < 24 && !target().dead; ++shot) {
        if (firstWeapon().clipLeft == 0) {
            run.input("key tap r");
            // 200 frames, about 3.3 s, give the reload time to finish before the next shot.
            run.frames(200);
        }
        run.input("button tap Fire1");
        // 36 frames, 0.6 s, separate one shot from the next.
        run.frames(36);
    }
    ASSERT_TRUE(target().dead);
    // Three more seconds let the body fall and bleed before its parts and the decals are examined.
    run.frames(180);
    EXPECT_TRUE(target().ragdoll);
    std::vector<Rigidbody*> parts = run.at("TargetHuman").getComponentsInChildren<Rigidbody>();
    ASSERT_FALSE(parts.empty());
    // A kinematic body is not moved by forces, so a single part left that way would hold up the
    // ragdoll.
    for (Rigidbody* part : parts) EXPECT_FALSE(part->isKinematic()) << part->gameObject().path();
    EXPECT_NE(ammo.text, ammoBefore);

    // Read after the fall, since the pelvis may have come to rest away from where the human stood.
    Vector3 body = run.at("TargetHuman/Pelvis").transform().position();
    int under = 0;
    for (GameObject* decal : run.scene().findAllWithTag("Decal")) {
        Vector3 at = decal->transform().position();
        bool near = glm::length(Vector3(at.x - body.x, 0, at.z - body.z)) < 3.0f;
        // Adds 1 only when all three conditions hold. A blood decal 2 units away at height 0.05
        // counts; the same decal at height 1, as on a wall, does not.
        under += decal->name() == "BloodDecal" && near && at.y < 0.3f;
    }
    EXPECT_GT(under, 0) << "blood on the ground under the body";
    EXPECT_EQ(run.errors(), std::vector<std::string>{});
}

TEST_F(SandboxLevelTest, BLaunchesTheBoostersLyingReady) {
    // Pairs each booster with its own starting height, as they need not all lie at the same level.
    std::vector<std::pair<boost*, float>> boosters;
    for (GameObject* piece : childrenOf("Explosives")) {
        if (auto* thruster = piece->getComponent<boost>())
            boosters.emplace_back(thruster, piece->transform().position().y);
    }
    ASSERT_FALSE(boosters.empty());
    // Half a second without input shows that the key, and not the mere passing of time, sets them
    // off.
    run.frames(30);
    for (auto& [thruster, height] : boosters) EXPECT_FALSE(thruster->Triggered) << "they lie ready";
    run.input("key tap b");
    run.frames(60);
    for (auto& [thruster, height] : boosters) {
        SCOPED_TRACE(thruster->gameObject().path());
        EXPECT_TRUE(thruster->Triggered);
        // Measured from the booster's own start: one that lay at 0.2 must be above 1.2 after one
        // second.
        EXPECT_GT(thruster->transform().position().y, height + 1.0f) << "it flies";
    }
}

TEST_F(SandboxLevelTest, AClickSelectsWhatTheCrosshairIsOnAndTheInspectorOpensOnIt) {
    run.input("pointer tap 0");  // the locked cursor clicks through the crosshair
    run.frames(3);
    GameObject* picked = run.component<Editor>("Editor").selectedBody.get();
    ASSERT_EQ(picked, &run.at("TargetHuman")) << "a body part selects its whole human";
    EXPECT_EQ(run.component<Text>("InspectorPanel/Bar/SelectedName/Name").text, "Human");

    // The cursor must be free before the click on the toggle, because a locked one does not point
    // at the panel's buttons.
    run.input("key tap escape");
    run.frames(2);
    run.click("InspectorPanel/Bar/Toggle");
    ASSERT_TRUE(run.at("InspectorPanel/Panel").activeInHierarchy());
    Inspector& inspector = run.component<Inspector>("InspectorPanel");
    EXPECT_EQ(inspector.selectedObject.get(), picked) << "the button press picked nothing else";
    // Formats the object's current z with the inspector's own formatter, so the check follows the
    // number format instead of fixing a string.
    EXPECT_EQ(inspector.Zpos->text(), InspectorNumber().format(picked->transform().position().z));
    EXPECT_EQ(run.errors(), std::vector<std::string>{});
}

TEST_F(SandboxLevelTest, HelpShowsOnHAndOnTheQuestionMarkAndNamesEveryOnScreenControl) {
    GameObject& panel = run.at("Help/Panel");
    ASSERT_FALSE(panel.activeSelf());
    run.input("key tap h");
    run.frames(2);
    EXPECT_TRUE(panel.activeInHierarchy());
    // The same key closes the panel again, which also leaves it hidden for the check of the button
    // below.
    run.input("key tap h");
    run.frames(2);
    EXPECT_FALSE(panel.activeInHierarchy());

    run.input("key tap escape");  // frees the cursor: a locked one aims and never clicks
    run.frames(2);
    run.click("Help/HelpButton");
    EXPECT_TRUE(panel.activeInHierarchy()) << "a tap on ? shows the same panel";

    const std::string& listed = run.component<Text>("Help/Panel/Text").text;
    for (const TouchButton& button : TouchLayout::defaults().buttons) {
        // Labels come from the default touch layout, so a button added there without being named
        // in the help text fails here.
        EXPECT_NE(listed.find(button.label), std::string::npos) << button.label;
    }
}

}  // namespace
}  // namespace ragbox::test
