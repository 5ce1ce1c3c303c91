// The fighters' gun (its rate, clips, automatic reload and the fields its owner steers), the
// knife, the scripted shooters' gun and the freeze gun.
#include <cmath>
#include <limits>

#include "WeaponFixture.h"
#include "game/weapons/NPCgun.h"
#include "game/weapons/eventGun.h"
#include "game/weapons/freezeGun.h"
#include "game/weapons/melee.h"

namespace ragbox::test {
namespace {

// Runs each weapon as a live component in the fixture's scene, stepping frames and then reading
// what came of it: the weapon's own fields, the number of effect objects by name, and the hits
// reported by a body part's onShot. Guns come from placed, which stands the object at eye height
// and passes it to equip; fighterGun adds the ammunition settings. The knife and the freeze gun
// hang under the weapon holder and are worked through the fire button. Fields are set before the
// first frame that the weapon runs, unless a test changes them midway on purpose.
class FighterAndToolWeaponsTest : public WeaponFixture {
protected:
    /// Fills the effect, flash and sound fields that every firearm has, muzzle at the object.
    template <class G>
    void equip(G& g) {
        // Sound, flash and hit effects are filled in together because the tests observe shots
        // through them: voices on gunAS, and copies counted by name.
        g.gunAS = silentSource(g.gameObject());
        g.shootSound = clip("shot", 0.3f);
        g.flash = effect("muzzle_flash").template getComponent<ParticleSystem>();
        // The muzzle is the gun's own transform, so a gun placed at 1.6 m has its flash there too.
        g.flashPos = g.transform();
        g.impactEffect = effect("impact_sparks");
        g.bloodEffect = effect("blood_spray");
        g.bloodHole = effect("blood_hole");
    }
    /// A gun at eye height at the origin, pointing along +z.
    template <class G>
    G& placed(const std::string& name) {
        GameObject& object = scene().createObject(name);
        object.transform().setPosition(Vector3(0, 1.6f, 0));
        auto* g = object.addComponent<G>();
        equip(*g);
        return *g;
    }
    eventGun& fighterGun(int clipLeft, int totalClips, float rate) {
        eventGun& g = placed<eventGun>("FighterGun");
        g.clipLeft = clipLeft;
        g.totalClips = totalClips;
        g.fireRate = rate;
        // One fragment means one ray per shot, so hits and holes can be counted as shots.
        g.shotFragments = 1;
        // With forceFire set the gun shoots by itself in the frames that follow; these tests press
        // no button for it.
        g.forceFire = true;
        return g;
    }
    size_t flashes() { return named("MuzzleFlash").size(); }
    /// Game times at which `g` started a shot (its muzzle flash appeared) over `seconds`.
    std::vector<float> shotTimes(eventGun& g, float seconds) {
        std::vector<float> times;
        int before = g.clipLeft;
        // The window is measured in game time, so a later call carries on from where the previous
        // one stopped.
        float until = now() + seconds;
        while (now() < until) {
            frames(1);
            // Only a drop in clipLeft counts as a shot. A reload raises it, say from 0 to 10, and
            // must not be recorded. Times are read after the frame, so they are exact to one
            // frame, and two shots within one frame would count as one.
            if (g.clipLeft != before && g.clipLeft < before) times.push_back(now());
            before = g.clipLeft;
        }
        return times;
    }
};

TEST_F(FighterAndToolWeaponsTest, TheFighterGunsIntervalFollowsItsRateWithRandomExtraForSlowGuns) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float rate;
        float shortest;
        float longest;
    };
    // The second argument is the random roll, and the expected values show that half of it is
    // added to 1 / rate. Rate 2 with its widest roll of 3.5 gives 0.5 + 1.75 = 2.25 s; rate 5 with
    // 0.5 gives 0.2 + 0.25 = 0.45 s. Rate 0 gives an infinite interval, so no next shot ever falls
    // due.
    const Case cases[] = {{2, 0.5f, 2.25f},           {3, 1 / 3.0f, 1 / 3.0f + 1.25f},
                          {5, 0.2f, 0.45f},           {6, 1 / 6.0f, 1 / 6.0f},
                          {15, 1 / 15.0f, 1 / 15.0f}, {0, inf, inf}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(eventGun::intervalFor(c.rate, 0), c.shortest) << "rate " << c.rate;
        // Rates above 5 get no random extra, so their shortest and longest intervals are equal.
        float widest = c.rate <= 5 ? 5.5f - c.rate : 0;
        EXPECT_FLOAT_EQ(eventGun::intervalFor(c.rate, widest), c.longest) << "rate " << c.rate;
    }
    eventGun& g = fighterGun(0, 0, 3);
    g.maxAmmo = true;
    g.reloading = false;
    g.clipLeft = 1;
    // clipLeft stays 1 with maxAmmo: count shots by the nextTimeToFire they set.
    std::vector<float> intervals;
    float last = -1, lastNext = g.nextTimeToFire;
    // 1800 frames are 30 s. The longest interval is about 1.58 s, so even the unluckiest run gives
    // well over the ten samples demanded below.
    for (int i = 0; i < 60 * 30; ++i) {
        frames(1);
        if (g.nextTimeToFire != lastNext) {
            // The interval is read in the frame that sets it, as the distance from now to the new
            // due time. The first change is skipped and only marks the start.
            if (last >= 0) intervals.push_back(g.nextTimeToFire - now());
            last = now();
            lastNext = g.nextTimeToFire;
        }
    }
    ASSERT_GT(intervals.size(), 10u);
    // Both start outside the possible range of 0.33 to 1.58 s, so the first sample replaces them.
    float lo = 10, hi = 0;
    for (float i : intervals) {
        lo = std::min(lo, i);
        hi = std::max(hi, i);
    }
    EXPECT_GE(lo, 1 / 3.0f - 1e-4f);
    EXPECT_LE(hi, 1 / 3.0f + 1.25f + 1e-4f);
    // The extra can span 1.25 s, so a difference above 0.5 s shows that it varies between shots
    // and is not a constant delay.
    EXPECT_GT(hi - lo, 0.5f) << "slow guns fire at irregular intervals";
}

