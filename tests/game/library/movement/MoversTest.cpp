// The frame-tick movers: steady drift, stick-driven movers, the tank-style robot, chasing the
// player, oscillating, snapping back and random jumps.
#include <cmath>
#include <functional>

#include "MovementFixture.h"
#include "game/library/movement/MoveForward.h"
#include "game/library/movement/MoveOnAxisInput.h"
#include "game/library/movement/MoveTowardsPlayer.h"
#include "game/library/movement/MoveUpDown.h"
#include "game/library/movement/ObjectMover.h"
#include "game/library/movement/RandomlyMoveFunction.h"
#include "game/library/movement/RemoteControlRobot.h"
#include "game/library/movement/ResetPosition.h"
#include "platform/core/Time.h"
#include "platform/math/Rotation.h"

namespace ragbox::test {
namespace {

constexpr int kFrames = 10;  // 0.2 s
// Derived from the fixture's step so that the expected displacements scale with it. Ten steps of
// 0.02 s make 0.2 s, so a mover at speed 5 should cover 1 unit.
constexpr float kSeconds = kFrames * MovementWorld::kStep;

/// Forward of a yaw in degrees, for predicting the robot's path.
Vector3 forwardAt(float yaw) {
    // Positive yaw turns forward towards +X: a yaw of 90 gives (1, 0, 0), the same sense of
    // rotation the first mover case relies on.
    return rotation::angleAxis(yaw, axis::up) * axis::forward;
}

/// The robot's path with both sticks held: a step along the current heading, then a turn.
Vector3 tankPath(float vertical, float horizontal, float speed, float rotationSpeed) {
    // Assumes a starting yaw of 0. The heading is computed from the frame number instead of being
    // accumulated, so rounding does not build up in the prediction.
    Vector3 position(0);
    for (int i = 0; i < kFrames; ++i) {
        // Step i uses the heading after i turns, so the first step goes along the unturned
        // forward. With rotationSpeed 60 and horizontal 0.5 a frame turns 0.6 degrees: the tenth
        // step heads along 5.4 degrees although the yaw ends at 6. Turning before stepping would
        // need i + 1 here.
        position += forwardAt(rotationSpeed * horizontal * MovementWorld::kStep * i) * vertical *
                    speed * MovementWorld::kStep;
    }
    return position;
}

// One row of the mover table: a starting rotation, stick values held for the whole run, and the
// pose expected after kFrames steps. The displacement is relative to the start and in world axes,
// so a rotated object needs its local direction worked out by hand.
struct MoverCase {
    const char* name;
    Vector3 euler;  // the object's starting rotation
    float horizontal, vertical;
    // Adds and configures the mover under test. It is a callback because the object does not exist
    // until the test body creates it.
    std::function<void(GameObject&)> attach;
    Vector3 displacement;
    float yaw;  // expected yaw afterwards, degrees
    // GoogleTest finds this friend by argument-dependent lookup and prints the case name in place
    // of the raw bytes of the struct.
    friend void PrintTo(const MoverCase& c, std::ostream* out) { *out << c.name; }
};

class LibraryMovementMovers : public ::testing::TestWithParam<MoverCase>, public MovementWorld {};

TEST_P(LibraryMovementMovers, MovesByTheExpectedDisplacement) {
    const MoverCase& c = GetParam();
    GameObject& object = scene().createObject("Mover");
    // Starting away from the origin tells a mover that adds to its position from one that
    // overwrites it with an absolute value.
    object.transform().setPosition(Vector3(1, 2, 3));
    object.transform().setRotation(rotation::fromEuler(c.euler));
    c.attach(object);
    // Both axes are set before the first step, so all ten frames see the same stick values.
    queue->setAxis("Horizontal", c.horizontal);
    queue->setAxis("Vertical", c.vertical);
    steps(kFrames);
    expectNear(object.transform().position() - Vector3(1, 2, 3), c.displacement, 1e-4f);
    // The angular difference is compared, not the raw yaw, because an object that has not turned
    // may report an angle just below 360 where the table says 0.
    EXPECT_NEAR(scalar::deltaAngle(object.transform().eulerAngles().y, c.yaw), 0, 1e-3f);
}

const float kDiagonal = kSeconds / std::sqrt(2.0f);

// The expected values are worked from speed times 0.2 s. MoveForward holds both sticks at 1 to
// show they do not matter: yaw 90 points its forward at +X, giving 0.4. The half-deflected stick
// still moves 0.6 along world Z despite the yaw. For MoveUpDown a roll of 90 points up at -X, so a
// stick of -0.5 moves +0.1 in X. A robot with its speeds left alone covers 1 unit in Z.
INSTANTIATE_TEST_SUITE_P(
    Cases, LibraryMovementMovers,
    ::testing::Values(MoverCase{"MoveForwardFollowsItsOwnForward",
                                {0, 90, 0},
                                1,
                                1,
                                [](GameObject& o) { o.addComponent<MoveForward>()->speed = 2; },
                                {2 * kSeconds, 0, 0},
                                90},
                      MoverCase{"AxisInputAtRestStays",
                                {0, 0, 0},
                                0,
                                0,
                                [](GameObject& o) { o.addComponent<MoveOnAxisInput>()->speed = 3; },
                                {0, 0, 0},
                                0},
                      MoverCase{"AxisInputAtHalfDeflectionMovesAtFullSpeedOnWorldAxes",
                                {0, 90, 0},
                                0,
                                0.5f,
                                [](GameObject& o) { o.addComponent<MoveOnAxisInput>()->speed = 3; },
                                {0, 0, 3 * kSeconds},
                                90},
                      MoverCase{"AxisInputDiagonalIsNormalised",
                                {0, 0, 0},
                                -1,
                                1,
                                [](GameObject& o) { o.addComponent<MoveOnAxisInput>(); },
                                {-kDiagonal, 0, kDiagonal},
                                0},
                      MoverCase{"AxisInputReadsTheAxesItIsGiven",
                                {0, 0, 0},
                                1,
                                0,
                                [](GameObject& o) {
                                    // The stick is Horizontal 1 and Vertical 0, so with the names
                                    // swapped the X input reads 0 and the Z input reads 1. A mover
                                    // with fixed axis names would go along X instead.
                                    auto* mover = o.addComponent<MoveOnAxisInput>();
                                    mover->horizontalAxis =
                                        "Vertical";  // swapped: Horizontal now drives Z
                                    mover->verticalAxis = "Horizontal";
                                },
                                {0, 0, kSeconds},
                                0},
                      MoverCase{"UpDownFollowsItsOwnUpAtTheStickValue",
                                {0, 0, 90},
                                1,
                                -0.5f,
                                [](GameObject& o) { o.addComponent<MoveUpDown>(); },
                                {0.5f * kSeconds, 0, 0},
                                0},
                      MoverCase{"RobotDrivesForwardWithoutTurning",
                                {0, 0, 0},
                                0,
                                1,
                                [](GameObject& o) { o.addComponent<RemoteControlRobot>(); },
                                {0, 0, 5 * kSeconds},
                                0},
                      MoverCase{"RobotStepsThenTurnsEachFrame",
                                {0, 0, 0},
                                0.5f,
                                -1,
                                [](GameObject& o) { o.addComponent<RemoteControlRobot>(); },
                                tankPath(-1, 0.5f, 5, 60),
                                60 * 0.5f * kSeconds},
                      MoverCase{"RobotTurnsOnTheSpot",
                                {0, 30, 0},
                                -1,
                                0,
                                [](GameObject& o) {
                                    // A stick of -1 at 100 degrees per second turns -20 degrees in
                                    // 0.2 s, from 30 to 10. With Vertical at 0 the position must
                                    // not change while it turns.
                                    o.addComponent<RemoteControlRobot>()->rotationSpeed = 100;
                                },
                                {0, 0, 0},
                                30 - 100 * kSeconds}));

class LibraryMovementChase : public MovementFixture {
protected:
    // Sets both the name and the tag to "Player", and returns the object so that a test can
    // compare its address or read its position.
    GameObject& player(const Vector3& position) {
        GameObject& object = scene().createObject("Player");
        object.setTag("Player");
        object.transform().setPosition(position);
        return object;
    }
};

TEST_F(LibraryMovementChase, HeadsStraightForThePlayer) {
    player(Vector3(3, 0, 4));
    // The player is 5 units away (a 3-4-5 triangle), so the direction is (0.6, 0, 0.8). Speed 5
    // for 0.2 s covers exactly 1 unit, which makes the expected position equal to that direction.
    behaviourAt<MoveTowardsPlayer>("Chaser", Vector3(0)).speed = 5;
    steps(kFrames);
    expectNear(scene().find("Chaser")->transform().position(), Vector3(0.6f, 0, 0.8f), 1e-4f);
}

TEST_F(LibraryMovementChase, OnThePlayerItStaysAndCloseByItJitters) {
    GameObject& target = player(Vector3(0, 0, 0.05f));
    auto& chaser = behaviourAt<MoveTowardsPlayer>("Chaser", Vector3(0));
    chaser.speed = 5;  // 0.1 per frame: overshoots by 0.05, then steps back
    steps();
    expectNear(chaser.transform().position(), Vector3(0, 0, 0.1f), 1e-5f);
    steps();
    expectNear(chaser.transform().position(), Vector3(0, 0, 0), 1e-5f);
    // Exactly on the player the direction has zero length, and dividing by that length would give
    // NaN. The tolerance of 0 demands that three frames leave the chaser where it was put.
    chaser.transform().setPosition(target.transform().position());
    steps(3);
    expectNear(chaser.transform().position(), target.transform().position(), 0);
}

TEST_F(LibraryMovementChase, WithoutAPlayerItWaitsAndFindsOneSpawnedLater) {
    auto& chaser = behaviourAt<MoveTowardsPlayer>("Chaser", Vector3(0));
    steps(2);
    EXPECT_TRUE(log().containsFragment("missing reference 'player'"));
    expectNear(chaser.transform().position(), Vector3(0), 0);
    // Created after the chaser has already run two frames, so a lookup made once at the start
    // would miss it. The single step that follows must both find the player and make the first
    // move, 0.02 units at the default speed.
    GameObject& late = player(Vector3(0, 0, 10));
    steps();
    EXPECT_EQ(chaser.player.get(), &late);
    expectNear(chaser.transform().position(), Vector3(0, 0, kStep), 1e-5f);
}

TEST_F(LibraryMovementChase, APlayerSetInTheSceneIsKept) {
    player(Vector3(0, 0, 10));
    GameObject& chosen = scene().createObject("Decoy");
    chosen.transform().setPosition(Vector3(-10, 0, 0));
    auto& chaser = behaviourAt<MoveTowardsPlayer>("Chaser", Vector3(0));
    // Assigned before the first step, while a tagged player also exists at +Z. Moving 0.02 towards
    // -X shows that the search does not replace a reference that is already set.
    chaser.player = chosen;
    steps();
    expectNear(chaser.transform().position(), Vector3(-kStep, 0, 0), 1e-5f);
}

using LibraryMovementObjectMover = MovementFixture;

TEST_F(LibraryMovementObjectMover, TracesSineAndCosineOfTheGameClockAboutItsStart) {
    auto& mover = behaviourAt<ObjectMover>("Mover", Vector3(1, 1, 1));
    mover.mainDir = Vector3(1, 0, 0);
    mover.secondaryDir = Vector3(0, 0, 1);
    mover.range = 2;
    mover.speed = 3;
    // The phase advances 3 * 0.02 = 0.06 radians a frame, about 2.4 over the loop. That is more
    // than a quarter turn, so the cosine is checked after it changes sign as well.
    for (int frame = 1; frame <= 40; ++frame) {
        steps();
        // Read after the step, so it is the time the mover saw in that frame. The factor 3 must
        // match mover.speed above. At phase 0 the cosine is 1, so the path does not begin at the
        // start position but 2 units along secondaryDir from it.
        float phase = engine.time().time() * 3;
        expectNear(mover.transform().position(),
                   Vector3(1 + 2 * std::sin(phase), 1, 1 + 2 * std::cos(phase)), 1e-4f);
    }
    // The start must stay the fixed centre of the path: if it followed the mover, the offsets
    // would add up from frame to frame.
    expectNear(mover.startPos, Vector3(1, 1, 1), 0);
}

TEST_F(LibraryMovementObjectMover, StandsStillWhileGameTimeIsPaused) {
    auto& mover = behaviourAt<ObjectMover>("Mover", Vector3(0));
    mover.mainDir = Vector3(0, 1, 0);
    // Moves the object some way along its sine before the pause, so that standing still differs
    // from never having moved.
    steps(7);
    Vector3 paused = mover.transform().position();
    engine.time().setTimeScale(0);
    steps(5);
    // Frames still run at time scale 0, but the clock does not advance. The same phase gives the
    // same position, hence the tolerance of 0.
    expectNear(mover.transform().position(), paused, 0);
}

// The box starts at the origin, so the length of pushedTo is the distance compared with
// distanceToReset.
struct ResetCase {
    const char* name;
    Vector3 pushedTo;
    float distanceToReset;
    bool snapsBack;
    friend void PrintTo(const ResetCase& c, std::ostream* out) { *out << c.name; }
};

class LibraryMovementResetPosition : public ::testing::TestWithParam<ResetCase>,
                                     public MovementWorld {};

TEST_P(LibraryMovementResetPosition, SnapsBackAtOrBeyondItsDistance) {
    const ResetCase& c = GetParam();
    auto& reset = behaviourAt<ResetPosition>("Box", Vector3(0));
    reset.distanceToReset = c.distanceToReset;
    reset.transform().setRotation(rotation::fromEuler({0, 40, 0}));
    // Lets the behaviour run once at the origin, the place it must return to, before the box is
    // pushed away.
    steps();
    reset.transform().setPosition(c.pushedTo);
    steps();
    expectNear(reset.transform().position(), c.snapsBack ? Vector3(0) : c.pushedTo, 0);
    EXPECT_NEAR(reset.transform().eulerAngles().y, 40, 1e-3f) << "the rotation is left alone";
}

INSTANTIATE_TEST_SUITE_P(Cases, LibraryMovementResetPosition,
                         ::testing::Values(ResetCase{"JustShort", {0, 0, 4.999f}, 5, false},
                                           ResetCase{"ExactlyTheDistance", {3, 0, 4}, 5, true},
                                           ResetCase{"Beyond", {0, -6, 0}, 5, true},
                                           ResetCase{"ShortDistance", {0, 1.5f, 0}, 1, true}));

TEST_F(LibraryMovementResetPosition, AFallingBodyKeepsItsVelocityAndFallsAgain) {
    GameObject& ball = body("Ball", Vector3(0, 10, 0), true);
    ball.addComponent<ResetPosition>()->distanceToReset = 0.5f;
    float lowest = 10;
    bool snapped = false;
    // Falling 0.5 takes about 0.32 s, or 16 steps, so 40 is a generous limit that keeps the loop
    // finite if the snap does not come.
    for (int i = 0; i < 40 && !snapped; ++i) {
        steps();
        float y = ball.transform().position().y;
        // A falling ball moves down from step to step, so a rise can only be the snap. The
        // comparison must come before lowest is updated, since y can never exceed a minimum that
        // already includes it.
        snapped = y > lowest;
        lowest = std::min(lowest, y);
    }
    ASSERT_TRUE(snapped);
    EXPECT_NEAR(ball.transform().position().y, 10, 1e-4f);
    float speed = -rb(ball).velocity().y;
    EXPECT_GT(speed, 2.5f) << "a fall of 0.5 reaches about 3.1 per second";
    steps();
    // At 3.1 per second one step covers about 0.06, while a ball restarted from rest would fall
    // only about 0.004. The factor 0.9 leaves room for the integration.
    EXPECT_LT(ball.transform().position().y, 10 - speed * kStep * 0.9f);
}

using LibraryMovementRandomMove = MovementFixture;

TEST_F(LibraryMovementRandomMove, JumpsWithinItsRadiusInEveryDirection) {
    auto& mover = behaviourAt<RandomlyMoveFunction>("Jumper", Vector3(0));
    mover.radius = 2;
    Vector3 sum(0), lowest(0), highest(0);
    for (int i = 0; i < 300; ++i) {
        // Taken anew for each jump because the jumps build on one another: the radius limits a
        // single jump, not the distance from the origin.
        Vector3 before = mover.transform().position();
        mover.gameObject().sendMessage("RandomMove");
        Vector3 jump = mover.transform().position() - before;
        ASSERT_LE(glm::length(jump), 2 + 1e-5f);
        sum += jump;
        lowest = glm::min(lowest, jump);
        highest = glm::max(highest, jump);
    }
    for (int axisIndex = 0; axisIndex < 3; ++axisIndex) {
        EXPECT_LT(lowest[axisIndex], -1.5f) << axisIndex;
        EXPECT_GT(highest[axisIndex], 1.5f) << axisIndex;
        // If the jumps are independent and centred, a component within 2 gives the mean of 300 a
        // standard deviation of at most 2 / sqrt(300), about 0.12. A bound of 0.3 therefore
        // tolerates chance but catches a one-sided range such as 0 to 2.
        EXPECT_LT(std::fabs(sum[axisIndex] / 300), 0.3f) << "no drift along " << axisIndex;
    }
}

}  // namespace
}  // namespace ragbox::test
