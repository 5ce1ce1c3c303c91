// The blob shadow lies on the ground under the object, facing into it, sized by height, and
// hides when there is no ground within reach.
#include "RenderingFixture.h"
#include "game/library/rendering/SpotShadow.h"
#include "platform/math/Rotation.h"

namespace ragbox::test {
namespace {

class SpotShadowTest : public RenderingFixture {
protected:
    SpotShadowTest() {
        ground();
        blobTemplate = &object("BlobTemplate", Vector3(50, 50, 50));
        blobTemplate->addComponent<MeshRenderer>()->mesh = MeshPrimitives::quad();
    }
    /// A ball with a collider of its own (which the ray must not count) and a shadow.
    SpotShadow& caster(const Vector3& position, float maxSize = 2, float maxDistance = 10) {
        GameObject& ball = object("Ball", position);
        ball.addComponent<SphereCollider>()->setRadius(0.25f);
        auto* shadow = ball.addComponent<SpotShadow>();
        shadow->spotShadow = Ref<GameObject>(blobTemplate);
        shadow->maxSize = maxSize;
        shadow->maxDistance = maxDistance;
        return *shadow;
    }
    GameObject* blobTemplate = nullptr;
};

struct HeightCase {
    float height;
    bool shown;
    float scale;
};

class SpotShadowHeightTest : public SpotShadowTest,
                             public ::testing::WithParamInterface<HeightCase> {};

TEST_P(SpotShadowHeightTest, ShrinksLinearlyWithHeightAndHidesBeyondReach) {
    const HeightCase c = GetParam();
    SpotShadow& shadow = caster(Vector3(1, c.height, -2));
    frames();
    GameObject* blob = shadow.spotShadowInstance.get();
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(blob->activeSelf(), c.shown);
    if (!c.shown) return;
    expectNear(blob->transform().localScale(), Vector3(c.scale), 1e-3f);
    expectNear(blob->transform().position(), Vector3(1, 0.05f, -2), 1e-3f);
    expectNear(blob->transform().forward(), Vector3(0, -1, 0), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Heights, SpotShadowHeightTest,
                         ::testing::Values(HeightCase{0.02f, true, 1.996f},  // touching: maxSize
                                           HeightCase{5, true, 1},           // half of maxDistance
                                           HeightCase{7.5f, true, 0.5f},
                                           HeightCase{10.5f, false, 0},  // nothing within reach
                                           HeightCase{-3, false, 0}));   // below the ground

TEST_F(SpotShadowTest, LiesOnASlopeAlongItsNormalAndReappearsWhenGroundComesBack) {
    GameObject& ramp = object("Ramp", Vector3(10, 0, 0));
    ramp.transform().setRotation(rotation::fromEuler({0, 0, 30}));
    ramp.addComponent<BoxCollider>()->setSize(Vector3(4, 0.2f, 4));
    SpotShadow& shadow = caster(Vector3(10, 3, 0));
    shadow.offset = 0.5f;
    frames();
    GameObject& blob = *shadow.spotShadowInstance.get();
    const Vector3 normal = ramp.transform().up();
    expectNear(blob.transform().forward(), -normal, 1e-3f);
    // The surface point under the ball, plus the offset along the normal.
    const Vector3 surface = blob.transform().position() - normal * 0.5f;
    EXPECT_NEAR(surface.x, 10, 1e-3f);
    EXPECT_NEAR(glm::dot(surface - ramp.transform().position(), normal), 0.1f, 1e-3f);

    shadow.transform().setPosition(Vector3(30, 3, 0));  // past the edge of the ground
    frames();
    EXPECT_FALSE(blob.activeSelf());
    shadow.transform().setPosition(Vector3(0, 3, 0));
    frames();
    EXPECT_TRUE(blob.activeSelf());
    EXPECT_EQ(shadow.spotShadowInstance.get(), &blob) << "one blob, reused";
}

TEST_F(SpotShadowTest, MakesOneCopyLaidFlatAndANewOneIfItIsDestroyed) {
    SpotShadow& shadow = caster(Vector3(0, 2, 0));
    frames(5);
    EXPECT_EQ(scene().findObjectsOfType<MeshRenderer>().size(), 2u) << "the template and one copy";
    GameObject* first = shadow.spotShadowInstance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(rotation::angle(first->transform().rotation(), rotation::lookRotation(-axis::up)),
                0, 0.1f);
    scene().destroy(*first);
    frames(2);  // the destroy lands at the end of the first frame, the copy in the second
    ASSERT_NE(shadow.spotShadowInstance.get(), nullptr);
    EXPECT_NE(shadow.spotShadowInstance.get(), first);
    EXPECT_EQ(blobTemplate->transform().position(), Vector3(50, 50, 50))
        << "the template is left alone";
}

TEST_F(SpotShadowTest, WithoutATemplateTheTickStopsWithTheMissingReferenceLogged) {
    SpotShadow& shadow = caster(Vector3(0, 2, 0));
    shadow.spotShadow = nullptr;
    frames(2);
    EXPECT_EQ(shadow.spotShadowInstance.get(), nullptr);
    EXPECT_TRUE(log().containsFragment("missing reference 'spotShadow'"));
}

}  // namespace
}  // namespace ragbox::test