TEST_F(FighterAndToolWeaponsTest, TenShotsThenAFourAndAHalfSecondReloadThenFiringResumes) {
    wall(10);
    eventGun& g = fighterGun(10, 1, 15);
    // Ten shots at 15 per second take about 0.6 s, so one second covers the whole clip and the
    // start of the reload but no refill.
    std::vector<float> first = shotTimes(g, 1.0f);
    ASSERT_EQ(first.size(), 10u);
    for (size_t i = 1; i < first.size(); ++i)
        EXPECT_NEAR(first[i] - first[i - 1], 1 / 15.0f, 1 / 60.0f + 1e-4f);
    EXPECT_TRUE(g.reloading);
    // The spare clip is not taken when the reload starts; it is taken at the refill, which is why
    // the count drops to 0 only in the later check.
    EXPECT_EQ(g.totalClips, 1);
    while (now() < first.back() + 4.2f) frames(1);  // refilled, not yet firing
    // The refill comes about 4 s into the reload and firing about half a second after that, so 4.2
    // s after the last shot falls between the two.
    EXPECT_EQ(g.clipLeft, 10);
    EXPECT_EQ(g.totalClips, 0);
    EXPECT_TRUE(g.reloading);
    std::vector<float> resumed = shotTimes(g, 1.0f);
    EXPECT_FALSE(resumed.empty());
    // The reload starts when the next shot would have been due, 1/15 s after the last one, so the
    // gap is 4.5 s plus that interval, about 4.57 s.
    EXPECT_NEAR(resumed.front() - first.back(), 4.5f + 1 / 15.0f, 0.1f);
}

TEST_F(FighterAndToolWeaponsTest, ADryGunStaysSilentAnUnusableOneDoesNothingAndRateZeroEndsFiring) {
    eventGun& dry = fighterGun(0, 0, 15);
    frames(120);
    // A gun with no spare clips still raises reloading and stays in that state, since there is
    // nothing to refill from.
    EXPECT_TRUE(dry.reloading);
    EXPECT_EQ(flashes(), 0u);
    EXPECT_FALSE(dry.gunAS->hasVoices()) << "no empty clicks either";
    dry.gameObject().setActive(false);
    dry.gameObject().setActive(true);  // drawn again: clears reloading, goes dry at once
    EXPECT_FALSE(dry.reloading);
    frames(1);
    EXPECT_TRUE(dry.reloading);

    // Three spare clips and an empty clip would normally start a reload at once, so an unchanged
    // count shows that UseAble gates the reload as well as the shots.
    eventGun& unusable = fighterGun(0, 3, 15);
    unusable.UseAble = false;
    frames(60);
    EXPECT_FALSE(unusable.reloading) << "not even the automatic reload";
    EXPECT_EQ(unusable.totalClips, 3);

    eventGun& stopping = fighterGun(30, 0, 15);
    frames(3);
    // Three frames are 0.05 s, less than one interval of 1/15 s, so the gun is still near its
    // first shot here.
    int fired = 30 - stopping.clipLeft;
    stopping.fireRate = 0;
    frames(120);
    // One more shot is allowed because its due time may have been set under the old rate; after it
    // the interval is infinite.
    EXPECT_LE(30 - stopping.clipLeft, fired + 1);
}

