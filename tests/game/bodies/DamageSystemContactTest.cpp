// Hard contacts on body parts, and what follows them: coming off (the detach steps) and
// breaking (the break steps, with the gib burst). Contacts are built by hand here so that
// their speeds sit exactly on the thresholds; HumanSceneTest drops real bodies.
#include <functional>

#include "BodyFixture.h"
#include "platform/core/Random.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Collision.h"
#include "platform/render/MeshRenderer.h"

namespace ragbox::test {
namespace {

// A typical test here builds a started human, changes the part under test, hands it one contact
// through onContactBegan and reads the part and its Character straight afterwards. Frames are run
// afterwards only where an effect is deferred, such as the removal of an object or component. The
// three scene objects stand for the kinds of thing a part can touch: plain ground, something
// tagged Sharp, and something tagged NPC.
class DamageSystemContactTest : public BodyFixture {
protected:
    void SetUp() override {
        ground = &scene().createObject("Ground");
        spikes = &scene().createObject("Spikes");
        spikes->setTag("Sharp");
        otherBody = &scene().createObject("OtherBody");
        otherBody->setTag("NPC");
    }
    /// A started human with a busy voice (no voice clip draws) and Hurt set (no hurt routine).
    Human quietHuman() {
        // The frame comes first so that the start step records the untouched values. A test that
        // lowers part.health after this call therefore still has 100 as the start health, and half
        // health means 50.
        Human h = buildHuman();
        frames(1);
        h.voice->clip = clip("long line", 30);
        h.voice->play();
        h.c().Hurt = true;
        return h;
    }
    // The velocity points straight down and its length equals speed, so a number in a test table
    // can be compared directly with the speed thresholds.
    static Collision touch(GameObject& other, float speed) {
        Collision contact;
        contact.gameObject = other;
        contact.relativeVelocity = Vector3(0, -speed, 0);
        return contact;
    }
    // The listener holds a reference to the counter, so the counter has to outlive every raise of
    // the event.
    static void count(Event& event, int& raised) {
        event.addListener([&raised](const Arg&) { ++raised; });
    }
    /// A gib template in the template store (never live), named `name`.
    GameObject& gibTemplate(const std::string& name) {
        GameObject& gib = engine.templates().store().createObject(name);
        return gib;
    }
    // Counts live root objects only. Gib templates sit in the template store, so a match here is a
    // spawned copy, which carries its template's name.
    int countRoots(const std::string& name) {
        int n = 0;
        for (GameObject* root : scene().roots()) n += root->name() == name ? 1 : 0;
        return n;
    }
    // The frame lets the destruction take effect before the next case builds its own human in the
    // same scene.
    void removeHuman(Human& h) {
        scene().destroy(*h.root);
        frames(1);
    }

