// The simple weapons kit: the firing test of WeaponBase (ammunition, single and automatic
// fire), the shotgun's scattered rays and the hits they hand over, the spray gun's growing
// spread, the twin-stick shooter and the delayed reload.
#include <type_traits>

#include "BuildPaths.h"
#include "InteractionFixture.h"
#include "game/library/interaction/GunHit.h"
#include "game/library/interaction/RaycastGun.h"
#include "game/library/interaction/Reload.h"
#include "game/library/interaction/ShootOnAxisInput.h"
#include "game/library/interaction/ShotgunWeapon.h"
#include "game/library/interaction/SpawnOnDamage.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Rotation.h"

namespace ragbox::test {
namespace {

static_assert(std::is_abstract_v<WeaponBase>, "a weapon says what its shot does");
static_assert(std::is_aggregate_v<GunHit> && std::is_copy_constructible_v<GunHit>,
              "a hit is a plain record");

/// A weapon whose shot only counts itself, to see the firing test alone.
class CountingWeapon : public WeaponBase {
public:
    int shots = 0;
    std::vector<float> shotTimes;
    void PrimaryFire() override {
        ++shots;
        shotTimes.push_back(time().time());
    }
};

/// A weapon that replaces the firing test: the frame tick must reach the override.
class AlwaysFiring : public CountingWeapon {
public:
    void CheckInput() override { PrimaryFire(); }
};

/// Records every hit it is sent.
class HitLog : public Behaviour {
public:
    std::vector<GunHit> hits;
    void Damage(GunHit hit) { hits.push_back(hit); }
    static void describe(TypeBuilder<HitLog>& t) { t.op("Damage", &HitLog::Damage); }
};

class WeaponsTest : public InteractionFixture {
protected:
    WeaponsTest() {
        registerType<CountingWeapon, WeaponBase>("TestCountingWeapon");
        registerType<AlwaysFiring, CountingWeapon>("TestAlwaysFiring");
        registerType<HitLog, Behaviour>("TestHitLog");
    }
    /// A wide wall ten units ahead of the origin, recording what strikes it.
    HitLog& target() {
        return *wall("Target", Vector3(0, 0, 10), Vector3(40, 40, 0.2f)).addComponent<HitLog>();
    }
    /// Degrees between the forward axis and the direction from the origin to `point`.
    static float offAxis(const Vector3& point) {
        return glm::degrees(std::acos(glm::dot(glm::normalize(point), axis::forward)));
    }
};

TEST_F(WeaponsTest, AmmunitionRunsOutAtTheMagazineSizeAndZeroMeansUnlimited) {
    struct Case {
        int maxAmmo;
        int presses;
        int expectedShots;
        int expectedAmmo;
    };
    for (Case c : {Case{3, 6, 3, 0}, Case{0, 6, 6, -6}, Case{1, 2, 1, 0}}) {
        SCOPED_TRACE("maxAmmo " + std::to_string(c.maxAmmo));
        InteractionWorld world;
        auto& gun = world.behaviourAt<CountingWeapon>("Gun");
        gun.maxAmmo = c.maxAmmo;
        world.steps();
        EXPECT_EQ(gun.currentAmmo, c.maxAmmo);
        for (int i = 0; i < c.presses; ++i) {
            world.tap();
            world.steps(5);  // past the fire delay
        }
        EXPECT_EQ(gun.shots, c.expectedShots);
        EXPECT_EQ(gun.currentAmmo, c.expectedAmmo);
    }
}

TEST_F(WeaponsTest, HeldDownASingleShotWeaponFiresOnceAndAnAutomaticOneEveryDelay) {
    struct Case {
        bool automatic;
        int minShots, maxShots;
    };
    for (Case c : {Case{false, 1, 1}, Case{true, 4, 5}}) {
        SCOPED_TRACE(c.automatic ? "automatic" : "single shot");
        InteractionWorld world;
        auto& gun = world.behaviourAt<CountingWeapon>("Gun");
        gun.automaticFire = c.automatic;
        gun.fireDelay = 0.1f;
        world.steps();
        world.press();  // held for 25 frames, half a second
        world.steps(24);
        EXPECT_GE(gun.shots, c.minShots);
        EXPECT_LE(gun.shots, c.maxShots);
        // The next shot comes in the first frame tick after the delay's call has run.
        for (size_t i = 1; i < gun.shotTimes.size(); ++i) {
            float gap = gun.shotTimes[i] - gun.shotTimes[i - 1];
            EXPECT_GE(gap, 0.1f - 1e-4f);
            EXPECT_LE(gap, 0.1f + 2 * kStep + 1e-4f);
        }
    }
}

TEST_F(WeaponsTest, TheFrameTickRunsTheFiringTestThroughItsOverride) {
    auto& gun = behaviourAt<AlwaysFiring>("Gun");
    steps(3);
    EXPECT_EQ(gun.shots, 3);
}

TEST_F(WeaponsTest, EachShotgunFragmentThatStrikesSendsItsHitWithinTheSpread) {
    HitLog& wall = target();
    auto& shotgun = behaviourAt<ShotgunWeapon>("Shotgun");
    shotgun.damage = 2.5f;
    shotgun.spreadAngle = 10;
    steps();
    press();
    ASSERT_EQ(wall.hits.size(), 8u);
    int spread = 0;
    for (const GunHit& hit : wall.hits) {
        EXPECT_EQ(hit.damage, 2.5f);
        EXPECT_EQ(hit.raycastHit.collider.get(), wall.gameObject().getComponent<Collider>());
        EXPECT_NEAR(hit.raycastHit.normal.z, -1, 1e-4f);
        EXPECT_LE(offAxis(hit.raycastHit.point), 10.01f);
        if (offAxis(hit.raycastHit.point) > 0.5f) ++spread;
    }
    EXPECT_GE(spread, 6) << "the fragments scatter";
}

TEST_F(WeaponsTest, HitsSpawnTheirEffectOnTheSurfaceFacingOutAndNobodyAnsweringIsFine) {
    GameObject& effect = scene().createObject("Spark");
    effect.setActive(false);
    GameObject& plate = wall("Plate", Vector3(0, 0, 10), Vector3(40, 40, 0.2f));
    plate.addComponent<SpawnOnDamage>()->objectToSpawn = effect;
    auto& shotgun = behaviourAt<ShotgunWeapon>("Shotgun");
    shotgun.shotFragments = 3;
    shotgun.spreadAngle = 0;
    steps();
    press();
    std::vector<GameObject*> sparks;
    for (GameObject* o : scene().roots()) {
        if (o != &effect && o->name().starts_with("Spark")) sparks.push_back(o);
    }
    ASSERT_EQ(sparks.size(), 3u);
    for (GameObject* spark : sparks) {
        EXPECT_NEAR(spark->transform().position().z, 9.9f, 1e-3f);
        EXPECT_NEAR(spark->transform().forward().z, -1, 1e-4f);
    }
    plate.getComponent<SpawnOnDamage>()->setEnabled(false);
    scene().destroy(*plate.getComponent<SpawnOnDamage>());
    steps(10);
    log().clear();
    press();
    EXPECT_EQ(log().errorCount(), 0) << "an unanswered hit is dropped silently";
}

TEST_F(WeaponsTest, TheSprayGunWaitsForATargetThenFiresAtOnceAndAgainAfterItsDelay) {
    auto& gun = behaviourAt<RaycastGun>("Sprayer");
    gun.fireDelay = 0.1f;
    steps();
    press();
    steps(10);
    EXPECT_TRUE(gun.readyToFire) << "missing starts no delay";
    HitLog& wall = target();
    steps();  // the wall is in the world from this physics step on
    EXPECT_EQ(wall.hits.size(), 1u);
    EXPECT_FALSE(gun.readyToFire);
    steps(25);  // half a second more: a hit every 0.1 s, give or take the frames it waits
    EXPECT_GE(wall.hits.size(), 4u);
    EXPECT_LE(wall.hits.size(), 6u);
    EXPECT_EQ(wall.hits[0].damage, 1);
}

TEST_F(WeaponsTest, TheSprayGunsSpreadFollowsItsCurveOverTheHoldingTime) {
    HitLog& wall = target();
    auto& gun = behaviourAt<RaycastGun>("Sprayer");
    gun.fireDelay = 0;
    gun.maxBulletSpreadAngle = 20;
    gun.timeTillMaxSpreadAngle = 1;
    gun.bulletSpreadCurve = Curve::linear(0, 0, 1, 1);
    steps();
    press();
    steps(4);  // 0.1 s: the curve is still near 0
    for (const GunHit& hit : wall.hits) EXPECT_LT(offAxis(hit.raycastHit.point), 1.0f);
    steps(60);
    EXPECT_NEAR(gun.fireTime, 1.3f, 1e-3f);
    float widest = 0;
    size_t lateFrom = wall.hits.size();
    steps(60);
    for (size_t i = lateFrom; i < wall.hits.size(); ++i) {
        widest = std::max(widest, offAxis(wall.hits[i].raycastHit.point));
        EXPECT_LE(offAxis(wall.hits[i].raycastHit.point), 20.01f);
    }
    EXPECT_GT(widest, 10) << "at the top of the curve";
    release();
    EXPECT_EQ(gun.fireTime, 0);
}

TEST_F(WeaponsTest, TheTwinStickShooterFacesItsAimAndShootsAtMostEveryDelay) {
    GameObject& round = scene().createObject("Round");
    round.setActive(false);
    auto& shooter = behaviourAt<ShootOnAxisInput>("Turret", Vector3(1, 0, 2));
    shooter.bullet = round;
    shooter.shootDelay = 0.1f;
    steps(3);
    EXPECT_TRUE(shooter.canShoot) << "no aim, no shot";
    queue->setAxis("Horizontal", 1);
    queue->setAxis("Vertical", -1);
    steps(25);
    Vector3 facing = shooter.transform().forward();
    EXPECT_NEAR(facing.x, std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(facing.z, -std::sqrt(0.5f), 1e-4f);
    int rounds = 0;
    for (GameObject* o : scene().roots()) {
        if (o == &round || !o->name().starts_with("Round")) continue;
        ++rounds;
        EXPECT_EQ(o->transform().position(), Vector3(1, 0, 2));
        EXPECT_NEAR(glm::dot(o->transform().forward(), facing), 1, 1e-4f);
    }
    EXPECT_GE(rounds, 4);  // half a second at one round per 0.1 s at most
    EXPECT_LE(rounds, 5);
}

TEST_F(WeaponsTest, TheSceneReloadsFiveSecondsAfterStart) {
    engine.loadScene(std::string(RAGBOX_SOURCE_DIR) +
                     "/tests/game/library/interaction/reload.json");
    Ref<GameObject> first = scene().find("Reloader");
    ASSERT_TRUE(first);
    steps(249);
    EXPECT_TRUE(first) << "4.98 s";
    steps(3);
    EXPECT_FALSE(first);
    EXPECT_NE(scene().find("Reloader"), nullptr);
}

}  // namespace
}  // namespace ragbox::test