TEST_F(FighterAndToolWeaponsTest, FighterRaysDamageBodyPartsWithTheirFixedDamage) {
    Human h = stillHuman(Vector3(0, 0, 6));
    frames(1);
    int shots = 0;
    h.headPart->onShot.addListener([&](const Arg&) { ++shots; });
    eventGun& g = fighterGun(3, 0, 15);
    // Without spread each ray runs straight along +z at 1.6 m and meets the head of the human 6 m
    // away.
    g.spreadAngle = 0;
    g.damage = 10;
    // Three shots at 15 per second need about 0.13 s; 20 frames are 0.33 s, so the clip is spent
    // before the counts are read.
    frames(20);
    EXPECT_EQ(shots, 3);
    EXPECT_LT(h.headPart->health, 100);
    EXPECT_EQ(named("BloodHole").size(), 3u);
}

TEST_F(FighterAndToolWeaponsTest, TheKnifeSwingsAtItsRateAndStrikesAfterTheDelay) {
    Human h = stillHuman(Vector3(0, 0.6f, 1.2f));  // the pelvis at eye height
    GameObject& model = scene().createObject("Knife", &holder->transform());
    auto* knife = model.addComponent<melee>();
    // Two attacks per second put the swings 0.5 s apart while the button is held.
    knife->APS = 2;
    knife->attackDelay = 0.2f;
    knife->range = 2;
    knife->damage = 5;  // below a heavy hit
    knife->anim = model.addComponent<Animator>();
    knife->anim->setController("knife");
    knife->gunAS = silentSource(model);
    knife->character = controller;
    knife->fpsCam = camera;
    knife->parent = follow;
    knife->bloodEffect = effect("blood_spray");
    frames(1);
    std::vector<float> strikes;
    h.pelvisPart->onShot.addListener([&](const Arg&) { strikes.push_back(now()); });
    holdFire();
    frames(1);
    float started = now();
    EXPECT_TRUE(knife->anim->getBool("Attack"));
    while (now() - started < 1.1f) frames(1);
    // The third swing starts at 1.0 s but strikes at 1.2 s, after this release. The half second
    // that follows lets that strike land, so letting go does not cancel a swing already begun.
    releaseFire();
    frames(30);
    EXPECT_FALSE(knife->anim->getBool("Attack"));
    ASSERT_EQ(strikes.size(), 3u);  // swings at 0, 0.5 and 1.0 s
    for (size_t i = 0; i < strikes.size(); ++i) {
        // Strikes are expected at 0.2, 0.7 and 1.2 s; two frames of tolerance cover the rounding
        // of both the swing and the delay to whole frames.
        EXPECT_NEAR(strikes[i] - started, 0.5f * static_cast<float>(i) + 0.2f, 2 / 60.0f + 1e-4f);
    }
    EXPECT_EQ(named("BloodSpray").size(), 3u);
    EXPECT_TRUE(named("BloodHole").empty()) << "a blade leaves no hole";
}

TEST_F(FighterAndToolWeaponsTest, TheScriptedShootersGunFiresOncePerRequestAndNeverAfterUnuseAble) {
    wall(10);
    NPCgun& g = placed<NPCgun>("Shooter");
    // Two shots per second, so a second request is not served until 0.5 s after the first shot.
    g.fireRate = 2;
    frames(1);
    EXPECT_EQ(flashes(), 0u);
    g.RequestShot();
    frames(1);
    EXPECT_EQ(flashes(), 1u);
    // A single shot sends out eight rays here, and each leaves its own sparks on the wall.
    EXPECT_EQ(named("ImpactSparks").size(), 8u);
    // The shot clears the flag that the request raised, so one request cannot fire twice.
    EXPECT_FALSE(g.gonnaShoot);
    g.gonnaShoot = true;
    frames(10);
    EXPECT_EQ(flashes(), 1u) << "the second shot waits for its time";
    // With the 10 frames before, this makes 35 frames or 0.58 s since the first shot, just past
    // the 0.5 s wait.
    frames(25);
    EXPECT_EQ(flashes(), 2u);
    frames(60);
    EXPECT_EQ(flashes(), 2u) << "one raise, one shot";
    g.UnuseAble();
    g.gonnaShoot = true;
    frames(120);
    EXPECT_EQ(flashes(), 2u);
    // The flag is cleared only by a shot, so a request made after UnuseAble remains set and has no
    // effect.
    EXPECT_TRUE(g.gonnaShoot) << "the dropped request stays raised";
}

