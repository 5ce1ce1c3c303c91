// The wandering robot: its noise row drawn at start, a turn rate that wanders smoothly within
// its bound, and bouncing off what it bumps into.
#include <cmath>

#include "MovementFixture.h"
#include "game/library/movement/AIRobot.h"
#include "platform/math/Rotation.h"
#include "platform/math/VectorMath.h"

namespace ragbox::test {
namespace {

using LibraryMovementAIRobot = MovementFixture;

TEST_F(LibraryMovementAIRobot, DrawsItsNoiseRowAtStartSoRobotsWanderApart) {
    auto& first = behaviourAt<AIRobot>("First", Vector3(0));
    auto& second = behaviourAt<AIRobot>("Second", Vector3(0, 0, 50));
    // The value lies far outside the range of -1000 to 1000 checked below, so a robot that kept it
    // would fail.
    first.perlinOffset = 12345;  // a scene value is replaced at start
    steps();
    for (AIRobot* robot : {&first, &second}) {
        EXPECT_GE(robot->perlinOffset, -1000);
        EXPECT_LE(robot->perlinOffset, 1000);
    }
    EXPECT_NE(first.perlinOffset, second.perlinOffset);
    // One frame can turn a robot by very little, so two seconds let the difference between the
    // rows add up to more than a degree.
    steps(100);
    EXPECT_GT(rotation::angle(first.transform().rotation(), second.transform().rotation()), 1)
        << "different rows turn differently";
}

TEST_F(LibraryMovementAIRobot, DrivesAtItsSpeedWhileTheTurnRateWandersWithinItsBound) {
    auto& robot = behaviourAt<AIRobot>("Robot", Vector3(0));
    float leftmost = 0, rightmost = 0;
    for (int i = 0; i < 500; ++i) {
        // Position and heading are both taken before the frame, because the robot moves along the
        // heading it had when the frame began: 5 * 0.02 = 0.1 units. Comparing with the heading
        // after the turn would mix in that frame's rotation.
        Vector3 before = robot.transform().position();
        Vector3 heading = robot.transform().forward();
        steps();
        expectNear(robot.transform().position() - before, heading * 5.0f * kStep, 1e-4f);
        // The signed angle keeps left and right turns apart. The bound of 60 degrees a second
        // allows 1.2 degrees in a frame.
        float turn = vec::signedAngle(heading, robot.transform().forward(), axis::up);
        ASSERT_LE(std::fabs(turn), 60 * kStep + 1e-3f) << "frame " << i;
        leftmost = std::min(leftmost, turn);
        rightmost = std::max(rightmost, turn);
    }
    EXPECT_NEAR(robot.t, 500 * kStep, 1e-3f);
    // The spread between the extreme turns has to exceed a fifth of the 1.2 degree bound, 0.24
    // degrees. A constant turn rate would give about 0.
    EXPECT_GT(rightmost - leftmost, 0.2f * 60 * kStep) << "the turn rate wanders, it is not fixed";
}

// One drive into a wall. Yaws are in degrees about the up axis, where 0 faces +z and 90 faces +x.
struct BounceCase {
    const char* name;
    float yaw;       // heading before the contact
    Vector3 wallAt;  // centre of a static box
    Vector3 wallSize;
    float yawAfter;
    // Found by the test library through argument lookup, so a failing case is reported by its name
    // instead of its raw bytes.
    friend void PrintTo(const BounceCase& c, std::ostream* out) { *out << c.name; }
};

// Takes MovementWorld directly: TestWithParam is already a Test, and MovementFixture would bring
// in a second one.
class LibraryMovementAIRobotBounce : public ::testing::TestWithParam<BounceCase>,
                                     public MovementWorld {};

TEST_P(LibraryMovementAIRobotBounce, MirrorsItsHeadingOffTheWallAndStopsItsBody) {
    const BounceCase& c = GetParam();
    wall("Wall", c.wallAt, c.wallSize);
    GameObject& robotObject = scene().createObject("Robot");
    robotObject.transform().setRotation(rotation::angleAxis(c.yaw, axis::up));
    robotObject.addComponent<BoxCollider>()->setSize(Vector3(0.5f));
    // There is no floor in this test, so gravity would pull the robot below the wall's path.
    robotObject.addComponent<Rigidbody>()->setUseGravity(false);
    auto* robot = robotObject.addComponent<AIRobot>();
    robot->rotationSpeed = 0;  // a straight drive, so the bounce alone turns it
    bool bounced = false;
    // The wall's near face is 1 unit away and a frame covers 0.1, so contact comes after fewer
    // than ten frames; 100 is only a limit. Leaving the loop in the frame of the bounce lets the
    // velocities be read before anything else changes them.
    for (int i = 0; i < 100 && !bounced; ++i) {
        steps();
        bounced = vec::angle(robotObject.transform().forward(),
                             rotation::angleAxis(c.yaw, axis::up) * axis::forward) > 1;
    }
    ASSERT_TRUE(bounced);
    Vector3 expected = rotation::angleAxis(c.yawAfter, axis::up) * axis::forward;
    EXPECT_LT(vec::angle(robotObject.transform().forward(), expected),
              2.0f);  // a corner's contact normal tilts a little
    // The contact itself pushes the body, and any speed left over would add to the robot's own
    // drive. Both velocities must therefore be exactly zero after the bounce.
    EXPECT_EQ(rb(robotObject).velocity(), Vector3(0));
    EXPECT_EQ(rb(robotObject).angularVelocity(), Vector3(0));
    // 30 frames cover about 3 units. A robot still held by the wall would remain within about a
    // unit of its centre.
    steps(30);
    EXPECT_GT(glm::distance(robotObject.transform().position(), c.wallAt), 2) << "it drives away";
}

// The heading is mirrored about the wall's normal. Glancing: yaw 30 points along (0.5, 0, 0.87),
// the face looks to -z, so only z changes sign and (0.5, 0, -0.87) is yaw 150.
INSTANTIATE_TEST_SUITE_P(
    Cases, LibraryMovementAIRobotBounce,
    ::testing::Values(BounceCase{"HeadOn", 0, {0, 0, 1.5f}, {10, 2, 1}, 180},
                      BounceCase{"Glancing", 30, {0, 0, 1.5f}, {10, 2, 1}, 150},
                      BounceCase{"SideWall", -90, {-1.5f, 0, 0}, {1, 2, 10}, 90}));

// The floor's normal points up and the heading is level, so mirroring one about the other changes
// nothing. With speed and rotationSpeed at 0, only the landing could turn the robot.
TEST_F(LibraryMovementAIRobot, LandingOnTheFloorKeepsItsHeading) {
    wall("Floor", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
    GameObject& robotObject = scene().createObject("Robot");
    robotObject.transform().setPosition(Vector3(0, 1, 0));
    robotObject.transform().setRotation(rotation::angleAxis(70, axis::up));
    robotObject.addComponent<BoxCollider>()->setSize(Vector3(0.5f));
    robotObject.addComponent<Rigidbody>();
    auto* robot = robotObject.addComponent<AIRobot>();
    robot->rotationSpeed = 0;
    robot->speed = 0;
    steps(60);
    // The floor's top is at y = 0 and the box is 0.5 high, so its centre rests at 0.25. Without
    // this check the heading could pass with no contact at all.
    EXPECT_NEAR(robotObject.transform().position().y, 0.25f, 0.05f) << "it landed";
    EXPECT_LT(vec::angle(robotObject.transform().forward(),
                         rotation::angleAxis(70, axis::up) * axis::forward),
              0.5f);
}

TEST_F(LibraryMovementAIRobot, ContactWithoutARigidBodyIsLogged) {
    GameObject& robotObject = scene().createObject("Robot");
    robotObject.addComponent<BoxCollider>()->setSize(Vector3(0.5f));
    robotObject.addComponent<AIRobot>()->speed = 0;
    // The moving ball brings the rigid body that the contact needs. The gap is 2 - 0.25 - 0.25 =
    // 1.5 units, crossed at speed 5 in 0.3 s, half of the 30 steps.
    GameObject& ball = body("Ball", Vector3(0, 0, 2));
    rb(ball).setVelocity(Vector3(0, 0, -5));
    steps(30);
    EXPECT_TRUE(log().containsFragment("missing component 'Rigidbody' on 'Robot'"));
}

}  // namespace
}  // namespace ragbox::test
