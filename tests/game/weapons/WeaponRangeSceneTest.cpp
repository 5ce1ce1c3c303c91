// The weapons range scene run headless, with input played through the scripted source of the
// real input facade: the rifle held on a standing human, a shotgun blast, a fighter firing at
// its target, and the freeze gun on a falling crate.
#include <cmath>
#include <functional>
#include <sstream>

#include "../bodies/BodyFixture.h"
#include "game/control/FirstPersonController.h"
#include "game/weapons/WeaponSwitching.h"
#include "game/weapons/eventGun.h"
#include "game/weapons/gun.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/math/Rotation.h"
#include "platform/ui/Text.h"
#include "tests/game/HeldParts.h"

namespace ragbox::test {
namespace {

// Drives the loaded scene only by running frames. A test queues input with play(), points the view
// with aimAt() and steps with framesUntil() or frames(), then reads the guns, characters and
// effect objects that the scene holds. Both play() and aimAt() only prepare the next frame, so a
// frame has to run before their results can be checked. Objects are looked up by their path in the
// scene, and effects by name across the whole scene.
class WeaponRangeSceneTest : public BodyFixture {
protected:
    WeaponRangeSceneTest() {
        engine.loadScene("weapons-range");
        frames(1);
    }
    GameObject& object(const std::string& path) { return at(path); }
    Character& human(const std::string& path) { return *object(path).getComponent<Character>(); }
    /// Plays `script`, whose frames ("@N") count from the next frame, through a scripted source.
    void play(const std::string& script) {
        // Rewrites each line's relative frame number as an absolute one. With frameCount() at 20
        // the base is 21, so "@4 button down Fire1" becomes "@25 button down Fire1". Each
        // non-empty line needs a space after its number: the text from that space on is copied as
        // it stands, and without one substr would throw.
        std::istringstream in(script);
        std::ostringstream out;
        int base = engine.time().frameCount() + 1;
        for (std::string line; std::getline(in, line);) {
            if (line.empty()) continue;
            size_t space = line.find(' ');
            out << "@" << base + std::stoi(line.substr(1, space - 1)) << line.substr(space) << "\n";
        }
        auto loaded =
            ScriptedInputSource::fromString(out.str(), "weapons-range.input", engine.log());
        // A failed ASSERT leaves only play(), not the calling test, which then runs on without
        // this input.
        ASSERT_TRUE(loaded.source) << loaded.error;
        // Each call adds one more source and removes none, so a test can play several scripts in
        // turn.
        engine.input().addSource(std::move(loaded.source));
    }
    /// Turns the controller's look targets (yaw on the body, pitch on the camera) towards
    /// `point`; the look applies them at the next frame tick, recoil included.
    void aimAt(const Vector3& point) {
        // Yaw is 0 along +z and grows towards +x: an offset of (1, 0, 1) gives 45 degrees. Pitch
        // takes -d.y because looking up is negative: an offset of (0, 1, 1) gives -45 degrees.
        Vector3 d = point - object("FPSController/MainCamera").transform().position();
        float yaw = std::atan2(d.x, d.z) * 57.29578f;
        float pitch = std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z)) * 57.29578f;
        MouseLook& look =
            object("FPSController").getComponent<FirstPersonController>()->m_MouseLook;
        look.m_CharacterTargetRot = rotation::fromEuler(Vector3(0, yaw, 0));
        look.m_CameraTargetRot = rotation::fromEuler(Vector3(pitch, 0, 0));
    }
    WeaponSwitching& switcher() {
        return *object("WeaponHolder/Weapons").getComponent<WeaponSwitching>();
    }
    /// Blood holes stuck on the parts of `owner`'s body.
    int holesOn(const std::string& owner) {
        int n = 0;
        for (GameObject* hole : everyNamed("BloodHole")) {
            GameObject* p = hole->parent();
            // The path must begin with the owner's name and a slash, so "Human" does not count
            // holes on an object called "Human2", nor one fixed to the root itself. Holes without
            // a parent are skipped.
            if (p && p->path().rfind(owner + "/", 0) == 0) ++n;
        }
        return n;
    }
    std::vector<GameObject*> everyNamed(const std::string& name) {
        std::vector<GameObject*> out;
        for (Transform* t : scene().findObjectsOfType<Transform>()) {
            if (t->gameObject().name() == name) out.push_back(&t->gameObject());
        }
        return out;
    }
    // The condition is tested before each frame, so one that already holds runs no frame and gives
    // 0. A result equal to `limit` may mean failure or success on the last frame; callers
    // therefore check the condition itself afterwards.
    int framesUntil(const std::function<bool()>& done, int limit) {
        int n = 0;
        for (; n < limit && !done(); ++n) frames(1);
        return n;
    }
};