TEST_F(FighterAndToolWeaponsTest, TheScriptedShootersRaysMarkHumansWithoutHurtingThem) {
    Human h = stillHuman(Vector3(0, 0, 6));
    int shots = 0;
    h.headPart->onShot.addListener([&](const Arg&) { ++shots; });
    NPCgun& g = placed<NPCgun>("Shooter");
    g.spreadAngle = 0;
    g.shotFragments = 2;
    g.requestEvery = 0.5f;  // a repeating delayed request from the start step on
    // 80 frames are 1.33 s, which takes in the requests at 0.5 and 1.0 s and stops before the one
    // at 1.5 s.
    frames(80);
    // The rays leave blood and holes on the body but do not raise onShot, unlike those of the
    // fighters' gun.
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(named("BloodHole").size(), 4u);  // requests at 0.5 and 1.0 s, two rays each
    EXPECT_EQ(named("BloodSpray").size(), 4u);
    EXPECT_TRUE(named("ImpactSparks").empty());
}

TEST_F(FighterAndToolWeaponsTest, TheFreezeGunStopsAFallingCrateAndASecondUseReleasesIt) {
    GameObject& crate = scene().createObject("Crate");
    crate.transform().setPosition(Vector3(0, 4, 6));
    crate.addComponent<BoxCollider>()->setSize(Vector3(1));
    auto* body = crate.addComponent<Rigidbody>();
    wall(12);
    GameObject& model = scene().createObject("FreezeGun", &holder->transform());
    auto* tool = model.addComponent<freezeGun>();
    tool->gunAS = silentSource(model);
    tool->shootSound = clip("use", 0.3f);
    tool->fpsCam = camera;
    tool->parent = follow;
    // Wait until the crate falls through the view, then freeze it there.
    for (int i = 0; i < 200 && crate.transform().position().y > 1.9f; ++i) frames(1);
    tapFire();
    EXPECT_TRUE(body->isKinematic());
    float frozenAt = crate.transform().position().y;
    // The crate is still moving during the tap, so its resting height is known only roughly.
    EXPECT_NEAR(frozenAt, 1.6f, 0.6f);
    frames(60);
    EXPECT_FLOAT_EQ(crate.transform().position().y, frozenAt) << "hangs in mid-air";
    tapFire();
    EXPECT_FALSE(body->isKinematic());
    frames(30);
    // Half a second of free fall from rest at 9.8 m/s² is about 1.2 m, so 0.5 m tells a real
    // release from mere drift.
    EXPECT_LT(crate.transform().position().y, frozenAt - 0.5f);
}

TEST_F(FighterAndToolWeaponsTest, TheFreezeGunWorksWhilePausedButItsNextUseWaitsForGameTime) {
    Rigidbody& target = box(6);
    GameObject& model = scene().createObject("FreezeGun", &holder->transform());
    auto* tool = model.addComponent<freezeGun>();
    tool->gunAS = silentSource(model);
    tool->shootSound = clip("use", 0.3f);
    tool->fpsCam = camera;
    tool->parent = follow;
    frames(1);
    // Frames go on at time scale 0, so input is still read while game time does not advance.
    engine.time().setTimeScale(0);
    tapFire();
    EXPECT_TRUE(target.isKinematic());
    EXPECT_TRUE(tool->gunAS->hasVoices());
    tapFire();
    EXPECT_TRUE(target.isKinematic()) << "game time stands still, so the next use is not due";
    engine.time().setTimeScale(1);
    // Ten frames of running game time are enough for the next use to fall due.
    frames(10);
    tapFire();
    EXPECT_FALSE(target.isKinematic());
    // The box must go first, or the next ray would hit it instead of the wall behind at 8 m.
    scene().destroy(target.gameObject());
    wall(8);
    frames(10);
    float tilt = holder->transform().forward().y;
    tapFire();  // a wall has no body: only the sound and the jolt
    EXPECT_GT(holder->transform().forward().y, tilt);
}

}  // namespace
}  // namespace ragbox::test
