// UI placed over a world object through the main camera, and a gauge filled by speed.
#include <cmath>

#include "RenderingFixture.h"
#include "game/library/rendering/PositionHUDBasedOnObject.h"
#include "game/library/rendering/UIFillBasedOnVelocity.h"
#include "platform/math/Rotation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace ragbox::test {
namespace {

// Builds a few objects, sets the component's fields, runs frames and reads back the position or
// fill that was written. label() supplies the canvas, the tag and the follower, while the camera
// is left to the test because having none is one of the cases. The gauge test lays out its own car
// and gauge and takes the velocity from a table.
class HudTest : public RenderingFixture {
protected:
    /// A label under a canvas, anchored at the bottom left, following `target`.
    PositionHUDBasedOnObject& label(GameObject& target) {
        GameObject& canvas = object("Canvas");
        canvas.addComponent<Canvas>();
        GameObject& tag = object("NameTag");
        tag.transform().setParent(&canvas.transform());
        UiRect* rect = tag.addComponent<UiRect>();
        rect->anchorMin = rect->anchorMax = Vector2(0, 0);
        rect->sizeDelta = Vector2(80, 20);
        auto* follow = tag.addComponent<PositionHUDBasedOnObject>();
        follow->target = Ref<Transform>(&target.transform());
        return *follow;
    }
};

TEST_F(HudTest, TheLabelSitsOnTheTargetsScreenPointWithDepthAsZ) {
    mainCamera();
    GameObject& target = object("Target", Vector3(0, 0, 10));
    PositionHUDBasedOnObject& follow = label(target);
    frames();
    // A target straight ahead lands in the middle of a 1280 by 720 screen, and z is the distance
    // ahead in world units, not a 0 to 1 depth.
    expectNear(follow.transform().position(), Vector3(640, 360, 10), 1e-2f);
    UiRect& rect = *follow.gameObject().getComponent<UiRect>();
    EXPECT_NEAR(rect.screenPosition().x, 640, 1e-2f);
    EXPECT_NEAR(rect.screenPosition().y, 360, 1e-2f);

    // At the right edge of a 60 degree view on a 16:9 screen, 20 units away.
    const float edge = std::tan(glm::radians(30.0f)) * 20 * 16 / 9;
    // Half the view height is tan 30° × 20, about 11.55, and 16/9 of that is 20.53, half the
    // width, hence x = 1280. The z of 20 is depth along the view axis; the straight distance would
    // be about 28.7.
    target.transform().setPosition(Vector3(edge, 0, 20));
    frames();
    expectNear(follow.transform().position(), Vector3(1280, 360, 20), 0.05f);
    EXPECT_NEAR(rect.screenPosition().x, 1280, 0.05f);
}

TEST_F(HudTest, WithoutAMainCameraTheLabelStaysAndWithoutATargetTheFaultIsLogged) {
    GameObject& target = object("Target", Vector3(0, 0, 10));
    PositionHUDBasedOnObject& follow = label(target);
    follow.transform().setPosition(Vector3(5, 5, 0));
    frames();
    EXPECT_EQ(follow.transform().position(), Vector3(5, 5, 0));
    mainCamera();
    // Cleared before the next frame runs: with camera and target both in place, a single frame
    // would move the label to (640, 360, 10).
    follow.target = nullptr;
    frames();
    EXPECT_EQ(follow.transform().position(), Vector3(5, 5, 0));
    EXPECT_TRUE(log().containsFragment("missing reference 'target'"));
}

struct GaugeCase {
    const char* what;
    Vector3 velocity;
    bool disallowBackwards;
    float fill;
};

class SpeedGaugeTest : public RenderingFixture, public ::testing::WithParamInterface<GaugeCase> {};

TEST_P(SpeedGaugeTest, FillsBySpeedOverTheTopSpeedClampedToFull) {
    const GaugeCase c = GetParam();
    GameObject& car = object("Car", Vector3(0, 5, 0));
    car.transform().setRotation(rotation::fromEuler({0, 90, 0}));  // forward is +x
    car.addComponent<SphereCollider>();
    Rigidbody* body = car.addComponent<Rigidbody>();
    // Gravity would add downward speed during the step, and the cases at rest would no longer read
    // 0.
    body->setUseGravity(false);
    body->setVelocity(c.velocity);
    GameObject& gauge = object("Gauge");
    Image* image = gauge.addComponent<Image>();
    auto* meter = gauge.addComponent<UIFillBasedOnVelocity>();
    meter->objectToMeasure = Ref<Rigidbody>(body);
    meter->maxVelocity = 10;
    meter->disallowBackwards = c.disallowBackwards;
    frames();
    // The test never assigns meter->image, so the component has to find the Image on its own
    // object.
    EXPECT_EQ(meter->image.get(), image);
    EXPECT_NEAR(image->fillAmount(), c.fill, 1e-4f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, SpeedGaugeTest,
    ::testing::Values(GaugeCase{"at rest", {0, 0, 0}, false, 0},
                      GaugeCase{"at rest, forward only", {0, 0, 0}, true, 0},
                      GaugeCase{"a quarter speed sideways", {0, 0, 2.5f}, false, 0.25f},
                      GaugeCase{"sideways is not forward", {0, 0, 2.5f}, true, 0},
                      GaugeCase{"twice the top speed", {20, 0, 0}, false, 1},
                      GaugeCase{"forward at 3, 4", {3, 4, 0}, true, 0.5f},
                      GaugeCase{"reversing shows speed", {-6, 0, 0}, false, 0.6f},
                      GaugeCase{"reversing, forward only", {-6, 0, 0}, true, 0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace ragbox::test
