// Weapon hits on body parts: the start step, TakeDamage by kind of part, armour, the organ
// draw and the one-in-twenty heavy-hit draw.
#include <cstdint>
#include <functional>

#include "BodyFixture.h"
#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"

namespace ragbox::test {
namespace {

// The fixture makes random outcomes testable in two ways. A test can copy the generator and replay
// the expected draws on the copy before the hit, or it can advance the real generator until the
// wanted draw comes next. Both depend on nothing else drawing between that point and TakeDamage,
// which is why the human is kept quiet.
class DamageSystemTest : public BodyFixture {
protected:
    /// A started human whose voice is busy, so that the shot reactions that respect a
    /// talking voice draw no clip, and who is already Hurt, so that hits start no Damaged
    /// routine (and its draws); the tests that need either set them back.
    Human quietHuman(const HumanOptions& options = {}) {
        Human h = buildHuman(options);
        // The start step clears disconnected and resets the resistance, so tests change those
        // fields after this frame. Changes to health made later also leave the start health at
        // 100.
        frames(1);
        busyVoice(h);
        h.c().Hurt = true;
        return h;
    }
    // ASSERT macros need a function that returns void, so this cannot be folded into quietHuman. A
    // failed assertion leaves this function only; the caller carries on.
    void busyVoice(Human& h) {
        h.voice->clip = clip("long line", 30);
        h.voice->play();
        ASSERT_TRUE(h.voice->isPlaying());
    }
    /// Burns draws of the engine's generator until `wanted` holds for the draws that follow.
    void steerRandom(const std::function<bool(Random)>& wanted) {
        // The predicate receives the generator by value, so trying it out consumes nothing; the
        // engine's own state moves by a single raw draw per attempt. A one-in-twenty event is
        // practically certain to turn up within 1000 attempts. Call this after all setup, directly
        // before the hit.
        for (int i = 0; i < 1000 && !wanted(engine.random()); ++i) engine.random().nextU32();
        ASSERT_TRUE(wanted(engine.random())) << "no generator state found for the wanted draws";
    }
    void removeHuman(Human& h) {
        scene().destroy(*h.root);
        frames(1);
    }
};

TEST_F(DamageSystemTest, StartStepResetsTheWoundsAndTakesTheStartValues) {
    Human h = buildHuman();
    DamageSystem& part = *h.pelvisPart;
    GameObject& wound = scene().createObject("Wound", &h.pelvis->transform());
    auto* overlay = wound.addComponent<MeshRenderer>();
    // The material is shared on purpose: the start step must write its cutoff to the renderer's
    // own instance, and the 0.25 left on the shared one proves that it did.
    auto shared = std::make_shared<Material>("wound");
    shared->setFloat(Material::kCutoff, 0.25f);
    overlay->setSharedMaterial(shared);
    part.damageDecals = {overlay};
    auto* ownSource = h.pelvis->addComponent<AudioSource>();
    // These are set before the first frame, as a scene would set them. Health and bleed interval
    // are taken over as start values, while the resistance and the disconnected flag are
    // overwritten.
    part.health = 70;
    part.bleedInterval = 4;
    part.damageResistance = 3;  // a scene value; only Armor may raise it
    part.disconnected = true;
    frames(1);
    EXPECT_FLOAT_EQ(overlay->material()->getFloat(Material::kCutoff), 1);
    EXPECT_FLOAT_EQ(shared->getFloat(Material::kCutoff), 0.25f);  // the instance, not the asset
    EXPECT_EQ(part.AS.get(), ownSource);
    EXPECT_FALSE(part.disconnected);
    EXPECT_FLOAT_EQ(part.startHealth, 70);
    EXPECT_FLOAT_EQ(part.startBleedInterval, 4);
    EXPECT_FLOAT_EQ(part.damageResistance, 1);
}

TEST_F(DamageSystemTest, StartStepKeepsAnAudioSourceSetInTheScene) {
    Human h = buildHuman();
    // The object gets a source of its own so that there is something the start step could wrongly
    // prefer over the one already assigned.
    h.pelvis->addComponent<AudioSource>();
    h.pelvisPart->AS = h.voice;
    frames(1);
    EXPECT_EQ(h.pelvisPart->AS.get(), h.voice);
}

// What one TakeDamage call leaves behind, from a freshly started human.
struct Outcome {
    float pain = 0;
    float health = 100;      // the Character's
    float partHealth = 100;  // the part's
    float bleedInterval = 10;
    float regret = 10;  // Anger() on a non-fighter: -10, then +20
    bool ragdoll = false;
    int organHits = 0;
};

// Head selects the head part; the other three all use the pelvis, with the Throat or
// includesOrgans flag switched on where needed.
enum class Kind { Limb, Head, Throat, Organs };

struct HitCase {
    const char* name;
    Kind kind;
    float amount;
    float armor;  // Armor(armor) before the hit; dr = 1 + armor / 10
    bool attached;
    int organHitChance;
    /// What the hit leaves, as the damage rules and the seeded generator give it.
    Outcome expected;
    /// The generator's next draw after the hit: a hit that draws more, fewer or other
    /// numbers than before shows up here.
    uint32_t nextDraw;
};

// Recorded from the game with the fixture's seed, the cases run in this order.
// Outcome: pain, health, partHealth, bleedInterval, regret, ragdoll, organHits.
// clang-format off
const HitCase kHitCases[] = {
    {"limb, light", Kind::Limb, 5, 0, true, 0, {35, 100, 95, 7.5f, 5, false, 0}, 2992800842u},
    // The heavy-hit draw at 80 of 100 comes to nothing.
    {"limb, heavy", Kind::Limb, 20, 0, true, 0, {80, 100, 80, 0, 5, false, 0}, 3328125478u},
    // Anger only: no pain, no part damage, no voice.
    {"limb, loose", Kind::Limb, 20, 0, false, 0, {0, 100, 100, 10, 10, false, 0}, 1634625181u},
    // The bleed interval is not divided by dr.
    {"limb, armoured", Kind::Limb, 6, 5, true, 0, {16, 100, 96, 7, 5, false, 0}, 567088943u},
    {"head, heavy at exactly 10", Kind::Head, 10, 0, true, 0, {290, 6, 90, -3.56524181f, 30, false, 0}, 3726783306u},
    // The Character's health is not divided by dr.
    {"head, heavy, armoured (bounds in either order)", Kind::Head, 12, 5, true, 0, {306, 7, 92, -3.10405827f, 30, false, 0}, 816589784u},
    // A dr of 1 is 1.1 or less: ragdoll.
    {"head, light just under 10", Kind::Head, 9.99f, 0, true, 0, {39.9599991f, 6, 90.0100021f, -5.99300003f, 60, true, 0}, 573031603u},
    {"head, light, dr exactly 1.1", Kind::Head, 5, 1, true, 0, {13.636363f, 24.5454559f, 95.4545441f, -1.5f, 60, true, 0}, 3058242653u},
    {"head, light, dr 1.2", Kind::Head, 5, 2, true, 0, {12.499999f, 25.8333359f, 95.8333359f, -1.5f, 30, false, 0}, 3333050966u},
    {"head, loose", Kind::Head, 30, 0, false, 0, {0, 100, 100, 10, 10, false, 0}, 4075744995u},
    // The neck shot's regret is drawn; the voice is busy.
    {"throat", Kind::Throat, 5, 0, true, 0, {310, 33.3333321f, 95, 0.01f, 64, false, 0}, 3069282765u},
    {"throat, Armor(5): health divided by 4.5", Kind::Throat, 5, 5, true, 0, {310, 22.2222214f, 96.6666641f, 0.01f, -12, false, 0}, 3072879732u},
    // The throat's pain, attached or not.
    {"throat, loose", Kind::Throat, 5, 0, false, 0, {40, 100, 100, 10, 10, false, 0}, 685390318u},
    {"organs hit", Kind::Organs, 5, 0, true, 0, {325, 94.2033539f, 95, -0.5f, 35, true, 1}, 697812156u},
    {"organs hit, loose", Kind::Organs, 5, 0, false, 0, {305, 80.1571198f, 100, 5, 40, true, 1}, 2403475757u},
    {"organs hit, dr 1.2: not disabling", Kind::Organs, 5, 2, true, 0, {70, 58.475071f, 95.8333359f, 0.833333492f, 5, false, 0}, 2794106974u},
    // The draw misses the organs.
    {"organs, drawn over a chance of 1 in 3", Kind::Organs, 5, 0, true, 2, {20, 100, 95, 7.5f, 5, false, 0}, 1032456407u},
};
// clang-format on

TEST_F(DamageSystemTest, TakeDamageByKindOfPart) {
    for (const HitCase& test : kHitCases) {
        SCOPED_TRACE(test.name);
        Human h = quietHuman();
        DamageSystem& part = test.kind == Kind::Head ? *h.headPart : *h.pelvisPart;
        part.Throat = test.kind == Kind::Throat;
        part.includesOrgans = test.kind == Kind::Organs;
        part.organHitChance = test.organHitChance;
        part.disconnected = !test.attached;
        if (test.armor > 0) part.Armor(test.armor);
        int organHits = 0, shots = 0;
        part.onOrganHit.addListener([&](const Arg&) { ++organHits; });
        part.onShot.addListener([&](const Arg&) { ++shots; });
        const Outcome& expected = test.expected;

        part.TakeDamage(test.amount);

        Character& c = h.c();
        EXPECT_NEAR(c.pain, expected.pain, 1e-3);
        EXPECT_NEAR(c.health, expected.health, 1e-3);
        EXPECT_NEAR(part.health, expected.partHealth, 1e-4);
        EXPECT_NEAR(part.bleedInterval, expected.bleedInterval, 1e-4);
        EXPECT_NEAR(c.Regret, expected.regret, 1e-4);
        EXPECT_EQ(c.ragdoll, expected.ragdoll);
        EXPECT_EQ(organHits, expected.organHits);
        EXPECT_EQ(shots, 1);
        EXPECT_EQ(engine.random().nextU32(), test.nextDraw) << "the hit drew other numbers";
        removeHuman(h);
    }
}

TEST_F(DamageSystemTest, EveryHitAngersAFighterAndItsGroup) {
    Human target = quietHuman({.name = "Target"});
    Mood& group = buildGroup(target.c());
    Human fighter = buildHuman({.name = "Fighter", .fightBack = true, .group = &group});
    frames(1);
    fighter.pelvisPart->disconnected = true;  // a loose part still angers its owner
    // An amount of 0 on a loose part rules out damage and pain as the cause, so what follows is
    // due to the hit alone. The anger reaches the fighter, its group and the chosen gun, which
    // becomes active.
    fighter.pelvisPart->TakeDamage(0);
    EXPECT_TRUE(fighter.c().Angered);
    EXPECT_TRUE(group.Angered);
    EXPECT_TRUE(fighter.c().chosenGun->gameObject().activeSelf());
}

TEST_F(DamageSystemTest, AHitStartsTheHurtRoutineOnTheCharacterOnlyWhenNotHurtAndAttached) {
    Human h = quietHuman();
    h.c().Hurt = false;
    h.pelvisPart->TakeDamage(1);
    EXPECT_TRUE(h.c().Hurt);  // Damaged() ran up to its wait

    // The routine belongs to the Character: removing the part does not end it.
    scene().destroy(*h.pelvisPart);
    frames(1);
    EXPECT_TRUE(h.c().Hurt);
    frames(150);  // longer than the longest hurt (2 s)
    EXPECT_FALSE(h.c().Hurt);

    h.headPart->disconnected = true;
    h.headPart->TakeDamage(1);
    EXPECT_FALSE(h.c().Hurt);
}

TEST_F(DamageSystemTest, ADeadCharacterFeelsNoPainFromTheHitButThePartIsStillDamaged) {
    Human h = quietHuman();
    h.c().dead = true;
    // The amount stays below the heavy limit, so the dead Character's lack of pain is seen without
    // the extra draw. The interval still loses half of 8.
    h.pelvisPart->TakeDamage(8);
    EXPECT_FLOAT_EQ(h.c().pain, 0);
    EXPECT_FLOAT_EQ(h.pelvisPart->health, 92);
    EXPECT_FLOAT_EQ(h.pelvisPart->bleedInterval, 6);
}

TEST_F(DamageSystemTest, ArmorAddsATenthOfItsAmountToTheResistance) {
    Human h = quietHuman();
    // Each call adds to what is there: 1 + 0.5 = 1.5, then 1.5 - 1 = 0.5. A negative amount is
    // accepted, and since damage is divided by the resistance, a value below 1 makes hits
    // stronger.
    h.pelvisPart->Armor(5);
    EXPECT_FLOAT_EQ(h.pelvisPart->damageResistance, 1.5f);
    h.pelvisPart->Armor(-10);
    EXPECT_FLOAT_EQ(h.pelvisPart->damageResistance, 0.5f);
}

TEST_F(DamageSystemTest, DisconnectedFromChildMakesTheStumpBleedAtTheFastestRate) {
    Human h = quietHuman();
    // The same interval is left when a contact brings a part to half health, whereas a plain
    // detach leaves 0.02.
    h.pelvisPart->DisconnectedFromChild();
    EXPECT_FLOAT_EQ(h.pelvisPart->bleedInterval, 0.0001f);
}

TEST_F(DamageSystemTest, DismemberOnlyDetachesADismemberablePart) {
    Human h = quietHuman();
    // Without the permission flag the call returns with no trace: the part stays attached and the
    // Character is not turned into a ragdoll.
    h.headPart->Dismember();
    EXPECT_FALSE(h.headPart->disconnected);
    EXPECT_FALSE(h.c().ragdoll);

    h.headPart->dismemberAble = true;
    h.headPart->Dismember();
    EXPECT_TRUE(h.headPart->disconnected);
    EXPECT_FLOAT_EQ(h.headPart->bleedInterval, 0.02f);
    EXPECT_TRUE(h.c().dead);  // a head that comes off kills
    EXPECT_EQ(h.head->transform().parent(), nullptr);
}

// A heavy hit on a dismemberable part at half its health, with the one-in-twenty draw steered
// to hit or to miss: the part comes off only on the draw.
TEST_F(DamageSystemTest, HeavyHitDetachesAPartAtHalfHealthOnlyOnTheOneInTwentyDraw) {
    struct Case {
        const char* name;
        float amount;
        bool drawHits;
        bool detaches;
    } cases[] = {{"heavy, draw of 2", 10, true, true},
                 {"heavy, another draw", 10, false, false},
                 {"light hits never draw", 9.99f, false, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Human h = quietHuman();
        DamageSystem& part = *h.pelvisPart;
        part.dismemberAble = true;
        // Set after the start step, so half still means 50. The heavy hit lands on it exactly, 60
        // - 10 = 50, which shows that the limit itself counts.
        part.health = 60;  // 50 or less after the hit
        // The draws are made on a copy, in the order the game makes them for an attached limb.
        auto heavyDraw = [](Random r) {
            r.range(3, 8);          // pain factor
            return r.range(0, 20);  // the heavy-hit draw (a limb draws nothing in between)
        };
        steerRandom([&](Random r) { return (heavyDraw(r) == 2) == test.drawHits; });
        // Taken after the steering, so it starts from the same state as the hit.
        Random next = predictor();
        part.TakeDamage(test.amount);
        EXPECT_EQ(part.disconnected, test.detaches);
        EXPECT_EQ(h.c().Dismembered, test.detaches);
        if (test.amount < DamageSystem::kHeavyHit) {
            // A light hit is expected to use up the pain factor and nothing else. One more draw
            // would put the two generators out of step.
            next.range(3, 8);
            EXPECT_EQ(engine.random().nextU32(), next.nextU32()) << "a light hit made the draw";
        }
        removeHuman(h);
    }
}

TEST_F(DamageSystemTest, HeavyHitDrawBreaksAPartAtZeroHealth) {
    Human h = quietHuman();
    DamageSystem& part = *h.pelvisPart;
    part.destroyOnDeath = false;
    // The hit overshoots by 5, but the health is expected to stop at 0. The steered draw of 2 is
    // needed because a heavy hit breaks the part only on that draw.
    part.health = 5;
    steerRandom([](Random r) {
        r.range(3, 8);
        return r.range(0, 20) == 2;
    });
    part.TakeDamage(10);
    EXPECT_TRUE(part.broken);
    EXPECT_FLOAT_EQ(part.health, 0);
    // Dismembered is set on the Character although the part is still attached, so it does not
    // prove that anything has come off.
    EXPECT_TRUE(h.c().Dismembered);
    EXPECT_FALSE(part.disconnected);  // not dismemberable: it breaks where it is
}

TEST_F(DamageSystemTest, TakeDamageIsAcceptedOnABrokenPart) {
    Human h = quietHuman();
    DamageSystem& part = *h.pelvisPart;
    // A contact on a broken part is ignored, while a weapon hit is not. Being loose and a throat
    // as well, the part adds just its 40 pain and the 10 regret of the anger.
    part.broken = true;
    part.disconnected = true;
    part.Throat = true;
    int shots = 0;
    part.onShot.addListener([&](const Arg&) { ++shots; });
    part.TakeDamage(3);
    EXPECT_EQ(shots, 1);
    EXPECT_FLOAT_EQ(h.c().pain, 40);
    EXPECT_FLOAT_EQ(h.c().Regret, 10);
}

TEST_F(DamageSystemTest, AMissingCharacterIsReportedAtThePointOfUse) {
    Human h = quietHuman();
    h.pelvisPart->character = nullptr;
    // The unchanged health afterwards shows that the Character is needed before the part takes its
    // own damage, so a failed call leaves the part's health as it was.
    EXPECT_THROW(h.pelvisPart->TakeDamage(5), MissingReference);
    EXPECT_FLOAT_EQ(h.pelvisPart->health, 100);
}

TEST_F(DamageSystemTest, FieldsAndOperationsAreRegisteredUnderTheirOwnNames) {
    const TypeInfo& type = TypeRegistry::instance().of<DamageSystem>();
    // The names are looked up as strings at run time, so the compiler will not notice a renamed or
    // unregistered field. The unusual spellings, Playd among them, are part of what is checked.
    for (const char* field : {"health",         "startHealth",
                              "minMagnitude",   "Mask",
                              "ranNum",         "startBleedInterval",
                              "bleedInterval",  "bleedAble",
                              "bleedCoroutine", "bloodObjects",
                              "damageDecals",   "explodeGib",
                              "character",      "charJoint",
                              "Head",           "Throat",
                              "includesOrgans", "organHitChance",
                              "organNum",       "damageOnCollision",
                              "dismemberAble",  "resizeOnDeath",
                              "destroyOnDeath", "broken",
                              "disconnected",   "damageResistance",
                              "onDeath",        "onOrganHit",
                              "onShot",         "AS",
                              "BreakSound",     "Playd"}) {
        EXPECT_NE(type.findField(field), nullptr) << field;
    }
    Human h = quietHuman();
    GameObject& pelvis = *h.pelvis;
    // The calls build on each other: Armor with 10 raises the resistance to 2, so the later hit of
    // 4 costs the part 2 and leaves 98. Each message is expected to return 1, and one of them
    // carries no argument.
    EXPECT_EQ(pelvis.sendMessage("Armor", Arg{10.0f}), 1);
    EXPECT_FLOAT_EQ(h.pelvisPart->damageResistance, 2);
    EXPECT_EQ(pelvis.sendMessage("DisconnectedFromChild"), 1);
    EXPECT_EQ(pelvis.sendMessage("TakeDamage", Arg{4.0f}), 1);
    EXPECT_FLOAT_EQ(h.pelvisPart->health, 98);
}

}  // namespace
}  // namespace ragbox::test
