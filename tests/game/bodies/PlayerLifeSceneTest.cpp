// The player's death and what a hit looks like, in whole scenes run headless with every module:
// in "player-death" two angry fighters and a dropped bomb bring the player down; the view falls
// with the body, the "you died" screen shows, and the player stands at the start again in a fresh
// body that the controller, the vitals bars and the group all follow. A hit flashes the screen and
// points a marker towards the shooter.
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>

#include "game/bodies/Character.h"
#include "game/bodies/DamageSystem.h"
#include "game/bodies/HitIndicator.h"
#include "game/bodies/Mood.h"
#include "game/bodies/NpcAddonTemplate.h"
#include "game/control/FirstPersonController.h"
#include "game/control/PlayerLife.h"
#include "game/level/LevelRun.h"
#include "game/weapons/eventGun.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ragbox::test {
namespace {

class PlayerLifeSceneTest : public ::testing::Test {
protected:
    void load(const std::string& name) {
        run.engine.loadScene(name);
        run.frames(1);
    }
    int framesUntil(const std::function<bool()>& done, int limit) {
        int n = 0;
        for (; n < limit && !done(); ++n) run.frames(1);
        return n;
    }
    PlayerLife& life() { return run.component<PlayerLife>("FPSController"); }
    Character& body() { return run.component<Character>("FPSController/Body"); }
    Transform& view() { return run.at("FPSController/MainCamera").transform(); }
    int activeBodies() {
        int n = 0;
        for (Character* c : run.scene().findObjectsOfType<Character>())
            n += c->Fps.get() != nullptr;
        return n;
    }

