// Limbs come off in the sandbox yard the ways a player tries it, with the yard's own layout and
// the templates' own settings: a body dropped from the platform or into the pit lands on
// blades, a bomb goes off beside a human, and the player's shotgun is emptied point-blank into
// a head. Each must sever a limb or burst a part within a minute of game time.
#include <functional>

#include "game/bodies/Character.h"
#include "game/bodies/DamageSystem.h"
#include "game/level/LevelRun.h"
#include "game/weapons/Bomb.h"
#include "game/weapons/gun.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox::test {
namespace {

class YardLimbLossTest : public ::testing::Test {
protected:
    void SetUp() override {
        run.engine.loadScene("sandbox");
        run.frames(1);
    }
    Character& human(const std::string& name) { return run.component<Character>(name); }
    std::vector<DamageSystem*> partsOf(const Character& owner) {
        std::vector<DamageSystem*> out;
        for (DamageSystem* part : run.scene().findObjectsOfType<DamageSystem>())
            if (part->character.get() == &owner) out.push_back(part);
        return out;
    }
    bool lostAPart(const Character& owner) {
        for (DamageSystem* part : partsOf(owner))
            if (part->disconnected || part->broken) return true;
        return false;
    }
    /// Frames until `owner` has lost a part, at most a minute of game time.
    int framesUntilLoss(const Character& owner) {
        int n = 0;
        for (; n < 3600 && !lostAPart(owner); ++n) run.frames(1);
        return n;
    }
    /// Makes `owner` a ragdoll and throws every limb with `velocity`.
    void throwBody(Character& owner, const Vector3& velocity) {
        owner.BecomeRagDoll();
        for (DamageSystem* part : partsOf(owner))
            if (auto* body = part->gameObject().getComponent<Rigidbody>())
                body->setVelocity(velocity);
    }

    LevelRun run;
};

TEST_F(YardLimbLossTest, ABodyPushedOffThePlatformLosesALimbOnTheBlades) {
    Character& victim = human("PlatformHuman");
    throwBody(victim, Vector3(0, 0.5f, 2.2f));  // off the south edge, towards the spike bed
    EXPECT_LT(framesUntilLoss(victim), 3600);
    bool onBlades = false;
    for (DamageSystem* part : partsOf(victim))
        onBlades = onBlades || (part->disconnected && part->transform().position().y < 1.5f);
    EXPECT_TRUE(onBlades) << "the limb came off below, on the blades";
}

TEST_F(YardLimbLossTest, ABodyThatFallsIntoThePitLosesALimbOnItsFloor) {
    Character& victim = human("PitHuman");
    throwBody(victim, Vector3(-2, 1, 0));  // over the edge, westwards into the pit
    EXPECT_LT(framesUntilLoss(victim), 3600);
}

TEST_F(YardLimbLossTest, TheTableOfBombsSetOffBesideAHumanTakesItApart) {
    // A heavy hit severs on one draw in twenty, so one blast takes a limb about three times in
    // four; a player who tries again with the next bomb from the table gets one.
    Character& victim = human("MoneyHuman");
    for (int i = 0; i < 3 && !lostAPart(victim); ++i) {
        Bomb& bomb = run.component<Bomb>("Explosives/Bomb" + std::to_string(i));
        Vector3 hip = victim.transform().position();
        for (DamageSystem* part : partsOf(victim))
            if (part->gameObject().name() == "Pelvis") hip = part->transform().position();
        bomb.transform().setPosition(hip + Vector3(0.8f, -0.6f, 0));
        bomb.Explode();
        for (int frame = 0; frame < 600 && !lostAPart(victim); ++frame) run.frames(1);
    }
    EXPECT_TRUE(lostAPart(victim)) << "within ten seconds of one of the table's three blasts";
}

TEST_F(YardLimbLossTest, TheShotgunEmptiedPointBlankIntoAHeadTakesItOff) {
    Character& victim = human("TargetHuman");
    const auto& shotgun = run.component<gun>("WeaponHolder/Weapons/Shotgun");
    float perPellet = gun::damageFor(shotgun.gunStrength, shotgun.bulletSize);
    ASSERT_GE(perPellet, 10) << "a pellet must be a heavy hit for a part to come off";
    DamageSystem& head = *victim.head;
    // Fifteen blasts, each putting every pellet into the head, with the frames between shots.
    for (int blast = 0; blast < 15 && !lostAPart(victim); ++blast) {
        for (int pellet = 0; pellet < shotgun.shotFragments; ++pellet) head.TakeDamage(perPellet);
        run.frames(30);
    }
    EXPECT_TRUE(head.disconnected || head.broken);
}

}  // namespace
}  // namespace ragbox::test
