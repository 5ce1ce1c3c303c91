// Whole scenes with the human template, run headless with every engine module: a heavy head
// hit, bleeding out onto the floor, a fall onto blades, a fight that spreads through a group,
// a human losing the ground over a pit, and breakable props.
#include <functional>

#include "BodyFixture.h"
#include "game/bodies/Gib.h"
#include "game/bodies/ObjectDamage.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Random.h"
#include "platform/core/StateDump.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Collider.h"
#include "tests/game/HeldParts.h"

namespace ragbox::test {
namespace {

class HumanSceneTest : public BodyFixture {
protected:
    void load(const std::string& name) {
        engine.loadScene(name);
        frames(1);
    }
    GameObject& object(const std::string& path) { return at(path); }
    Character& human(const std::string& path) { return *object(path).getComponent<Character>(); }
    /// Every body part of `owner`, also those that came off.
    std::vector<DamageSystem*> partsOf(const Character& owner) {
        std::vector<DamageSystem*> out;
        for (DamageSystem* part : scene().findObjectsOfType<DamageSystem>()) {
            if (part->character.get() == &owner) out.push_back(part);
        }
        return out;
    }
    bool everyLimbSimulated(const Character& owner) {
        for (DamageSystem* part : partsOf(owner)) {
            Rigidbody* body = part->gameObject().getComponent<Rigidbody>();
            if (body && body->isKinematic()) return false;
        }
        return true;
    }
    std::vector<GameObject*> decals() { return scene().findAllWithTag("Decal"); }
    /// The sum of the decals' x scales: it grows with every drop that lands on a decal.
    float decalSpread() {
        float sum = 0;
        for (GameObject* decal : decals()) sum += decal->transform().localScale().x;
        return sum;
    }
    int framesUntil(const std::function<bool()>& done, int limit, float dt = kFrame) {
        int n = 0;
        for (; n < limit && !done(); ++n) frames(1, dt);
        return n;
    }
    void steerRandom(const std::function<bool(Random)>& wanted) {
        for (int i = 0; i < 20000 && !wanted(engine.random()); ++i) engine.random().nextU32();
        ASSERT_TRUE(wanted(engine.random())) << "no generator state found for the wanted draws";
    }
};

TEST_F(HumanSceneTest, AStandingHumanStaysUpAnimatedAndWalksTowardsThePlayer) {
    load("human_standing");
    Character& c = human("Human");
    Vector3 player = object("FPSController").transform().position();
    float before = glm::distance(c.transform().position(), player);
    bool blinked = false;  // the lids' animation sets Blinking while the eyes are closed
    for (int i = 0; i < 330; ++i) {
        frames(1);
        blinked = blinked || c.Blinking;
    }
    EXPECT_TRUE(blinked);
    EXPECT_FALSE(c.ragdoll);
    EXPECT_FALSE(c.dead);
    EXPECT_TRUE(c.anim->enabled());
    EXPECT_TRUE(c.AI->enabled());
    for (DamageSystem* part : partsOf(c)) {
        EXPECT_TRUE(part->gameObject().getComponent<Rigidbody>()->isKinematic()) << part->name();
    }
    EXPECT_EQ(partsOf(c).size(), 13u);
    EXPECT_LT(glm::distance(c.transform().position(), player), before - 1);
    EXPECT_GT(object("Human/Pelvis").transform().position().y, 0.8f);
    EXPECT_TRUE(c.NormalFace->activeSelf() || c.PainFace->activeSelf());  // blinking shows pain
}

TEST_F(HumanSceneTest, AHeavyHeadHitKillsRagdollsOnceAndShowsTheDeadFace) {
    load("human_standing");
    frames(30);
    Character& c = human("Human");
    DamageSystem& head = *object("Human/Pelvis/Spine/Head").getComponent<DamageSystem>();
    // Blinking would show the pain face at the moment of death, which a dying human then keeps
    // (a vitals rule tested on its own): these eyes stay open.
    c.Lids->setEnabled(false);
    c.Blinking = false;
    int deaths = 0, ragdolls = 0;
    c.on0Health.addListener([&](const Arg&) { ++deaths; });
    c.onRagdoll.addListener([&](const Arg&) { ++ragdolls; });
    // A short hurt (so the pain face is gone by the time it dies), 10 health left after the
    // shot, and no severing on the heavy-hit draw.
    steerRandom([](Random r) {
        r.range(1, 4);
        float hurt = r.range(0.2f, 2.0f);
        r.range(3, 8);
        r.range(8.0f, 10.0f);
        int healthTaken = r.range(90, 100);
        r.range(0, 2);
        return hurt < 0.3f && healthTaken == 90 && r.range(0, 20) != 2;
    });
    head.TakeDamage(50);
    EXPECT_FLOAT_EQ(c.health, 10);
    int ran = framesUntil([&] { return c.dead; }, 1200);
    ASSERT_TRUE(c.dead) << "still alive after " << ran << " frames, health " << c.health;
    frames(1);
    EXPECT_TRUE(c.died);
    EXPECT_TRUE(c.ragdoll);
    EXPECT_TRUE(everyLimbSimulated(c));
    EXPECT_FALSE(c.anim->enabled());
    EXPECT_FALSE(c.AI->enabled());
    EXPECT_FALSE(asEventGun(c.chosenGun).UseAble);
    EXPECT_GE(ragdolls, 2);  // the pain reaction, then the death steps (and low health after)
    frames(120);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(c.DeadFace->activeSelf());
    EXPECT_FALSE(c.NormalFace->activeSelf());
    EXPECT_FALSE(c.PainFace->activeSelf());
    EXPECT_FALSE(c.ShiftFace->activeSelf());
    EXPECT_LT(object("Human/Pelvis").transform().position().y, 0.5f);  // lying on the floor
}

// Shot all over, the body bleeds from every wound until no blood is left, laying decals on the
// floor; then nothing bleeds any more. At 30 frames a second the wounds, which close by a
// fixed step per frame, stay open long enough to bleed out within a minute of game time.
TEST_F(HumanSceneTest, WoundsKeepBleedingDecalsOntoTheFloorUntilTheBodyBleedsOut) {
    load("human_standing");
    frames(10);
    Character& c = human("Human");
    // Limbs that stay on: a part that bursts leaves gibs, which bleed on their own clock.
    for (DamageSystem* part : partsOf(c)) part->dismemberAble = part->resizeOnDeath = false;
    for (DamageSystem* part : partsOf(c)) part->TakeDamage(20);
    const float dt = 1.0f / 30;
    float lastBlood = c.bloodInLiters;
    bool neverRose = true;
    int ran = framesUntil(
        [&] {
            // (the Character clamps a drop below zero back up to zero)
            neverRose = neverRose && (c.bloodInLiters <= lastBlood || lastBlood < 0);
            lastBlood = c.bloodInLiters;
            return c.bledOut;
        },
        6000, dt);
    ASSERT_TRUE(c.bledOut) << "blood left after " << ran << " frames: " << c.bloodInLiters;
    EXPECT_TRUE(neverRose);
    EXPECT_TRUE(c.dead);
    EXPECT_FLOAT_EQ(c.bloodInLiters, 0);
    size_t pools = decals().size();
    ASSERT_GT(pools, 0u);
    for (GameObject* pool : decals()) EXPECT_LT(std::abs(pool->transform().position().y), 0.05f);
    // The pools grew instead of multiplying: far fewer decals than drops (each drop takes at
    // most 2 millilitres, so 5 litres took at least 2500 drops).
    EXPECT_LT(pools, 500u);
    float spread = decalSpread();

    frames(300, dt);
    EXPECT_EQ(decals().size(), pools);
    EXPECT_FLOAT_EQ(decalSpread(), spread);
}

TEST_F(HumanSceneTest, ASecondDropOnAnExistingDecalGrowsItInsteadOfSpawning) {
    load("human_standing");
    frames(10);
    Character& c = human("Human");
    GameObject& throat = object("Human/Pelvis/Spine/Throat");
    throat.getComponent<DamageSystem>()->TakeDamage(5);  // cut: a drop every frame or two
    frames(150);                                         // fallen and lying still
    ASSERT_TRUE(c.ragdoll);
    size_t before = decals().size();
    ASSERT_GT(before, 0u);
    float spread = decalSpread();
    float blood = c.bloodInLiters;
    frames(30);
    // Every drop either lays a decal or grows one; a drop takes at most 2 millilitres.
    int dropsAtLeast = static_cast<int>((blood - c.bloodInLiters) / 0.002f);
    EXPECT_GE(dropsAtLeast, 5);
    size_t laid = decals().size() - before;
    EXPECT_LE(laid, 1u);  // the throat's drops land on its pool (another wound may lay one)
    float largest = 0;
    for (GameObject* pool : decals()) largest = std::max(largest, pool->transform().localScale().x);
    float leastGrowth = static_cast<float>(dropsAtLeast - int(laid)) * 0.007f / (largest + 1);
    EXPECT_GE(decalSpread() - spread, leastGrowth - 1e-5f);
}

TEST_F(HumanSceneTest, ALimbTouchingBladesAtSpeedComesOffAndItsJointIsGone) {
    load("human_spikes");
    Character& c = human("Human");
    std::vector<DamageSystem*> parts = partsOf(c);
    int ran = framesUntil([&] { return c.Dismembered; }, 240);
    ASSERT_TRUE(c.Dismembered) << "nothing came off in " << ran << " frames";
    frames(2);
    EXPECT_GE(ran, 60);  // it fell only once its GroundChecker had missed the ground a second
    EXPECT_TRUE(c.ragdoll);
    int loose = 0;
    for (DamageSystem* part : parts) {
        if (!part->disconnected) continue;
        SCOPED_TRACE(part->name());
        ++loose;
        EXPECT_TRUE(part->dismemberAble);
        EXPECT_EQ(part->gameObject().getComponent<CharacterJoint>(), nullptr);
        EXPECT_FALSE(part->charJoint);
        EXPECT_EQ(part->transform().parent(), nullptr);
        EXPECT_FALSE(part->gameObject().getComponent<Rigidbody>()->isKinematic());
    }
    EXPECT_GE(loose, 1);
    // The torso parts cannot come off: they keep their joints.
    for (const char* torso : {"Human/Pelvis/Spine", "Human/Pelvis/Spine/Chest"}) {
        EXPECT_NE(object(torso).getComponent<CharacterJoint>(), nullptr) << torso;
    }
}

TEST_F(HumanSceneTest, HittingOneFighterAngersTheOtherInItsNextFrameTickAndEachDrawsAGun) {
    load("human_fighters");
    frames(5);
    Character& a = human("FighterA");
    Character& b = human("FighterB");
    Mood& group = *object("Group").getComponent<Mood>();
    ASSERT_EQ(group.Members, 2);
    auto drawnFromOwnGuns = [](Character& fighter) {
        FighterGun* gun = fighter.chosenGun.get();
        bool own = false;
        for (auto& held : fighter.Guns) own = own || held.get() == gun;
        return own && gun->gameObject().activeSelf();
    };
    EXPECT_FALSE(a.chosenGun->gameObject().activeSelf());

    object("FighterA/Pelvis").getComponent<DamageSystem>()->TakeDamage(5);
    EXPECT_TRUE(a.Angered);
    EXPECT_TRUE(group.Angered);
    EXPECT_TRUE(drawnFromOwnGuns(a));
    EXPECT_FALSE(b.Angered);

    frames(1);
    EXPECT_TRUE(b.Angered);
    EXPECT_TRUE(drawnFromOwnGuns(b));
    EXPECT_TRUE(b.anim->getBool("Angry"));
    EXPECT_TRUE(group.AlreadyDone);  // the theme started once
    EXPECT_TRUE(group.AS->isPlaying());
    EXPECT_FALSE(human("Target").Angered);  // not a member
}

TEST_F(HumanSceneTest, AHumanOverAPitFallsASecondAfterLosingTheGround) {
    load("human_pit");
    Character& falling = human("OverThePit");
    Character& bystander = human("Bystander");
    frames(57);  // with the load frame, 58 frames: under a second
    EXPECT_FALSE(falling.ragdoll);
    frames(4);
    EXPECT_TRUE(falling.ragdoll);
    frames(180);
    EXPECT_LT(object("OverThePit/Pelvis").transform().position().y, -10);
    EXPECT_FALSE(bystander.ragdoll);
}

TEST_F(HumanSceneTest, GibPiecesBleedAFewDropsThenStop) {
    load("human_standing");
    for (const char* name : {"gib_chunk", "gib_chunk_small", "gib_bone"}) {
        SCOPED_TRACE(name);
        GameObject& piece =
            scene().instantiate(engine.templates().get(name), Vector3(4, 1, -4), kIdentityRotation);
        Gib& gib = *piece.getComponent<Gib>();
        int drops = gib.drops;
        EXPECT_GT(drops, 0);
        frames(120);
        EXPECT_EQ(gib.drops, 0);
        EXPECT_FALSE(gib.bleedCoroutine);
        size_t below = 0;
        for (GameObject* decal : decals()) {
            Vector3 d = decal->transform().position() - piece.transform().position();
            below += std::hypot(d.x, d.z) < 0.5f ? 1 : 0;
            scene().destroy(*decal);
        }
        EXPECT_GE(below, 1u);
        EXPECT_LE(below, size_t(drops));
        scene().destroy(piece);
        frames(1);
    }
}

TEST_F(HumanSceneTest, PropsBreakLooseAndFragileOnesShatter) {
    load("breakable_props");
    ObjectDamage& shelf = *object("Shelf").getComponent<ObjectDamage>();
    int broke = 0;
    shelf.onDeath.addListener([&](const Arg&) { ++broke; });
    frames(240);
    EXPECT_TRUE(shelf.broken);
    EXPECT_EQ(broke, 1);
    EXPECT_FALSE(shelf.rigid->isKinematic());
    EXPECT_EQ(scene().find("Vase0"), nullptr);
    EXPECT_EQ(scene().find("Vase1"), nullptr);
    int shards = 0;
    for (GameObject* root : scene().roots()) shards += root->name() == "VaseShards" ? 1 : 0;
    EXPECT_EQ(shards, 2);
}

TEST_F(HumanSceneTest, TheHumanTemplateIsMadeOfTaggedJointedDamageableParts) {
    GameObject& human =
        scene().instantiate(engine.templates().get("human"), Vector3(0), kIdentityRotation);
    Character& c = *human.getComponent<Character>();
    std::vector<DamageSystem*> parts = human.getComponentsInChildren<DamageSystem>();
    EXPECT_EQ(parts.size(), 13u);
    int heads = 0, throats = 0, organParts = 0;
    for (DamageSystem* part : parts) {
        GameObject& o = part->gameObject();
        EXPECT_TRUE(o.compareTag("NPC")) << o.name();
        EXPECT_NE(o.getComponent<Collider>(), nullptr) << o.name();
        EXPECT_NE(o.getComponent<Rigidbody>(), nullptr) << o.name();
        EXPECT_EQ(part->character.get(), &c) << o.name();
        EXPECT_FALSE(part->damageDecals.empty()) << o.name();
        ASSERT_FALSE(part->bloodObjects.empty()) << o.name();
        for (const Ref<GameObject>& decal : part->bloodObjects) {
            EXPECT_TRUE(decal->compareTag("Decal")) << o.name();
        }
        for (const Ref<GameObject>& gib : part->explodeGib) {
            EXPECT_NE(gib->getComponent<Gib>(), nullptr) << o.name();
        }
        heads += part->Head ? 1 : 0;
        throats += part->Throat && !part->Head ? 1 : 0;
        organParts += part->includesOrgans ? 1 : 0;
        CharacterJoint* joint = o.getComponent<CharacterJoint>();
        if (o.name() == "Pelvis") {
            EXPECT_EQ(joint, nullptr);  // the pelvis is the root of the ragdoll
            continue;
        }
        ASSERT_NE(joint, nullptr) << o.name();
        Rigidbody* parentBody = joint->connectedBody.get();
        ASSERT_NE(parentBody, nullptr) << o.name();
        EXPECT_NE(parentBody->gameObject().getComponent<DamageSystem>(), nullptr) << o.name();
        EXPECT_LE(joint->lowTwistLimit().limit, joint->highTwistLimit().limit) << o.name();
        EXPECT_LT(joint->highTwistLimit().limit - joint->lowTwistLimit().limit, 180) << o.name();
        EXPECT_LE(joint->swing1Limit().limit, 90) << o.name();
    }
    EXPECT_EQ(heads, 1);
    EXPECT_EQ(throats, 1);
    EXPECT_EQ(organParts, 2);
    EXPECT_EQ(c.head->gameObject().name(), "Head");
}

TEST_F(HumanSceneTest, TheFighterHidesItsGunsAndTheGroupHasATheme) {
    GameObject& fighter =
        scene().instantiate(engine.templates().get("human_fighter"), Vector3(0), kIdentityRotation);
    Character& c = *fighter.getComponent<Character>();
    EXPECT_TRUE(c.FightBack);
    ASSERT_EQ(c.Guns.size(), 2u);
    for (const Ref<FighterGun>& gun : c.Guns) {
        ASSERT_TRUE(gun);
        EXPECT_FALSE(gun->gameObject().activeSelf()) << gun->gameObject().name();
    }
    GameObject& group =
        scene().instantiate(engine.templates().get("mood"), Vector3(0), kIdentityRotation);
    Mood& mood = *group.getComponent<Mood>();
    EXPECT_TRUE(mood.hasTheme);
    EXPECT_TRUE(mood.Theme);
    EXPECT_TRUE(mood.AS);
}

TEST_F(HumanSceneTest, TheStateDumpShowsTheHumansFieldsUnderTheirOwnNames) {
    load("human_standing");
    frames(10);
    Json dump = StateDump::capture(engine);
    const Json* character = nullptr;
    const Json* head = nullptr;
    for (const Json& o : dump["objects"]) {
        for (const Json& c : o["components"]) {
            if (o["path"] == "Human" && c["type"] == "Character") character = &c["fields"];
            if (o["path"] == "Human/Pelvis/Spine/Head" && c["type"] == "DamageSystem") {
                head = &c["fields"];
            }
        }
    }
    ASSERT_NE(character, nullptr);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ((*character)["bloodInLiters"], 5);
    EXPECT_EQ((*character)["head"], "Human/Pelvis/Spine/Head:DamageSystem");
    EXPECT_EQ((*head)["Head"], true);
    EXPECT_EQ((*head)["bleedInterval"], 10);
    EXPECT_EQ((*head)["bloodObjects"][0], "template:blood_decal");
}

}  // namespace
}  // namespace ragbox::test
