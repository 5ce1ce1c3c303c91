// Breakable props: contacts above the minimum speed wear their health down by half the speed;
// at zero the prop falls loose and raises onDeath, once.
#include "BodyFixture.h"
#include "game/bodies/ObjectDamage.h"
#include "platform/physics/Collision.h"

namespace ragbox::test {
namespace {

// Feeds contacts of a known speed straight into a prop, or drops a ball on it, and checks health,
// the broken flag and the death count. The helper runs one frame before returning, because the
// start step finds the rigid body that breaking later sets loose. All props made in one test add
// to the same death counter.
class ObjectDamageTest : public BodyFixture {
protected:
    /// A kinematic prop (a shelf hanging on a wall) with ObjectDamage, started.
    ObjectDamage& prop(float health = 100) {
        GameObject& shelf = scene().createObject("Shelf");
        shelf.transform().setPosition(Vector3(0, 1, 0));
        shelf.addComponent<BoxCollider>()->setSize(Vector3(1, 0.1f, 0.4f));
        shelf.addComponent<Rigidbody>()->setIsKinematic(true);
        auto* damage = shelf.addComponent<ObjectDamage>();
        damage->health = health;
        damage->onDeath.addListener([this](const Arg&) { ++deaths; });
        frames(1);
        return *damage;
    }
    static Collision hit(float speed) {
        Collision contact;
        // The factors 0.6 and 0.8 form a unit direction, so the vector's length equals speed: 5
        // gives (3, 0, 4).
        contact.relativeVelocity = Vector3(speed * 0.6f, 0, speed * 0.8f);
        return contact;
    }

    int deaths = 0;
};

TEST_F(ObjectDamageTest, StartStepFindsTheRigidBodyOnItsObject) {
    ObjectDamage& shelf = prop();
    EXPECT_EQ(shelf.rigid.get(), shelf.gameObject().getComponent<Rigidbody>());
}

TEST_F(ObjectDamageTest, ContactsAboveTheMinimumRemoveHalfTheirSpeed) {
    // The minimum itself does no damage. A speed of 5.5 removes 2.75 and leaves 97.25; 50 removes
    // 25.
    struct Case {
        const char* name;
        float speed;
        bool switchedOff;
        float health;
    } cases[] = {{"exactly the minimum", 5, false, 100},
                 {"just above", 5.5f, false, 97.25f},
                 {"fast", 50, false, 75},
                 {"switched off", 50, true, 100}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        ObjectDamage& shelf = prop();
        shelf.damageOnCollision = !test.switchedOff;
        shelf.onContactBegan(hit(test.speed));
        EXPECT_NEAR(shelf.health, test.health, 1e-4);
        EXPECT_FALSE(shelf.broken);
        scene().destroy(shelf.gameObject());
    }
}

TEST_F(ObjectDamageTest, BreaksAtZeroHealthInOneFastContactOrSeveralSlowerOnes) {
    // From 100 health, 200 removes exactly all of it and 250 overshoots zero. Four contacts at 50
    // take 25 each, while one at 199 leaves 0.5 for a second to finish.
    struct Case {
        float speed;
        int contactsToBreak;
    } cases[] = {{200, 1}, {250, 1}, {50, 4}, {199, 2}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.speed);
        // The counter outlives each prop, so it is reset for the next case.
        deaths = 0;
        ObjectDamage& shelf = prop();
        for (int i = 1; i < test.contactsToBreak; ++i) shelf.onContactBegan(hit(test.speed));
        EXPECT_FALSE(shelf.broken);
        EXPECT_TRUE(shelf.rigid->isKinematic());
        shelf.onContactBegan(hit(test.speed));
        EXPECT_TRUE(shelf.broken);
        EXPECT_FALSE(shelf.rigid->isKinematic());
        EXPECT_EQ(deaths, 1);
        float health = shelf.health;
        shelf.onContactBegan(hit(test.speed));  // a broken prop takes nothing more
        EXPECT_FLOAT_EQ(shelf.health, health);
        EXPECT_EQ(deaths, 1);
        scene().destroy(shelf.gameObject());
    }
}

TEST_F(ObjectDamageTest, ABallDroppedOnAHangingShelfKnocksItLoose) {
    buildFloor();
    // With 3 health, a single contact at speed 6 is enough to break the shelf. Until then it is
    // kinematic and stays at height 1, so ending below 0.5 proves it was released.
    ObjectDamage& shelf = prop(3);
    GameObject& ball = scene().createObject("Ball");
    ball.transform().setPosition(Vector3(0, 4, 0));
    ball.addComponent<SphereCollider>()->setRadius(0.2f);
    ball.addComponent<Rigidbody>()->setMass(5);
    frames(90);
    EXPECT_TRUE(shelf.broken);
    EXPECT_EQ(deaths, 1);
    EXPECT_LT(shelf.transform().position().y, 0.5f);  // it fell to the floor
}

TEST_F(ObjectDamageTest, APropWithoutARigidBodyIsReportedWhenItBreaks) {
    GameObject& statue = scene().createObject("Statue");
    auto* damage = statue.addComponent<ObjectDamage>();
    frames(1);
    EXPECT_EQ(damage->rigid.get(), nullptr);
    // A speed of 300 removes 150, reaching the break in one contact. The absent body goes
    // unnoticed at the start step and matters only here.
    EXPECT_THROW(damage->onContactBegan(hit(300)), MissingReference);
}

}  // namespace
}  // namespace ragbox::test