    LevelRun run;
};

TEST_F(PlayerLifeSceneTest,
       BroughtDownThePlayerFallsWithTheBodySeesTheDeathScreenAndRespawnsFresh) {
    load("player-death");
    const Vector3 start = run.at("FPSController").transform().position();
    Character* first = &body();
    GameObject& screen = run.at("FPSController/DeathScreen");
    EXPECT_FALSE(screen.activeInHierarchy());
    EXPECT_EQ(activeBodies(), 1) << "the spare body waits switched off";

    ASSERT_LT(framesUntil([&] { return !life().alive; }, 60 * 20), 60 * 20)
        << "the fighters never brought the player down";
    EXPECT_TRUE(first->dead || first->ragdoll);
    EXPECT_FALSE(run.component<FirstPersonController>("FPSController").enabled());
    EXPECT_FALSE(run.at("WeaponHolder").activeInHierarchy()) << "no shooting while dead";
    Transform& head = first->head->transform();
    const float eyeToHead = glm::distance(view().position(), head.position());
    const float eyeHeight = view().position().y;

    run.frames(45);
    EXPECT_NEAR(glm::distance(view().position(), head.position()), eyeToHead, 0.02f)
        << "the view stays fixed to the falling head";
    EXPECT_LT(view().position().y, eyeHeight - 0.3f) << "the view falls with the body";
    EXPECT_FALSE(screen.activeInHierarchy()) << "the fall is seen before the death screen";

    run.frames(40);
    EXPECT_TRUE(screen.activeInHierarchy());
    EXPECT_EQ(run.component<Text>("FPSController/DeathScreen/Title").text, "YOU DIED");

    ASSERT_LT(framesUntil([&] { return life().alive; }, 60 * 4), 60 * 4);
    run.frames(2);
    EXPECT_EQ(life().deaths, 1);
    EXPECT_FALSE(screen.activeInHierarchy());
    EXPECT_LT(glm::distance(run.at("FPSController").transform().position(), start), 0.05f)
        << "back at the start";
    Character& fresh = body();
    EXPECT_NE(&fresh, first);
    EXPECT_FALSE(fresh.dead);
    EXPECT_FALSE(fresh.ragdoll);
    EXPECT_FLOAT_EQ(fresh.health, 100);
    EXPECT_FLOAT_EQ(fresh.bloodInLiters, 5);
    for (Rigidbody* limb : fresh.gameObject().getComponentsInChildren<Rigidbody>())
        EXPECT_TRUE(limb->isKinematic()) << limb->gameObject().name() << " stands again";
    EXPECT_EQ(activeBodies(), 1) << "the old body is gone";
    auto& walker = run.component<FirstPersonController>("FPSController");
    EXPECT_TRUE(walker.enabled());
    EXPECT_NEAR(walker.Stamina, 100, 1) << "full, give or take the regeneration since";
    EXPECT_EQ(walker.Char.get(), &fresh);
    EXPECT_EQ(run.component<NpcAddonTemplate>("FPSController/HUD").Host.get(), &fresh);
    EXPECT_EQ(run.component<Mood>("Fighters").target.get(), &fresh);
    EXPECT_TRUE(run.at("WeaponHolder").activeInHierarchy());
    EXPECT_LT(glm::distance(view().localPosition(), Vector3(0, 0.7f, 0)), 0.15f)
        << "the view is back in the player's head";
    EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

TEST_F(PlayerLifeSceneTest, AHitFlashesTheScreenAndTheMarkerPointsAtTheShooter) {
    load("player-death");
    auto& hits = run.component<HitIndicator>("FPSController");
    Image& flash = run.component<Image>("FPSController/HitMarker/Flash");
    GameObject& dot = run.at("FPSController/HitMarker/Dot0");
    EXPECT_FLOAT_EQ(flash.color.a, 0);
    EXPECT_FALSE(dot.activeInHierarchy());

    // A fighter ahead and to the right draws its gun; it is turned onto the player's chest
    // before each frame, so its own shots (rays, damage and all) strike the player.
    Character& fighter = run.component<Character>("FighterA");
    Transform& chest = run.at("FPSController/Body/Pelvis/Spine/Chest").transform();
    int waited = framesUntil(
        [&] {
            Transform& muzzle = fighter.chosenGun->transform();
            muzzle.setRotation(rotation::lookRotation(chest.position() - muzzle.position()));
            return hits.shotOrigin != Vector3(0);
        },
        60 * 5);
    ASSERT_LT(waited, 60 * 5) << "no shot struck the player";
    EXPECT_LT(glm::distance(hits.shotOrigin, fighter.chosenGun->transform().position()), 0.5f);
    run.frames(1);
    EXPECT_GT(flash.color.a, 0.3f);
    ASSERT_TRUE(dot.activeInHierarchy());
    Vector2 at = run.component<UiRect>("FPSController/HitMarker/Dot0").anchoredPosition;
    EXPECT_GT(at.y, 100) << "the marker points up the screen, ahead";
    // The player looks down -z, so the fighter at negative x stands a little to its right.
    EXPECT_GT(at.x, 10) << "and a little to the right";
    EXPECT_LT(at.x, 80);
}

TEST_F(PlayerLifeSceneTest, TheMarkerTurnsWithTheViewAndFadesAway) {
    load("sandbox");
    auto& hits = run.component<HitIndicator>("FPSController");
    Transform& eye = view();
    struct Case {
        Vector3 offset;  // from the view, in the view's own axes
        float degrees;
    };
    for (Case c : {Case{{0, 0, 5}, 0}, Case{{5, 0, 0}, 90}, Case{{-5, 0, 0}, -90},
                   Case{{0, 2, -5}, 180}, Case{{3, -1, 3}, 45}}) {
        Vector3 origin = eye.position() + eye.rotation() * c.offset;
        float got = HitIndicator::screenAngle(eye, origin);
        EXPECT_NEAR(std::remainder(got - c.degrees, 360.0f), 0, 0.5f) << c.degrees;
    }
    Vector3 right = eye.position() + eye.rotation() * Vector3(6, 0, 0);
    hits.ShotFrom(right);
    run.frames(1);
    Vector2 at = run.component<UiRect>("FPSController/HitMarker/Dot0").anchoredPosition;
    EXPECT_NEAR(at.x, hits.markerRadius, 2);
    EXPECT_NEAR(at.y, 0, 2);
    EXPECT_GT(run.component<Image>("FPSController/HitMarker/Flash").color.a, 0.3f);
    run.frames(static_cast<int>(hits.markerTime * 60) + 2);
    EXPECT_FALSE(run.at("FPSController/HitMarker/Dot0").activeInHierarchy());
    EXPECT_FLOAT_EQ(run.component<Image>("FPSController/HitMarker/Flash").color.a, 0);
}

}  // namespace
}  // namespace ragbox::test
