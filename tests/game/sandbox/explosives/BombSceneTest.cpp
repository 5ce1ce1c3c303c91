// The explosives showcase scene run headless with every module: a bomb dropped onto the floor
// goes off after its fuse and hurts and throws a human lying nearby by distance; an idle bomb
// shows no fuse and is silent, a burning one glows and clicks, and the blast flashes, smokes,
// throws debris and shakes the view of a camera nearby.
#include <glm/geometric.hpp>
#include <map>

#include "../SandboxScene.h"
#include "ExplosivesFixture.h"
#include "game/weapons/ExplosionShake.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Collider.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"

namespace ragbox::test {
namespace {

// Runs the whole sandbox scene headless and follows its bomb from the landing through the fuse to
// the blast. Both scene tests step until the fuse is lit, then until the log shows the boom, and
// only then sample health, positions or the view, because the blast does its work in the frames
// after that. One test recomputes the damage of each body part, the other follows light, sound and
// particles. The shake's falloff is checked alone, without a scene.
class BombSceneTest : public ExplosivesFixture {
protected:
    void SetUp() override {
        engine.loadScene(kSandboxScene);
        frames(1);
    }
    GameObject& object(const std::string& path) { return at(path); }
    std::vector<DamageSystem*> partsOf(const Character& owner) {
        std::vector<DamageSystem*> out;
        for (DamageSystem* part : scene().findObjectsOfType<DamageSystem>()) {
            if (part->character.get() == &owner) out.push_back(part);
        }
        return out;
    }
    // Tests the condition before each frame and returns how many frames ran. A result equal to the
    // limit counts as a timeout, so callers assert that it is below the limit.
    int framesUntil(const std::function<bool()>& done, int limit) {
        int n = 0;
        for (; n < limit && !done(); ++n) frames(1);
        return n;
    }
};

TEST_F(BombSceneTest, ADroppedBombGoesOffAfterItsFuseAndHurtsAndThrowsTheHumanByDistance) {
    Character& human = *object("Human").getComponent<Character>();
    human.BecomeRagDoll();  // lying on the floor, so the blast can move its limbs
    Bomb& bomb = *object("Bomb").getComponent<Bomb>();
    ASSERT_GT(bomb.transform().position().y, 5) << "dropped from high enough to land hard";

    int untilLit = framesUntil([&] { return bomb.isInvoking("Explode"); }, 120);
    ASSERT_LT(untilLit, 120) << "the landing lights the fuse";
    int fuse = framesUntil([&] { return booms() > 0; }, 400);
    // Five seconds are 300 frames at 60 a second; the tolerance of 0.05 s allows three frames
    // either way.
    EXPECT_NEAR(fuse / 60.0f, 5, 0.05f);
    ASSERT_EQ(booms(), 1);

    // Sampled in the frame of the boom, before the blast has acted; two frames later the values
    // would already include the damage and the push.
    std::map<DamageSystem*, float> health;
    std::map<DamageSystem*, Vector3> where;
    for (DamageSystem* part : partsOf(human)) {
        health[part] = part->health;
        where[part] = part->transform().position();
    }
    std::vector<GameObject*> explosions = named("Explosion");
    ASSERT_EQ(explosions.size(), 1u);
    Vector3 centre = explosions[0]->transform().position();
    EXPECT_NEAR(glm::distance(centre, bomb.transform().position()), 0, 1e-3f);

    frames(2);  // its start step, then the frame it waits for
    int hurt = 0;
    for (auto& [part, before] : health) {
        float d = glm::distance(where[part], centre);
        int colliders = static_cast<int>(part->gameObject().getComponents<Collider>().size());
        // Damage over distance, counted once for each collider on the part itself and divided by
        // its resistance. Two colliders at 4 units with a resistance of 2 lose a quarter of
        // Damage; beyond 10 units nothing is lost.
        float expected =
            d <= 10 ? colliders * bomb.explosionGO->getComponent<ExplosionPhysicsForce>()->Damage /
                          d / part->damageResistance
                    : 0;
        // The relative margin leaves room for a limb that moves between the sample and the blast;
        // the fixed 0.001 still gives a tolerance where the expected loss is 0.
        EXPECT_NEAR(before - part->health, expected, expected * 0.03f + 1e-3f) << part->name();
        if (expected > 0) ++hurt;
        Rigidbody* body = part->gameObject().getComponent<Rigidbody>();
        // The push is measured from a point 1 unit below the centre, so a part level with the
        // blast is thrown upwards as well as outwards.
        Vector3 away = where[part] - (centre - Vector3(0, 1, 0));
        EXPECT_GT(glm::dot(body->velocity(), glm::normalize(away)), 0.5f) << part->name();
    }
    // Without this count the loop would also pass with no parts found or with all of them out of
    // range.
    EXPECT_EQ(hurt, 13);
    EXPECT_TRUE(bomb.triggered);
    EXPECT_EQ(named("Bomb").size(), 1u);

    frames(240);
    EXPECT_TRUE(named("Explosion").empty()) << "the explosion removes itself after its effects";
    EXPECT_EQ(booms(), 1);
}

TEST_F(BombSceneTest, TheFuseShowsAndClicksOnlyWhileItBurnsAndTheBlastFlashesSmokesAndShakes) {
    Bomb& bomb = *object("Bomb").getComponent<Bomb>();
    GameObject& fuse = object("Bomb/Fuse");
    AudioSource& click = *object("Bomb").getComponent<AudioSource>();
    EXPECT_FALSE(fuse.activeInHierarchy()) << "an idle bomb shows no fuse";
    EXPECT_FALSE(click.isPlaying()) << "an idle bomb is silent";

    ASSERT_LT(framesUntil([&] { return bomb.fuseLit; }, 120), 120) << "the landing lights the fuse";
    EXPECT_TRUE(fuse.activeInHierarchy());
    EXPECT_TRUE(fuse.getComponent<Light>()->enabled());
    EXPECT_TRUE(click.isPlaying());
    frames(60);
    EXPECT_TRUE(fuse.activeInHierarchy()) << "the fuse keeps burning until the blast";
    EXPECT_TRUE(click.isPlaying());

    ASSERT_LT(framesUntil([&] { return booms() > 0; }, 400), 400);
    EXPECT_FALSE(fuse.activeInHierarchy()) << "the fuse has burnt down";
    EXPECT_FALSE(click.isPlaying());

    GameObject& blast = *named("Explosion").at(0);
    Transform& view = object("FPSController/MainCamera").transform();
    // Read in the frame of the boom, as the reference for the turn the shake makes over the next
    // two frames.
    Quaternion before = view.localRotation();
    frames(2);
    Light& flash = *blast.transform().find("Light")->gameObject().getComponent<Light>();
    EXPECT_TRUE(flash.enabled());
    EXPECT_GT(flash.intensity, 4) << "a bright flash at first";
    EXPECT_GT(blast.transform()
                  .find("Smoke")
                  ->gameObject()
                  .getComponent<ParticleSystem>()
                  ->particleCount(),
              10);
    EXPECT_GT(blast.transform()
                  .find("Debris")
                  ->gameObject()
                  .getComponent<ParticleSystem>()
                  ->particleCount(),
              10);
    ExplosionShake& shake = *blast.getComponent<ExplosionShake>();
    float d = glm::distance(view.position(), blast.transform().position());
    EXPECT_NEAR(shake.strength, ExplosionShake::strengthAt(d, shake.radius), 1e-4f);
    // The falloff is linear, so a strength above 0.5 means the camera is nearer than half the
    // radius.
    EXPECT_GT(shake.strength, 0.5f) << "the camera stands " << d << " m away";
    EXPECT_GT(rotation::angle(before, view.localRotation()), 0.1f) << "the view shakes";

    frames(40);
    EXPECT_FALSE(flash.enabled()) << "the flash is over in well under a second";
    EXPECT_GT(blast.transform()
                  .find("Smoke")
                  ->gameObject()
                  .getComponent<ParticleSystem>()
                  ->particleCount(),
              10)
        << "the smoke lingers";
}

TEST(ExplosionShakeTest, StrengthFallsLinearlyToNothingAtTheRadius) {
    struct Case {
        float distance, radius, strength;
    };
    // Strength is 1 - distance / radius, so 12.5 of 25 gives 0.5. At 40 of 25 that would be -0.6,
    // which is held at 0, and a radius of 0 gives 0 instead of a division by zero.
    for (Case c :
         {Case{0, 25, 1}, Case{12.5f, 25, 0.5f}, Case{25, 25, 0}, Case{40, 25, 0}, Case{3, 0, 0}}) {
        EXPECT_FLOAT_EQ(ExplosionShake::strengthAt(c.distance, c.radius), c.strength)
            << c.distance << " of " << c.radius;
    }
}

}  // namespace
}  // namespace ragbox::test