    GameObject* ground = nullptr;
    GameObject* spikes = nullptr;
    GameObject* otherBody = nullptr;
};

// The tables fill this by position, so the order of the members matters: the setup of the contact
// first, then the four values expected after it. The setup function runs on an already started
// human, which keeps the start step from undoing what it sets.
struct ContactCase {
    const char* name;
    std::function<void(Human&, DamageSystem&)> setup;
    bool onHead;
    float speed;
    bool fromOtherBody;
    // Expected afterwards:
    float partHealth, health, pain, bleedInterval;
};

TEST_F(DamageSystemContactTest, ContactDamageByKindOfPart) {
    auto none = [](Human&, DamageSystem&) {};
    // For an unarmoured attached limb at speed 8 the part loses half the speed (100 - 4 = 96), the
    // Character loses all of it (92), pain rises by 8 and the bleed interval drops by a sixth of
    // the speed. The head multiplies the Character's loss by 1.5 (12, so 88) and organs by 1.25
    // (10, so 90). Armor(5) gives a resistance of 1.5, which divides both health losses at speed 9
    // (4.5 / 1.5 = 3 and 9 / 1.5 = 6) but neither the pain nor the bleeding. A loose limb still
    // costs health, without pain or faster bleeding.
    const ContactCase cases[] = {
        {"another body part", none, false, 50, true, 100, 100, 0, 10},
        {"contacts switched off", [](Human&, DamageSystem& p) { p.damageOnCollision = false; },
         false, 50, false, 100, 100, 0, 10},
        {"a broken part", [](Human&, DamageSystem& p) { p.broken = true; }, false, 50, false, 100,
         100, 0, 10},
        {"exactly the minimum speed", none, false, 5, false, 100, 100, 0, 10},
        {"a limb", none, false, 8, false, 96, 92, 8, 10 - 8.0f / 6},
        {"the head", none, true, 8, false, 96, 88, 8, 10 - 8.0f / 6},
        {"organs", [](Human&, DamageSystem& p) { p.includesOrgans = true; }, false, 8, false, 96,
         90, 8, 10 - 8.0f / 6},
        {"a loose limb", [](Human&, DamageSystem& p) { p.disconnected = true; }, false, 8, false,
         96, 92, 0, 10},
        {"an armoured limb", [](Human&, DamageSystem& p) { p.Armor(5); }, false, 9, false, 97, 94,
         9, 10 - 9.0f / 6},
        {"a raised minimum", [](Human&, DamageSystem& p) { p.minMagnitude = 20; }, false, 19, false,
         100, 100, 0, 10},
    };
    for (const ContactCase& test : cases) {
        SCOPED_TRACE(test.name);
        Human h = quietHuman();
        DamageSystem& part = test.onHead ? *h.headPart : *h.pelvisPart;
        test.setup(h, part);
        part.onContactBegan(touch(test.fromOtherBody ? *otherBody : *ground, test.speed));
        EXPECT_NEAR(part.health, test.partHealth, 1e-4);
        EXPECT_NEAR(h.c().health, test.health, 1e-4);
        EXPECT_NEAR(h.c().pain, test.pain, 1e-4);
        EXPECT_NEAR(part.bleedInterval, test.bleedInterval, 1e-4);
        removeHuman(h);
    }
}

TEST_F(DamageSystemContactTest, AContactShowsThePartsHealthOnItsWounds) {
    Human h = buildHuman();
    GameObject& wound = scene().createObject("Wound", &h.pelvis->transform());
    auto* overlay = wound.addComponent<MeshRenderer>();
    h.pelvisPart->damageDecals = {overlay, nullptr};  // an empty slot is skipped
    // Set before the first frame, so the start step takes 80 as the start health. The contact at
    // 20 then removes 10, and the cutoff becomes the remaining share, 70 / 80 = 0.875.
    h.pelvisPart->health = 80;
    frames(1);
    h.pelvisPart->onContactBegan(touch(*ground, 20));
    EXPECT_FLOAT_EQ(overlay->material()->getFloat(Material::kCutoff), 70.0f / 80);
}

TEST_F(DamageSystemContactTest, AHeadContactStartsTheHurtRoutineWhenNotHurt) {
    Human h = quietHuman();
    h.c().Hurt = false;
    // A speed of 6 is just above the default minimum of 5, which itself does no damage. The flag
    // is already set when the call returns, with no frame in between.
    h.headPart->onContactBegan(touch(*ground, 6));
    EXPECT_TRUE(h.c().Hurt);
}

TEST_F(DamageSystemContactTest, AContactThatBringsADismemberablePartToHalfDetachesItAtOnce) {
    Human h = quietHuman();
    DamageSystem& part = *h.headPart;
    part.dismemberAble = true;
    // Half is measured against the start health of 100, not against this lowered value, so 49 is
    // enough to detach. The interval of 0.0001 checked below distinguishes this route from a plain
    // detach, which leaves 0.02.
    part.health = 55;
    part.onContactBegan(touch(*ground, 12));  // 55 - 6 = 49
    EXPECT_TRUE(part.disconnected);
    EXPECT_FLOAT_EQ(part.bleedInterval, 0.0001f);
    EXPECT_FALSE(part.broken);
}

TEST_F(DamageSystemContactTest, SharpObjectsCutOffAtTenOrMoreAndNeverBreakThePart) {
    // The expected interval tells which steps ran last. A sharp cut on a healthy part leaves 0.02,
    // reaching half health leaves 0.0001, and the break steps put 0.02 back. A blunt contact at 12
    // on a healthy part takes 6 health, stays above half, and merely shortens the interval by 12 /
    // 6 = 2, to 8.
    struct Case {
        const char* name;
        float health, speed;
        bool sharp;
        bool detached, broken;
        float bleedInterval;
    } cases[] = {
        {"sharp at 10", 100, 10, true, true, false, 0.02f},
        {"sharp just under 10", 100, 9.99f, true, false, false, 10 - 9.99f / 6},
        {"sharp at 12 on a part at zero health", 0, 12, true, true, false, 0.0001f},
        {"blunt at 12 on a part at zero health", 0, 12, false, true, true, 0.02f},
        {"blunt at 12 on a healthy part", 100, 12, false, false, false, 8},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Human h = quietHuman();
        DamageSystem& part = *h.pelvisPart;
        part.dismemberAble = true;
        part.destroyOnDeath = false;
        part.health = test.health;
        part.onContactBegan(touch(test.sharp ? *spikes : *ground, test.speed));
        EXPECT_EQ(part.disconnected, test.detached);
        EXPECT_EQ(part.broken, test.broken);
        EXPECT_NEAR(part.bleedInterval, test.bleedInterval, 1e-5);
        removeHuman(h);
    }
}

TEST_F(DamageSystemContactTest, DetachStepsFreeThePartFromItsJointAndParent) {
    Human h = quietHuman();
    DamageSystem& head = *h.headPart;
    head.dismemberAble = true;
    // The joint and the sound source are added after the start step has run, and the test never
    // assigns charJoint itself. The later check on charJoint thus shows that the part finds its
    // own joint.
    auto* joint = h.head->addComponent<CharacterJoint>();
    joint->connectedBody = h.pelvis->getComponent<Rigidbody>();
    auto* crack = h.head->addComponent<AudioSource>();
    crack->playOnAwake = false;
    head.AS = crack;
    head.BreakSound = clip("crack", 1);
    int deaths = 0, ragdolls = 0;
    count(head.onDeath, deaths);
    count(h.c().onRagdoll, ragdolls);
    frames(1);

    // The flags, the new parent, the sound and the events are all in place when the call returns.
    // The joint component is still there at that moment and is gone only after the next frame,
    // when charJoint reads as empty too.
    head.Dismember();
    EXPECT_TRUE(h.c().Dismembered);
    EXPECT_TRUE(h.c().ragdoll);
    EXPECT_TRUE(h.c().dead);
    EXPECT_TRUE(head.disconnected);
    EXPECT_EQ(head.charJoint.get(), joint);
    EXPECT_EQ(h.head->transform().parent(), nullptr);
    EXPECT_TRUE(crack->isPlaying());
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(ragdolls, 1);
    frames(1);
    EXPECT_EQ(h.head->getComponent<CharacterJoint>(), nullptr);
    EXPECT_FALSE(head.charJoint);

    // Again on a loose part: every step but the sound.
    crack->stop();
    head.bleedInterval = 3;
    head.Dismember();
    EXPECT_FALSE(crack->isPlaying());
    EXPECT_FLOAT_EQ(head.bleedInterval, 0.02f);
    EXPECT_EQ(deaths, 2);
    EXPECT_GE(ragdolls, 2);
}

TEST_F(DamageSystemContactTest, BreakStepsPlayTheSoundOnceAndOnlyOverSilence) {
    // Playd records whether the break sound was started. The source is playing in both cases,
    // either the crack or the clip that was already busy, so isPlaying alone could not tell them
    // apart.
    struct Case {
        bool sourceBusy;
        bool played;
    } cases[] = {{false, true}, {true, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.sourceBusy);
        Human h = quietHuman();
        DamageSystem& part = *h.pelvisPart;
        part.destroyOnDeath = false;
        auto* crack = h.pelvis->addComponent<AudioSource>();
        crack->playOnAwake = false;
        part.AS = crack;
        part.BreakSound = clip("crack", 1);
        if (test.sourceBusy) {
            crack->clip = clip("busy", 5);
            crack->play();
        }
        // The contact would take 3 more health from a part that has none. The result stays at 0
        // instead of going negative, and the part breaks.
        part.health = 0;
        part.onContactBegan(touch(*ground, 6));
        EXPECT_TRUE(part.broken);
        EXPECT_FLOAT_EQ(part.health, 0);
        EXPECT_FLOAT_EQ(part.bleedInterval, 0.02f);
        EXPECT_EQ(part.Playd, test.played);
        EXPECT_EQ(crack->isPlaying(), true);
        removeHuman(h);
    }
}

TEST_F(DamageSystemContactTest, BreakingTheHeadKillsAndABrokenPartTakesNoMoreContacts) {
    Human h = quietHuman();
    DamageSystem& head = *h.headPart;
    head.destroyOnDeath = false;
    // The contact takes 3 from the part, which drops it to zero and breaks it. The Character loses
    // only 6 * 1.5 = 9 of its 100 health, so its death comes from the broken head and not from
    // running out of health.
    head.health = 1;
    head.onContactBegan(touch(*ground, 6));
    EXPECT_TRUE(head.broken);
    EXPECT_TRUE(h.c().dead);
    float health = h.c().health;
    head.onContactBegan(touch(*ground, 60));
    EXPECT_FLOAT_EQ(h.c().health, health);
}

TEST_F(DamageSystemContactTest, BreakFlagsDecideBetweenShrinkingAndVanishing) {
    // Each flag raises onDeath once on its own account, so a part with both set raises it twice
    // and a part with neither stays silent even though it breaks.
    struct Case {
        bool resize, destroyObject;
        int deaths;
    } cases[] = {{false, true, 1}, {true, false, 1}, {true, true, 2}, {false, false, 0}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message()
                     << "resize " << test.resize << ", destroy " << test.destroyObject);
        Human h = quietHuman();
        DamageSystem& part = *h.pelvisPart;
        part.resizeOnDeath = test.resize;
        part.destroyOnDeath = test.destroyObject;
        part.health = 0;
        int deaths = 0;
        count(part.onDeath, deaths);
        // The reference is taken while the object exists, because h.pelvis is a plain pointer and
        // cannot report that its object has been destroyed.
        Ref<GameObject> pelvis = *h.pelvis;
        part.onContactBegan(touch(*ground, 6));
        EXPECT_EQ(deaths, test.deaths);
        frames(1);
        EXPECT_EQ(pelvis.isNull(), test.destroyObject);
        // The Character needs a further frame after the pelvis has gone before its death is
        // checked.
        frames(1);
        EXPECT_EQ(h.c().dead, test.destroyObject);  // the head, its child, went with it
        removeHuman(h);
    }
}

TEST_F(DamageSystemContactTest, ShrinkingDisablesTheColliderAndRemovesTheBodyASecondLater) {
    Human h = quietHuman();
    DamageSystem& part = *h.pelvisPart;
    part.resizeOnDeath = true;
    part.destroyOnDeath = false;
    part.health = 0;
    // Held as a Ref so that the removal can be observed; the collider is disabled at once but the
    // body outlives it by about a second.
    Ref<Rigidbody> body = h.pelvis->getComponent<Rigidbody>();
    Collider* collider = h.pelvis->getComponent<Collider>();
    part.onContactBegan(touch(*ground, 6));
    EXPECT_EQ(h.pelvis->transform().localScale(), Vector3(0));
    EXPECT_FALSE(collider->enabled());
    // At 60 frames a second the two waits end at 0.9 s and 1.1 s, which brackets the one-second
    // delay without depending on the exact frame. The part component itself must survive the
    // removal of the body.
    frames(54);  // 0.9 s
    EXPECT_FALSE(body.isNull());
    frames(12);
    EXPECT_TRUE(body.isNull());
    EXPECT_NE(h.pelvis->getComponent<DamageSystem>(), nullptr);
}

// The gib burst spawns the first templates of explodeGib: none for 0 or 1 template, always
// exactly the first for 2, and between 1 and n - 1 for n, with a fresh draw at every test.
TEST_F(DamageSystemContactTest, GibBurstCountFor0To5Templates) {
    // The integer range excludes its upper bound, so for 3 templates the limit 3 - draw is 1 or 2.
    // The first test of the loop always passes, the second passes only on a draw of 1, and the
    // third never does. For 2 the draw can only be 1, which makes the count fixed.
    struct Case {
        int templates;
        int least, most;
    } cases[] = {{0, 0, 0}, {1, 0, 0}, {2, 1, 1}, {3, 1, 2}, {5, 1, 4}};
    std::vector<GameObject*> gibs;
    for (int i = 0; i < 5; ++i) gibs.push_back(&gibTemplate("Gib" + std::to_string(i)));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.templates);
        // The count is random for 3 and 5 templates, so each case is repeated with the generator
        // wherever the previous attempt left it.
        for (int attempt = 0; attempt < 4; ++attempt) {
            Human h = quietHuman();
            DamageSystem& part = *h.pelvisPart;
            part.resizeOnDeath = true;
            part.destroyOnDeath = false;
            part.health = 0;
            for (int i = 0; i < test.templates; ++i) part.explodeGib.push_back(gibs[size_t(i)]);
            Vector3 at = h.pelvis->transform().position();
            // The game's draws, in order: the blood template, then the burst's tests and offsets.
            Random next = predictor();
            // The value is thrown away, but the draw has to be made to keep the copy in step with
            // the game's generator.
            next.range(0, 0);
            int predicted = 0;
            // The limit is drawn again at every test, including the one that ends the loop.
            // Drawing it once beforehand would give different counts and shift the offsets that
            // follow.
            while (predicted < test.templates - next.range(1, test.templates)) {
                next.range(-1, 1);
                next.range(-1, 1);
                ++predicted;
            }
            part.onContactBegan(touch(*ground, 6));
            int spawned = 0;
            for (int i = 0; i < 5; ++i) {
                int copies = countRoots("Gib" + std::to_string(i));
                EXPECT_EQ(copies, i < predicted ? 1 : 0) << "template " << i;
                spawned += copies;
            }
            EXPECT_EQ(spawned, predicted);
            EXPECT_GE(spawned, test.least);
            EXPECT_LE(spawned, test.most);
            for (GameObject* root : scene().roots()) {
                if (root->name().rfind("Gib", 0) != 0) continue;
                Vector3 offset = root->transform().position() - at;
                // Both bounds are integers and the upper one is excluded, so an offset is -1 or 0
                // and never 1. Height gets no draw and stays that of the part.
                EXPECT_TRUE(offset.x == -1 || offset.x == 0) << offset.x;
                EXPECT_TRUE(offset.z == -1 || offset.z == 0) << offset.z;
                EXPECT_NEAR(offset.y, 0, 1e-5);
                EXPECT_EQ(root->transform().rotation(), kIdentityRotation);
                // Spawned gibs are roots of their own and do not go with the human, so they would
                // be counted again in the next attempt.
                scene().destroy(*root);
            }
            removeHuman(h);
        }
    }
}

}  // namespace
}  // namespace ragbox::test
