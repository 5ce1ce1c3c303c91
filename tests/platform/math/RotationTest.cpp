/*
 * Checks the rotation, vector, scalar and curve helpers against values worked out by hand.
 * Rotations are compared by what they do to an axis or by the angle between two quaternions,
 * because one rotation can be written as several sets of Euler angles. The tests share no state,
 * only a tolerance helper.
 */
#include <gtest/gtest.h>

#include "platform/math/Curve.h"
#include "platform/math/Rotation.h"
#include "platform/math/VectorMath.h"

namespace ragbox {
namespace {

void expectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(MathRotation, AxesFollowTheLeftHandedConvention) {
    // Positive yaw turns forward towards right; positive pitch turns it down.
    expectNear(rotation::fromEuler({0, 90, 0}) * axis::forward, axis::right);
    expectNear(rotation::fromEuler({90, 0, 0}) * axis::forward, -axis::up);
    expectNear(rotation::fromEuler({0, 0, 90}) * axis::right, axis::up);
}

TEST(MathRotation, EulerAnglesApplyZThenXThenY) {
    Quaternion combined = rotation::fromEuler({30, 40, 50});
    // The rightmost factor acts first: 50 about forward, then 30 about right, then 40 about up.
    Quaternion stepwise = rotation::angleAxis(40, axis::up) * rotation::angleAxis(30, axis::right) *
                          rotation::angleAxis(50, axis::forward);
    EXPECT_NEAR(rotation::angle(combined, stepwise), 0.0f, 1e-3f);
}

TEST(MathRotation, EulerRoundTripsIntoZeroTo360) {
    const Vector3 cases[] = {{10, 20, 30}, {350, 5, 0}, {0, 270, 0}, {80, 190, 359}, {0, 0, 0}};
    for (const Vector3& euler : cases) {
        Vector3 back = rotation::toEuler(rotation::fromEuler(euler));
        // The angles may come back as another triple for the same turn, so the rotations are
        // compared, not the numbers.
        EXPECT_NEAR(rotation::angle(rotation::fromEuler(back), rotation::fromEuler(euler)), 0,
                    1e-2f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
    expectNear(rotation::toEuler(rotation::fromEuler({-30, 0, 0})), {330, 0, 0}, 1e-3f);
    // Straight down is a gimbal lock; the result must still describe the same rotation.
    Vector3 locked = rotation::toEuler(rotation::fromEuler({90, 30, 20}));
    // At pitch 90, yaw and roll turn about the same line, so 30 and 20 need not come back; the
    // tolerance is looser here as well.
    EXPECT_NEAR(rotation::angle(rotation::fromEuler(locked), rotation::fromEuler({90, 30, 20})), 0,
                0.05f);
}

TEST(MathRotation, LookRotationPointsForwardAndKeepsUp) {
    Quaternion q = rotation::lookRotation({1, 0, 1});
    expectNear(q * axis::forward, glm::normalize(Vector3(1, 0, 1)));
    expectNear(q * axis::up, axis::up);
    // Degenerate inputs stay finite.
    expectNear(rotation::lookRotation(axis::up) * axis::forward, axis::up);
    // A zero vector has no direction, and the result must fall back to plain forward.
    expectNear(rotation::lookRotation({0, 0, 0}) * axis::forward, axis::forward);
}

TEST(MathRotation, RotateTowardsStepsAndStops) {
    Quaternion from = kIdentityRotation, to = rotation::fromEuler({0, 90, 0});
    EXPECT_NEAR(rotation::angle(rotation::rotateTowards(from, to, 30), from), 30, 1e-2f);
    // 500 is more than the 90 degrees between the two, so it must land on the target and not
    // overshoot.
    EXPECT_NEAR(rotation::angle(rotation::rotateTowards(from, to, 500), to), 0, 1e-2f);
}

TEST(MathVector, GuardsForZeroLengthAndClamping) {
    expectNear(vec::normalized({0, 0, 0}), {0, 0, 0});
    // The length is 5, so a limit of 1 gives 3/5 and 4/5.
    expectNear(vec::clampMagnitude({3, 4, 0}, 1), {0.6f, 0.8f, 0});
    expectNear(vec::moveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
    expectNear(vec::moveTowards({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0});
    EXPECT_NEAR(vec::signedAngle(axis::forward, axis::right, axis::up), 90, 1e-3f);
    // The short way crosses the wrap: +20, not -340.
    EXPECT_NEAR(scalar::deltaAngle(350, 10), 20, 1e-4f);
    EXPECT_NEAR(scalar::pingPong(3, 2), 1, 1e-5f);
}

TEST(MathCurve, EvaluatesHermiteSegmentsAndHoldsItsEnds) {
    Curve line = Curve::linear(0, 0, 2, 4);
    EXPECT_NEAR(line.evaluate(1), 2, 1e-5f);
    EXPECT_NEAR(line.evaluate(-1), 0, 1e-5f);
    // Past the last key the end value holds; extending the slope of 2 would give 6.
    EXPECT_NEAR(line.evaluate(3), 4, 1e-5f);
    Curve ease = Curve::easeInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_LT(ease.evaluate(0.1f), 0.1f) << "flat tangents start slowly";
    EXPECT_EQ(Curve().evaluate(1), 0.0f);
}

}  // namespace
}  // namespace ragbox
