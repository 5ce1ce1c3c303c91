// The player's firearm: spread and damage from its settings, the ammunition display through a
// reload, the empty click, single and automatic fire, the aim key, the field-of-view kick and
// what its rays leave on walls, boxes and body parts.
#include <cmath>

#include "WeaponFixture.h"
#include "game/weapons/ShotRays.h"
#include "platform/core/Random.h"
#include "platform/math/Rotation.h"
#include "platform/math/VectorMath.h"
#include "platform/physics/Physics.h"

namespace ragbox::test {
namespace {

// Plays a gun through the fixture's keys and fire button and checks its fields, the ammunition
// text, the camera and the effect objects left in the scene. Each test needs one frame after
// addGun so that the start step can work out the spread and write the text. The static formulas
// and the ray directions are also checked directly, without a gun. Timing tests place their checks
// just before and after a due moment, while hit tests remove the spread so that the rays meet a
// known target.
class GunTest : public WeaponFixture {
protected:
    std::string ammo(const gun& g) { return g.ammoText->text; }
    /// A gun whose rays all go exactly along the view.
    gun& straightGun(int fragments = 1) {
        gun& g = addGun();
        g.shotFragments = fragments;
        frames(1);  // start step
        // This has to follow the start step, which works out startSpreadAngle from the settings
        // and would overwrite a zero set earlier.
        g.startSpreadAngle = 0;
        return g;
    }
};

// One row of settings with its expected results. Spread depends on fire rate, strength and
// fragments; damage on strength and bullet size.
struct SpreadCase {
    float fireRate;
    float gunStrength;
    int shotFragments;
    int bulletSize;
    float spread;
    float damage;
};

TEST_F(GunTest, SpreadAndDamageFollowTheSettingsInSinglePrecision) {
    // All rows fit spread = (rate - 5) / 4 + 10 * (1 - strength) + (fragments - 1) * 2 / 3 and
    // damage = 5 * strength + 2 * size. The defaults give 2.5 + 7 + 4.6667 = 14.1667 degrees and
    // 1.5 + 2 = 3.5 damage.
    const SpreadCase cases[] = {
        {15, 0.3f, 8, 1, 14.166667f, 3.5f},  // the defaults
        {5, 1.0f, 1, 1, 0.0f, 7.0f},         // every ray along the view
        {10, 0.8f, 1, 2, 3.25f, 8.0f},       // the rifle template
        {2, 0.5f, 8, 3, 8.9166667f, 8.5f},   // the shotgun template
        {25, 0.1f, 12, 4, 21.333334f, 8.5f},
    };
    for (const SpreadCase& c : cases) {
        float spread = gun::startSpreadFor(c.fireRate, c.gunStrength, c.shotFragments);
        EXPECT_FLOAT_EQ(spread, c.spread) << "rate " << c.fireRate << " strength " << c.gunStrength;
        EXPECT_FLOAT_EQ(gun::damageFor(c.gunStrength, c.bulletSize), c.damage);
    }
    gun& g = addGun();
    frames(1);
    EXPECT_FLOAT_EQ(g.startSpreadAngle, 14.166667f);
    EXPECT_FLOAT_EQ(g.spreadAngle, 14.166667f);
    // The text reads cartridges in the clip, clip size, then spare clips in brackets.
    EXPECT_EQ(ammo(g), "10 / 10 (2)");
}

TEST_F(GunTest, RaysStayWithinTheSpreadAndZeroSpreadGoesAlongTheView) {
    // A fixed seed makes the 2000 directions the same on every run.
    Random random(3);
    Vector3 forward = vec::normalized(Vector3(0.3f, -0.2f, 1));
    float widest = 0;
    for (int i = 0; i < 2000; ++i) {
        widest = std::max(
            widest, vec::angle(forward, ShotRays::spreadDirection(random, forward, 14.1667f)));
    }
    EXPECT_LE(widest, 14.1667f + 0.01f);
    // The upper bound alone would also hold if the rays hardly spread at all; this shows that they
    // reach the outer part of the cone.
    EXPECT_GT(widest, 12.0f);
    EXPECT_NEAR(vec::angle(forward, ShotRays::spreadDirection(random, forward, 0)), 0, 0.01f);
}

TEST_F(GunTest, ReloadShowsTheEmptyClipThenTheFullOneAndFiresAgainHalfASecondLater) {
    gun& g = addGun(4, 2);
    frames(1);
    EXPECT_EQ(ammo(g), "4 / 10 (2)");
    queue->keyDown(KeyCode::R);
    frames(1);
    queue->keyUp(KeyCode::R);
    EXPECT_TRUE(g.reloading);
    // The clip is emptied at the key press, but the spare clip is not deducted until the refill.
    EXPECT_EQ(ammo(g), "0 / 10 (2)");  // the cartridges of the old clip are lost
    EXPECT_TRUE(g.anim->getBool("Reloading"));
    // Taken once the reload has begun. The checks at 3.95 and 4.05 s enclose the refill at 4 s,
    // and the one at 4.55 s lies just after the end at 4.5 s.
    float started = now();
    while (now() - started < 3.95f) frames(1);
    EXPECT_EQ(ammo(g), "0 / 10 (2)");
    while (now() - started < 4.05f) frames(1);
    EXPECT_EQ(ammo(g), "10 / 10 (1)");
    EXPECT_EQ(g.gunAS->clip, g.reloadSound);
    tapFire();
    // From 4 to 4.5 s the clip is full while reloading is still set, and that flag alone holds
    // back the trigger.
    EXPECT_EQ(g.clipLeft, 10) << "no shot while the reload finishes";
    while (now() - started < 4.55f) frames(1);
    EXPECT_FALSE(g.reloading);
    EXPECT_FALSE(g.anim->getBool("Reloading"));
    tapFire();
    EXPECT_EQ(ammo(g), "9 / 10 (1)");
}

TEST_F(GunTest, TheLastCartridgeFiresThenTheTriggerOnlyClicksAndRDoesNothing) {
    gun& g = addGun(1, 0);
    frames(1);
    tapFire();
    EXPECT_EQ(ammo(g), "0 / 10 (0)");
    EXPECT_EQ(named("MuzzleFlash").size(), 1u);
    // The shot's own sound must end first, otherwise a voice found after the next tap could belong
    // to the shot and not to the click.
    frames(70);
    ASSERT_FALSE(g.gunAS->hasVoices()) << "the shot has died away";
    tapFire();
    EXPECT_EQ(named("MuzzleFlash").size(), 1u) << "an empty clip fires no flash";
    EXPECT_TRUE(g.gunAS->hasVoices()) << "the empty click";
    pressKey(KeyCode::R);
    frames(1);
    // With no spare clip the key starts no reload, so the gun does not get stuck in the reloading
    // state.
    EXPECT_FALSE(g.reloading);
    EXPECT_EQ(ammo(g), "0 / 10 (0)");
}

TEST_F(GunTest, HoldingTheTriggerFiresOnceUnlessAutomaticThenAtTheFireRate) {
    for (bool automatic : {false, true}) {
        gun& g = addGun(30, 0);
        g.auto_ = automatic;
        g.fireRate = 5;
        frames(1);
        holdFire();
        // At 5 shots per second 1.1 s gives exactly six automatic shots: even with each of the
        // five intervals a frame late the sixth comes by 1.083 s, and a seventh cannot come before
        // 1.2 s.
        float started = now();
        while (now() - started < 1.1f) frames(1);
        releaseFire();
        frames(1);
        // Automatic: at 0, 0.2, ..., 1.0 s (each up to a frame late).
        EXPECT_EQ(30 - g.clipLeft, automatic ? 6 : 1) << "auto " << automatic;
        // Removes this gun before the next round, so that only one gun answers the button.
        scene().destroy(g.gameObject());
        frames(1);
    }
}

TEST_F(GunTest, AtTimeScaleZeroNoShotStartsButReloadAndAimKeysWork) {
    gun& g = addGun(5, 1);
    frames(1);
    engine.time().setTimeScale(0);
    tapFire();
    // The trigger was pulled with cartridges in the clip, so it is the stopped time that holds the
    // shot back.
    EXPECT_EQ(g.clipLeft, 5);
    pressKey(KeyCode::M);
    EXPECT_TRUE(g.Aiming);
    pressKey(KeyCode::R);
    EXPECT_TRUE(g.reloading);
    EXPECT_FALSE(g.Aiming);
    frames(300);
    // 300 frames would be 5 s, longer than a whole reload, yet the clip stays as empty as the key
    // press left it.
    EXPECT_EQ(g.clipLeft, 0) << "the reload's wait stands still with game time";
    engine.time().setTimeScale(1);
    // 260 frames are 4.33 s of game time, past the refill at 4 s.
    frames(260);
    EXPECT_EQ(g.clipLeft, 10);
}

TEST_F(GunTest, TheAimKeyTogglesAimingAndAReloadEndsItWithinTheSameFrame) {
    gun& g = addGun();
    frames(1);
    float hip = g.startSpreadAngle;
    struct Step {
        KeyCode key;
        bool aiming;
        float spread;
    };
    // The steps build on each other: each starts from the state that the one before left. With the
    // default spread, aiming narrows 14.17 degrees to 4.72. The last step finds the gun still
    // reloading from the fourth, so the aim key is refused.
    const Step steps[] = {
        {KeyCode::M, true, hip / 3},
        {KeyCode::M, false, hip},  // ended; the spread comes back in the frame after
        {KeyCode::M, true, hip / 3},
        {KeyCode::R, false, hip},  // the reload ends aiming before the aim step runs
        {KeyCode::M, false, hip},  // no aiming while reloading
    };
    int i = 0;
    for (const Step& s : steps) {
        pressKey(s.key);
        EXPECT_EQ(g.Aiming, s.aiming) << "step " << i;
        // The gun and the holder each have an Aiming flag, and the two must change together.
        EXPECT_EQ(follow->Aiming, s.aiming) << "step " << i;
        EXPECT_FLOAT_EQ(g.spreadAngle, s.spread) << "step " << i;
        ++i;
    }
    // Ends the reload by hand so that the aim key is accepted again, without waiting 4.5 s.
    g.reloading = false;
    pressKey(KeyCode::M);
    g.DisableAim();
    EXPECT_FALSE(g.Aiming);
    EXPECT_FALSE(follow->Aiming);
}

TEST_F(GunTest, AShotWidensTheViewInHalfDegreeStepsThenNarrowsByAFiftiethPerFrame) {
    gun& g = addGun();
    frames(1);
    holdFire();
    frames(1);  // the shot sets 70; the kick ran before it in this frame
    releaseFire();
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 70);
    // Five steps of 0.5 degrees, one per frame, lead from 70 to 72.5, where the widening stops.
    const float widening[] = {70.5f, 71, 71.5f, 72, 72.5f};
    for (float expected : widening) {
        frames(1);
        EXPECT_FLOAT_EQ(camera->fieldOfView(), expected);
    }
    frames(1);
    EXPECT_FALSE(g.IncreasingFOV);
    // The frame after the peak already narrows by 0.02, from 72.5 to 72.48.
    EXPECT_NEAR(camera->fieldOfView(), 72.48f, 1e-4f);
    frames(200);
    // Narrowing goes on until the angle is below 70, so it overshoots by one step to 69.98. From
    // 72.48 that takes about 125 frames, so 200 are enough.
    EXPECT_NEAR(camera->fieldOfView(), 69.98f, 0.02f);
    EXPECT_LT(camera->fieldOfView(), 70);
    float settled = camera->fieldOfView();
    frames(5);
    // Once below 70 nothing moves the angle until another shot, so the view does not creep.
    EXPECT_FLOAT_EQ(camera->fieldOfView(), settled);
}

TEST_F(GunTest, AWallGetsImpactEffectsAndNoHoleWhileAHumanBleedsAndKeepsTheHoles) {
    wall(10);
    gun& g = straightGun(3);
    tapFire();
    EXPECT_EQ(named("ImpactSparks").size(), 3u);
    EXPECT_TRUE(named("BloodHole").empty());
    EXPECT_TRUE(named("BloodSpray").empty());
    // 130 frames are 2.17 s. The sparks must be gone before the second half, which counts the
    // effects of the next shot from zero.
    frames(130);
    EXPECT_TRUE(named("ImpactSparks").empty()) << "effects go after 2 seconds";

    Human h = stillHuman(Vector3(0, 0, 5));
    int shots = 0;
    h.headPart->onShot.addListener([&](const Arg&) { ++shots; });
    controller->m_MouseLook.m_CameraTargetRot = kIdentityRotation;  // undo the first recoil
    frames(1);
    // Makes the next shot due at once, whatever time the first shot had set.
    g.nextTimeToFire = 0;
    tapFire();
    frames(3);  // the kinematic head holds back the later rays
    EXPECT_EQ(shots, 3);
    std::vector<GameObject*> holes = named("BloodHole");
    ASSERT_EQ(holes.size(), 3u);
    RaycastHit face;
    // A reference ray along world forward, not along the view, which the shot has tilted, finds
    // the face that was hit and its normal.
    ASSERT_TRUE(Physics::raycast(engine, camera->transform().position(), axis::forward, face));
    for (GameObject* hole : holes) {
        // Holes are children of the part they hit, which is what makes them follow it when it
        // moves further down.
        EXPECT_EQ(hole->parent(), h.head);
        EXPECT_NEAR(vec::angle(hole->transform().forward(), face.normal), 0, 0.5f);
    }
    EXPECT_EQ(named("BloodSpray").size(), 3u);
    EXPECT_EQ(named("ImpactSparks").size(), 0u);
    Vector3 offset = holes[0]->transform().position() - h.head->transform().position();
    h.head->transform().setPosition(h.head->transform().position() + Vector3(1, 0, 0));
    EXPECT_NEAR(
        glm::length(holes[0]->transform().position() - h.head->transform().position() - offset), 0,
        1e-4f);
    // 200 frames are 3.33 s, longer than the 2 s that sparks last, so the holes are not cleared
    // along with the other effects.
    frames(200);
    EXPECT_EQ(named("BloodHole").size(), 3u) << "holes stay";
}

TEST_F(GunTest, AKinematicHitHoldsBackTheRemainingRaysWhileLooseBodiesTakeThemAtOnce) {
    for (bool kinematic : {false, true}) {
        Rigidbody& target = box(8, kinematic);
        gun& g = straightGun(3);
        holdFire();
        std::vector<size_t> counts;
        for (int i = 0; i < 3; ++i) {
            frames(1);
            releaseFire();
            // Sampled after each frame, the counts show when each ray lands: one per frame against
            // a kinematic body, all three in the first frame against a loose one.
            counts.push_back(named("ImpactSparks").size());
        }
        if (kinematic) {
            EXPECT_EQ(counts, (std::vector<size_t>{1, 2, 3}));
        } else {
            EXPECT_EQ(counts, (std::vector<size_t>{3, 3, 3}));
            // The box stands on the +z side of the camera, so a push along the ray gives it a
            // positive z velocity.
            EXPECT_GT(target.velocity().z, 0) << "pushed along the ray, against the surface normal";
        }
        scene().destroy(target.gameObject());
        scene().destroy(g.gameObject());
        // Waits out the 2 s life of the sparks, so that the second round does not count those of
        // the first.
        frames(130);
    }
}

TEST_F(GunTest, ABodyDestroyedDuringTheWaitIsNotPushedAndTheShotGoesOn) {
    Rigidbody& target = box(8, true);
    wall(12);
    gun& g = straightGun(2);
    holdFire();
    frames(1);
    releaseFire();
    // The first ray has hit the box and the second is still held back, so the body disappears in
    // the middle of the shot.
    scene().destroy(target.gameObject());
    frames(3);
    EXPECT_EQ(named("ImpactSparks").size(), 2u) << "the second ray finds the wall behind";
    // One cartridge pays for the whole shot, however many rays it sends: 10 becomes 9.
    EXPECT_EQ(g.clipLeft, 9);
}

}  // namespace
}  // namespace ragbox::test