TEST_F(WeaponRangeSceneTest, HoldingFireWithTheRifleAtAStandingHumanRagdollsAndKillsIt) {
    Character& c = human("Human");
    frames(20);
    ASSERT_FALSE(c.ragdoll);
    // Hold the trigger; R now and then refills the clip (30 cartridges last 3 s).
    play(
        "@0 key tap up\n@4 button down Fire1\n@200 key tap r\n@400 key tap r\n@600 key tap r\n@900 "
        "button up Fire1\n");
    frames(2);
    EXPECT_EQ(switcher().selectedWeapon, 1);
    ASSERT_TRUE(object("WeaponHolder/Weapons/Rifle").activeSelf());
    gun& rifle = *object("WeaponHolder/Weapons/Rifle").getComponent<gun>();
    // Loaded and spare cartridges are added up, so swapping a full spare clip for an empty one
    // leaves the sum as it was and the difference counts the shots. 30 loaded with 2 spare clips
    // of 30 make 90.
    int spent = 0, before = rifle.clipLeft + rifle.clipSize * rifle.totalClips;
    int ran = framesUntil(
        [&] {
            // Aiming inside the condition repeats it before each frame, which keeps the view on
            // the head while recoil and the falling body move them apart.
            aimAt(object("Human/Pelvis/Spine/Head").transform().position());
            return c.dead;
        },
        900);
    spent = before - (rifle.clipLeft + rifle.clipSize * rifle.totalClips);
    EXPECT_TRUE(c.ragdoll);
    EXPECT_TRUE(c.dead) << "still alive after " << ran << " frames and " << spent << " cartridges";
    EXPECT_GT(spent, 0);
    EXPECT_GT(holesOn("Human"), 0);
}

TEST_F(WeaponRangeSceneTest, AShotgunBlastLeavesHolesOnThePartsItHitAndImpactEffectsElsewhere) {
    frames(10);
    // The aim lies 0.3 units beside the spine, so that the spread can cover both the body and the
    // space next to it.
    aimAt(object("Human/Pelvis/Spine").transform().position() + Vector3(0.3f, 0, 0));
    play("@0 button tap Fire1\n");
    frames(10);
    gun& shotgun = *object("WeaponHolder/Weapons/Shotgun").getComponent<gun>();
    EXPECT_EQ(shotgun.clipLeft, 5);
    EXPECT_EQ(object("HUD/AmmoText").getComponent<Text>()->text, "5 / 6 (4)");
    int holes = holesOn("Human");
    EXPECT_GT(holes, 0);
    EXPECT_EQ(static_cast<int>(everyNamed("BloodSpray").size()), holes);
    // The 8 pellets must all be accounted for: each one leaves either a hole with a spray or a
    // spark. With 5 holes there must be 3 sparks.
    EXPECT_EQ(static_cast<int>(everyNamed("ImpactSparks").size()), 8 - holes)
        << "a wide spread at 6 units: some pellets pass the body and strike the backstop";
    for (GameObject* hole : everyNamed("BloodHole")) {
        EXPECT_EQ(hole->parent()->tag(), "NPC");
        EXPECT_NE(hole->parent()->getComponent<DamageSystem>(), nullptr);
    }
}

TEST_F(WeaponRangeSceneTest, AnAngryFighterInRangeAndInSightFiresItsGunAtTheTarget) {
    Character& fighter = human("Fighter");
    Character& target = human("Target");
    std::vector<DamageSystem*> parts = object("Target").getComponentsInChildren<DamageSystem>();
    int hits = 0;
    // One counter serves all the target's parts, so a hit on any of them ends the wait below. It
    // is captured by reference and lives until the test ends, longer than the frames that call the
    // listeners.
    for (DamageSystem* part : parts) part->onShot.addListener([&](const Arg&) { ++hits; });
    frames(5);
    fighter.Anger();
    // The next line dereferences the chosen gun, so the test has to stop here if the fighter
    // picked none.
    ASSERT_TRUE(fighter.chosenGun);
    eventGun& gun = asEventGun(fighter.chosenGun);
    EXPECT_TRUE(gun.gameObject().activeSelf());
    int ran = framesUntil([&] { return hits > 0; }, 60 * 20);
    EXPECT_TRUE(fighter.raycastable) << "the fighter sees the main camera";
    EXPECT_GT(hits, 0) << "no hit after " << ran << " frames; cartridges left " << gun.clipLeft;
    // Either effect of a hit is enough: no pain with health down to 90 gives 10, and pain at full
    // health passes as well.
    EXPECT_GT(target.pain + (100 - target.health), 0);
    EXPECT_GT(everyNamed("MuzzleFlash").size(), 0u);
}

TEST_F(WeaponRangeSceneTest, TheFreezeGunStopsAFallingCrateInMidAirAndASecondUseReleasesIt) {
    GameObject& crate = object("Crate");
    Rigidbody& body = *crate.getComponent<Rigidbody>();
    play("@0 key tap down\n");
    frames(3);
    ASSERT_TRUE(object("WeaponHolder/Weapons/FreezeGun").activeSelf());
    // Follow the crate with the view and freeze it while it is still well above the floor.
    framesUntil(
        [&] {
            aimAt(crate.transform().position());
            return crate.transform().position().y < 4;
        },
        300);
    play("@0 button tap Fire1\n");
    frames(2);
    ASSERT_TRUE(body.isKinematic());
    float frozenAt = crate.transform().position().y;
    // The crate was let fall to just under 4 before the tap, and the shot takes a frame or two
    // more; above 2.5 shows that it froze in the air and not on the floor.
    EXPECT_GT(frozenAt, 2.5f);
    frames(60);
    EXPECT_FLOAT_EQ(crate.transform().position().y, frozenAt);
    // The crate has hung still since the first shot, so the view is not aimed again before the
    // second.
    play("@0 button tap Fire1\n");
    frames(60);
    EXPECT_FALSE(body.isKinematic());
    EXPECT_LT(crate.transform().position().y, 1);
}

}  // namespace
}  // namespace ragbox::test
