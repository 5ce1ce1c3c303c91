/*
 * Checks how transforms turn local position, rotation and scale into world values through their
 * parents, and how objects and components are found in that tree. The earlier tests use small
 * cases worked out by hand and compare with a tolerance where rotation brings rounding. The last
 * one makes random edits to a forest and compares the cached world values with a fresh derivation
 * that walks up the parents. That comparison is exact to the bit, so the helpers must do the same
 * arithmetic in the same order as the cached code.
 */
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <random>

#include "CoreFixture.h"
#include "platform/math/Rotation.h"

namespace ragbox::test {
namespace {

using TransformTest = CoreTest;

void expectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(TransformTest, WorldPoseComposesThroughTheParentChain) {
    GameObject& parent = make("P");
    GameObject& child = scene().createObject("C", &parent.transform());
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    parent.transform().setLocalScale({2, 2, 2});
    child.transform().setLocalPosition({0, 0, 1});
    // The local point (0, 0, 1) is scaled to (0, 0, 2), turned 90 degrees about Y to (2, 0, 0),
    // then moved by 10 to (12, 0, 0).
    expectNear(child.transform().position(), {12, 0, 0});
    expectNear(child.transform().forward(), axis::right);
    child.transform().setPosition({10, 5, 0});
    // Setting a world position runs the chain backwards: (10, 5, 0) less the parent's position is
    // (0, 5, 0), the turn about Y leaves it alone, and dividing by scale 2 gives 2.5.
    expectNear(child.transform().localPosition(), {0, 2.5f, 0});
    expectNear(parent.transform().inverseTransformPoint(child.transform().position()),
               {0, 2.5f, 0});
}

TEST_F(TransformTest, SetParentKeepsOrDropsTheWorldPose) {
    GameObject& parent = make("P");
    parent.transform().setPosition({5, 0, 0});
    parent.transform().setEulerAngles({0, 45, 0});
    GameObject& a = make("A");
    a.transform().setPosition({1, 2, 3});
    // With true the local values are rewritten so that the object stays where it is in the world;
    // with false, as for B below, the local values stay and the world pose changes.
    a.transform().setParent(&parent.transform(), true);
    expectNear(a.transform().position(), {1, 2, 3});
    GameObject& b = make("B");
    b.transform().setLocalPosition({1, 0, 0});
    b.transform().setParent(&parent.transform(), false);
    expectNear(b.transform().localPosition(), {1, 0, 0});
    EXPECT_EQ(parent.transform().childCount(), 2);
    EXPECT_EQ(parent.transform().child(1), &b.transform());
    parent.transform().detachChildren();
    EXPECT_EQ(parent.transform().childCount(), 0);
    expectNear(a.transform().position(), {1, 2, 3});
}

TEST_F(TransformTest, RefusesCyclesAndNonFiniteValues) {
    GameObject& parent = make("P");
    GameObject& child = scene().createObject("C", &parent.transform());
    // Accepting this would close a loop, and any walk up the parents would never end.
    parent.transform().setParent(&child.transform());
    EXPECT_EQ(parent.transform().parent(), nullptr);
    child.transform().setPosition({1, 1, 1});
    child.transform().setPosition({std::nanf(""), 0, 0});
    expectNear(child.transform().position(), {1, 1, 1});
    // One error for the refused cycle and one for the NaN position; the valid write between them
    // logs nothing.
    EXPECT_EQ(engine.log().errorCount(), 2);
}

TEST_F(TransformTest, LookAtRotateAndFindByPath) {
    GameObject& o = make("O");
    o.transform().lookAt({0, 0, -5});
    expectNear(o.transform().forward(), {0, 0, -1});
    o.transform().setRotation(kIdentityRotation);
    o.transform().rotate({0, 90, 0});
    expectNear(o.transform().forward(), axis::right);
    o.transform().rotateAround({0, 0, 0}, axis::up, 90);
    GameObject& arm = scene().createObject("Arm", &o.transform());
    GameObject& hand = scene().createObject("Hand", &arm.transform());
    // A transform's find takes a path below itself, while the scene's find starts at the name of
    // the root object.
    EXPECT_EQ(o.transform().find("Arm/Hand"), &hand.transform());
    EXPECT_EQ(o.transform().find("Arm/Foot"), nullptr);
    EXPECT_EQ(scene().find("O/Arm/Hand"), &hand);
    EXPECT_EQ(hand.path(), "O/Arm/Hand");
}

TEST_F(TransformTest, VersionChangesOnEveryWrite) {
    GameObject& o = make("O");
    uint32_t v = o.transform().version();
    o.transform().setLocalPosition({1, 0, 0});
    EXPECT_NE(o.transform().version(), v);
}

TEST_F(TransformTest, GetComponentInChildrenSkipsInactiveUnlessAsked) {
    GameObject& root = make("Root");
    GameObject& hidden = scene().createObject("Hidden", &root.transform());
    auto* probe = hidden.addComponent<Probe>();
    hidden.setActive(false);
    EXPECT_EQ(root.getComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root.getComponentInChildren<Probe>(true), probe);
    // The search upwards starts at the object itself and, unlike the default search in children,
    // finds a component on an inactive object.
    EXPECT_EQ(hidden.getComponentInParent<Probe>(), probe);
    EXPECT_EQ(root.getComponent("TestProbe"), nullptr);
    EXPECT_EQ(hidden.getComponent("Behaviour"), probe)
        << "a base type name finds derived components";
}

// The uncached derivation of world values: what the cache must reproduce bit for bit.
Matrix4 recomputedMatrix(const Transform& t) {
    // Scale applies first, then rotation, then translation, since glm multiplies column vectors
    // from the right.
    Matrix4 local = glm::translate(Matrix4(1), t.localPosition()) *
                    glm::mat4_cast(t.localRotation()) * glm::scale(Matrix4(1), t.localScale());
    return t.parent() ? recomputedMatrix(*t.parent()) * local : local;
}

// Rotations are multiplied as quaternions rather than taken out of the matrix, where scale is
// mixed in.
Quaternion recomputedRotation(const Transform& t) {
    return t.parent() ? recomputedRotation(*t.parent()) * t.localRotation() : t.localRotation();
}

template <class T>
bool sameBits(const T& a, const T& b) {
    // Stricter than ==, as 0 and -0 differ here. It suits only plain types without padding, whose
    // bytes are all value.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

void expectSameAsRecomputed(const Transform& t) {
    SCOPED_TRACE(t.gameObject().path());
    Matrix4 matrix = recomputedMatrix(t);
    EXPECT_TRUE(sameBits(t.localToWorldMatrix(), matrix));
    EXPECT_TRUE(sameBits(t.worldToLocalMatrix(), glm::inverse(matrix)));
    EXPECT_TRUE(sameBits(t.rotation(), recomputedRotation(t)));
    // A child's position is its local point put through the parent's matrix; w = 1 lets the
    // parent's translation count. A root's is its local position unchanged.
    Vector3 position = t.parent()
                           ? Vector3(recomputedMatrix(*t.parent()) * Vector4(t.localPosition(), 1))
                           : t.localPosition();
    EXPECT_TRUE(sameBits(t.position(), position));
}

// Random edits of a small forest, reading a random few transforms after each (so some caches
// are fresh and some stale when the next edit comes) and every one now and then.
TEST_F(TransformTest, CachedWorldValuesEqualTheUncachedDerivationAfterAnyEdit) {
    std::vector<Transform*> all;
    for (int i = 0; i < 12; ++i) {
        // Every fourth object is a root and the others hang from the one before, giving three
        // chains of four: T0 to T3, T4 to T7 and T8 to T11.
        Transform* parent = i % 4 == 0 ? nullptr : all.back();
        all.push_back(&scene().createObject("T" + std::to_string(i), parent).transform());
    }
    // The fixed seed lets the same build repeat a failing sequence.
    std::mt19937 random(7);
    auto any = [&] { return all[random() % all.size()]; };
    auto value = [&] { return std::uniform_real_distribution<float>(-3, 3)(random); };
    auto vector = [&] { return Vector3(value(), value(), value()); };
    auto turn = [&] { return rotation::fromEuler(vector() * 60.0f); };
    for (int edit = 0; edit < 400; ++edit) {
        Transform& t = *any();
        switch (random() % 8) {
            case 0:
                t.setLocalPosition(vector());
                break;
            case 1:
                t.setLocalRotation(turn());
                break;
            case 2:
                // Each axis ends up at 0.2 or more, so no scale is zero and the matrix can be
                // inverted.
                t.setLocalScale(glm::abs(vector()) + Vector3(0.2f));
                break;
            case 3:
                t.setPosition(vector());
                break;
            case 4:
                t.setRotation(turn());
                break;
            case 5:
                // The pick may be t itself or one of its descendants. Such a move has to be
                // refused, or the recursive helpers would not return.
                t.setParent(any(), random() % 2 == 0);
                break;
            case 6:
                t.setParent(nullptr);
                break;
            default: {
                // Copied beside itself: a copy into its own subtree would never end.
                GameObject& copy = scene().instantiate(t.gameObject(), t.parent());
                // Only the root of the copy joins the list, so children copied with it are not
                // picked for edits or compared directly.
                all.push_back(&copy.transform());
            }
        }
        for (int read = 0; read < 3; ++read) (void)any()->position();
        // Comparing reads every listed transform and so freshens its cache; doing that after each
        // edit would leave no stale values to carry into the next.
        if (edit % 10 == 0) {
            for (Transform* each : all) expectSameAsRecomputed(*each);
        }
    }
    // The last check inside the loop is at edit 390, so this one covers edits 391 to 399.
    for (Transform* each : all) expectSameAsRecomputed(*each);
}

}  // namespace
}  // namespace ragbox::test
