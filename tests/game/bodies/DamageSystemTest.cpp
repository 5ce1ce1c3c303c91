// Weapon hits on body parts: the start step, TakeDamage by kind of part, armour, the organ
// draw and the one-in-twenty heavy-hit draw.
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

// The expect function must make the same draws as the game, in the same order and with the same
// integer or float bounds, even where a value is not used. The test compares the generators
// afterwards, so a forgotten draw fails the case although all the numbers may match.
struct HitCase {
    const char* name;
    Kind kind;
    float amount;
    float armor;  // Armor(armor) before the hit; dr = 1 + armor / 10
    bool attached;
    int organHitChance;
    /// The expected outcome, drawing the game's draws in order from a copy of the generator.
    std::function<Outcome(Random&)> expect;
};

// The pain factor is a whole number from 3 to 7, as the upper bound is excluded. An attached part
// draws it first; a loose one does not draw it at all.
float n38(Random& r) {
    return static_cast<float>(r.range(3, 8));
}

// An attached hit takes the amount divided by the resistance from the part and half the undivided
// amount from the bleed interval. A hit of 6 with a resistance of 1.5 costs the part 4 and the
// interval 3. Ten is the lowest heavy amount, and heavy hits end with an additional draw from 0 to
// 19.
const HitCase kHitCases[] = {
    {"limb, light", Kind::Limb, 5, 0, true, 0,
     [](Random& r) {
         Outcome o;
         o.pain = n38(r) * 5;
         o.partHealth = 95;
         o.bleedInterval = 7.5f;
         o.regret = 10 - 5;  // GunShot
         return o;
     }},
    {"limb, heavy", Kind::Limb, 20, 0, true, 0,
     [](Random& r) {
         Outcome o;
         o.pain = n38(r) * 20;
         o.partHealth = 80;
         o.bleedInterval = 0;
         o.regret = 5;
         r.range(0, 20);  // the heavy-hit draw; at 80 of 100 nothing comes of it
         return o;
     }},
    {"limb, loose", Kind::Limb, 20, 0, false, 0,
     [](Random& r) {
         r.range(0, 20);
         // The heavy-hit draw still happens on a loose part, but the pain factor is not drawn, so
         // the draw above is the only one.
         return Outcome{};  // anger only: no pain, no part damage, no voice
     }},
    {"limb, armoured", Kind::Limb, 6, 5, true, 0,
     [](Random& r) {
         Outcome o;
         o.pain = n38(r) * 6 / 1.5f;
         o.partHealth = 100 - 6 / 1.5f;
         o.bleedInterval = 7;  // not divided by dr
         o.regret = 5;
         return o;
     }},
    {"head, heavy at exactly 10", Kind::Head, 10, 0, true, 0,
     [](Random& r) {
         Outcome o;
         o.pain = n38(r) * 10 + 250;
         o.partHealth = 90;
         // A float range this time, where the light head hit uses whole numbers. The result lies
         // between -5 and -3, so the interval is not held at zero.
         o.bleedInterval = 10 - 5 - r.range(8.0f, 10.0f);
         // The loss is 90 to 99, which leaves a Character at full health with 1 to 10.
         o.health = 100 - static_cast<float>(r.range(90, 100));
         r.range(0, 3);  // HeadShot interrupts the voice with a new clip
         o.regret = 10 + 20;
         r.range(0, 20);
         return o;
     }},
    {"head, heavy, armoured (bounds in either order)", Kind::Head, 12, 5, true, 0,
     [](Random& r) {
         Outcome o;
         o.pain = n38(r) * 12 / 1.5f + 250;
         o.partHealth = 100 - 12 / 1.5f;
         // Armour divides the upper bound only: 10 / 1.5 is about 6.67, which is below the lower
         // bound of 8. The range call has to accept that order and give the same value here as in
         // the game.
         o.bleedInterval = 10 - 6 - r.range(8.0f, 10 / 1.5f);
         o.health = 100 - static_cast<float>(r.range(90, 100));  // not divided by dr
         r.range(0, 3);
         o.regret = 30;
         r.range(0, 20);
         return o;
     }},
    {"head, light just under 10", Kind::Head, 9.99f, 0, true, 0,
     [](Random& r) {
         Outcome o;
         o.pain = n38(r) * 9.99f;
         o.partHealth = 100 - 9.99f;
         // A light head hit takes a fifth of the amount plus 8 or 9 in addition to the usual half.
         // With 9.99 and a draw of 8 that is 10 - 4.995 - 9.998, or about -4.99.
         o.bleedInterval = 10 - 0.5f * 9.99f - (9.99f / 5 + static_cast<float>(r.range(8, 10)));
         o.health = 100 - static_cast<float>(r.range(80, 100));
         r.range(0, 3);
         o.ragdoll = true;  // dr 1 is 1.1 or less
         // The sum is 10 from the anger, 20 from the head shot and 30 from the switch to ragdoll;
         // a heavy head hit lacks the last part.
         o.regret = 10 + 20 + 30;
         return o;
     }},
    {"head, light, dr exactly 1.1", Kind::Head, 5, 1, true, 0,
     [](Random& r) {
         Outcome o;
         o.pain = n38(r) * 5 / 1.1f;
         o.partHealth = 100 - 5 / 1.1f;
         o.bleedInterval = 10 - 2.5f - (1 + static_cast<float>(r.range(8, 10)));
         // Unlike the heavy head hit, the light one has its health loss divided by the resistance.
         // A draw of 88 at 1.1 costs 80.
         o.health = 100 - static_cast<float>(r.range(80, 100)) / 1.1f;
         r.range(0, 3);
         // A resistance of 1.1 is the highest that still lets the hit drop the Character; the next
         // case at 1.2 keeps it standing and loses the 30 regret with it.
         o.ragdoll = true;
         o.regret = 60;
         return o;
     }},
    {"head, light, dr 1.2", Kind::Head, 5, 2, true, 0,
     [](Random& r) {
         Outcome o;
         o.pain = n38(r) * 5 / 1.2f;
         o.partHealth = 100 - 5 / 1.2f;
         o.bleedInterval = 10 - 2.5f - (1 + static_cast<float>(r.range(8, 10)));
         o.health = 100 - static_cast<float>(r.range(80, 100)) / 1.2f;
         r.range(0, 3);
         o.regret = 30;
         return o;
     }},
    {"head, loose", Kind::Head, 30, 0, false, 0,
     [](Random& r) {
         r.range(0, 20);
         return Outcome{};
     }},
    {"throat", Kind::Throat, 5, 0, true, 0,
     [](Random& r) {
         Outcome o;
         // The 40 belongs to the throat itself and the 250 to the hit on an attached one. Armour
         // divides neither, as the armoured case shows with its fixed 290.
         o.pain = n38(r) * 5 + 40 + 250;
         o.partHealth = 95;
         // The interval is set outright here rather than reduced, so neither the amount nor the
         // armour has a say in it.
         o.bleedInterval = 0.01f;
         o.regret = 10 + static_cast<float>(r.range(-60, 60));  // NeckShot; the voice is busy
         o.health = 100.0f / 3;
         return o;
     }},
    {"throat, Armor(5): health divided by 4.5", Kind::Throat, 5, 5, true, 0,
     [](Random& r) {
         Outcome o;
         o.pain = n38(r) * 5 / 1.5f + 290;
         o.partHealth = 100 - 5 / 1.5f;
         o.bleedInterval = 0.01f;
         o.regret = 10 + static_cast<float>(r.range(-60, 60));
         // The health is first cut to a third and then divided by the resistance: 100 / 3 / 1.5 is
         // about 22.2.
         o.health = 100.0f / 3 / 1.5f;
         return o;
     }},
    {"throat, loose", Kind::Throat, 5, 0, false, 0,
     [](Random&) {
         Outcome o;
         o.pain = 40;  // attached or not
         return o;
     }},
    {"organs hit", Kind::Organs, 5, 0, true, 0,
     [](Random& r) {
         Outcome o;
         float n = n38(r);
         // The bound is the hit chance plus one. With a chance of 0 the draw can only give 0,
         // which always hits, yet it still uses up the generator and must be replayed.
         r.range(0, 1);  // organNum
         o.bleedInterval = 7.5f - static_cast<float>(r.range(4, 9));
         // With a pain factor of 3 and an organ draw of 5 this is 15 + 25 + 250 = 290. The
         // interval's draw comes before this one and the health draw after it, so the statements
         // cannot be reordered.
         o.pain = n * 5 + static_cast<float>(r.range(5, 20)) * 5 + 250;
         o.health = 100 - r.range(0.3f, 10.0f) * 5;
         o.partHealth = 95;
         o.regret = 5 + 30;  // GunShot, then the ragdoll switch
         o.ragdoll = true;
         o.organHits = 1;
         return o;
     }},
    {"organs hit, loose", Kind::Organs, 5, 0, false, 0,
     [](Random& r) {
         Outcome o;
         r.range(0, 1);
         // Being loose spares the part its own loss, including the 2.5 for the amount, but the
         // organ's share of 4 to 8 still applies, as do the pain and the ragdoll.
         o.bleedInterval = 10 - static_cast<float>(r.range(4, 9));
         o.pain = static_cast<float>(r.range(5, 20)) * 5 + 250;
         o.health = 100 - r.range(0.3f, 10.0f) * 5;
         o.regret = 10 + 30;
         o.ragdoll = true;
         o.organHits = 1;
         return o;
     }},
    {"organs hit, dr 1.2: not disabling", Kind::Organs, 5, 2, true, 0,
     [](Random& r) {
         Outcome o;
         float n = n38(r);
         r.range(0, 1);
         o.bleedInterval = 7.5f - static_cast<float>(r.range(4, 9)) / 1.2f;
         // Above a resistance of 1.1 both the extra 250 pain and the ragdoll are dropped, and the
         // organ's shares are divided by the resistance.
         o.pain = n * 5 / 1.2f + static_cast<float>(r.range(5, 20)) * 5;
         o.health = 100 - r.range(0.3f, 10.0f) * 5 / 1.2f;
         o.partHealth = 100 - 5 / 1.2f;
         o.regret = 5;
         return o;
     }},
    {"organs, drawn over a chance of 1 in 3", Kind::Organs, 5, 0, true, 2,
     [](Random& r) {
         Outcome o;
         o.pain = n38(r) * 5;
         o.partHealth = 95;
         o.bleedInterval = 7.5f;
         o.regret = 5;
         // A miss ends the organ steps before any further draw. The case follows whichever branch
         // the generator gives, and only 0 out of 0, 1 and 2 counts as a hit.
         if (r.range(0, 3) != 0) return o;
         o.bleedInterval -= static_cast<float>(r.range(4, 9));
         o.pain += static_cast<float>(r.range(5, 20)) * 5 + 250;
         o.health -= r.range(0.3f, 10.0f) * 5;
         o.regret += 30;
         o.ragdoll = true;
         o.organHits = 1;
         return o;
     }},
};

TEST_F(DamageSystemTest, TakeDamageByKindOfPart) {
    for (const HitCase& test : kHitCases) {
        SCOPED_TRACE(test.name);
        Human h = quietHuman();
        // All flags are set after the human has started, since the start step would clear
        // disconnected and put the resistance back to 1.
        DamageSystem& part = test.kind == Kind::Head ? *h.headPart : *h.pelvisPart;
        part.Throat = test.kind == Kind::Throat;
        part.includesOrgans = test.kind == Kind::Organs;
        part.organHitChance = test.organHitChance;
        part.disconnected = !test.attached;
        if (test.armor > 0) part.Armor(test.armor);
        int organHits = 0, shots = 0;
        part.onOrganHit.addListener([&](const Arg&) { ++organHits; });
        part.onShot.addListener([&](const Arg&) { ++shots; });
        // The copy is taken immediately before the hit; the listeners and flags above draw
        // nothing, whereas building a human might.
        Random next = predictor();
        Outcome expected = test.expect(next);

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
        // Both generators give the same next number only if the hit made the same draws as the
        // case. This also catches an extra or missing draw that left every value above correct.
        EXPECT_EQ(engine.random().nextU32(), next.nextU32()) << "the draws differ from the steps";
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
