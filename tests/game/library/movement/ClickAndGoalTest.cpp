// Walking to a clicked point, gliding to a goal with its arrival event, and following the
// pointer at a fixed depth.
#include <functional>

#include "MovementFixture.h"
#include "game/library/movement/FollowMouse.h"
#include "game/library/movement/MoveToClickLocation.h"
#include "game/library/movement/MoveToGoalWithCallback.h"
#include "platform/core/Screen.h"
#include "platform/math/Rotation.h"
#include "platform/math/VectorMath.h"
#include "platform/render/GizmoPass.h"

namespace ragbox::test {
namespace {

// A click on the middle pixel sends its ray straight along the camera's forward axis, so the point
// it hits can be worked out by hand.
const Vector2 kCentre(Screen::kDefaultWidth / 2, Screen::kDefaultHeight / 2);

class LibraryMovementClick : public MovementFixture {
protected:
    LibraryMovementClick() {
        // The box is 1 high and centred at -0.5, which puts its walkable top at y = 0.
        floor = &wall("Floor", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
        floor->setLayer(8);
    }
    GameObject* floor = nullptr;
};

TEST_F(LibraryMovementClick, HeadsForTheOriginBeforeAnyClickTurningAtItsRate) {
    auto& walker = behaviourAt<MoveToClickLocation>("Walker", Vector3(3, 0, 4));
    walker.movementSpeed = 5;
    steps();
    // The start is 5 units from the origin and one frame covers 5 * 0.02 = 0.1, so 4.9/5 of the
    // way remains.
    expectNear(walker.transform().position(), Vector3(3, 0, 4) * (4.9f / 5), 1e-4f);
    Quaternion facing = rotation::lookRotation(-Vector3(3, 0, 4));
    float before = rotation::angle(kIdentityRotation, facing);
    // The turn rate is 30 degrees a second, 0.6 in this frame. The remaining angle is compared
    // because the full turn, about 143 degrees, takes many frames.
    EXPECT_NEAR(rotation::angle(walker.transform().rotation(), facing), before - 30 * kStep, 1e-2f);
}

TEST_F(LibraryMovementClick, ArrivesWithoutOvershootAndThenStopsTurning) {
    // 0.05 units away is less than the 0.1 a frame covers, so an unclamped step would pass the
    // origin. The tolerance of 0 below demands an exact landing.
    auto& walker = behaviourAt<MoveToClickLocation>("Walker", Vector3(0.05f, 0, 0));
    walker.movementSpeed = 5;
    steps();
    expectNear(walker.transform().position(), Vector3(0), 0);
    // At the destination there is no direction left to face, so a rotation set from outside has to
    // survive the following frames.
    walker.transform().setRotation(rotation::fromEuler({0, 123, 0}));
    steps(5);
    EXPECT_LT(rotation::angle(walker.transform().rotation(), rotation::fromEuler({0, 123, 0})),
              1e-4f);
}

struct ClickCase {
    const char* name;
    Vector3 cameraForward;
    // A bit mask, not a layer index: -1 selects all layers and 1 << 8 only layer 8.
    int movementLayer;
    bool picksTheFloor;
    friend void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }
};

class LibraryMovementClickCases : public ::testing::TestWithParam<ClickCase>,
                                  public MovementWorld {};

TEST_P(LibraryMovementClickCases, AClickOnTheMovementLayerSetsTheDestination) {
    const ClickCase& c = GetParam();
    wall("Floor", Vector3(0, -0.5f, 0), Vector3(40, 1, 40)).setLayer(8);
    // Looking straight down from (4, 10, 2), the centre ray meets the floor's top at (4, 0, 2).
    // Looking up it meets nothing.
    mainCamera(Vector3(4, 10, 2), c.cameraForward);
    auto& walker = behaviourAt<MoveToClickLocation>("Walker", Vector3(0));
    walker.movementLayer = LayerMask{c.movementLayer};
    // Differs from both the default origin and the clicked point, so a click that picks nothing
    // can be told from one that resets the destination.
    walker.targetPosition = Vector3(-1, 0, 0);  // the old destination
    clickAt(kCentre);
    expectNear(walker.targetPosition, c.picksTheFloor ? Vector3(4, 0, 2) : Vector3(-1, 0, 0),
               1e-3f);
    // The walker starts at the origin, so the destination doubles as the direction to it. One
    // frame at the default speed of 1 covers 0.02 units.
    Vector3 heading = vec::normalized(walker.targetPosition);
    // It walks towards the destination in the same frame.
    expectNear(walker.transform().position(), heading * kStep, 1e-4f);
}

// The third case keeps the camera on the floor but leaves layer 8 out of the mask, so the ray has
// to ignore the floor rather than miss it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LibraryMovementClickCases,
    ::testing::Values(ClickCase{"HitsTheFloor", -axis::up, -1, true},
                      ClickCase{"FloorOnTheMovementLayer", -axis::up, 1 << 8, true},
                      ClickCase{"FloorOnAnotherLayer", -axis::up, 1 << 9, false},
                      ClickCase{"MissesEverything", axis::up, -1, false}));

TEST_F(LibraryMovementClick, AClickWithoutAMainCameraIsLoggedAndFramesWithoutClicksGoOn) {
    auto& walker = behaviourAt<MoveToClickLocation>("Walker", Vector3(0, 0, 1));
    // The click is handled before the walk, so the missing camera ends the tick with the walker
    // exactly where it was.
    clickAt(kCentre);
    EXPECT_TRUE(log().containsFragment("missing reference 'main camera'"));
    expectNear(walker.transform().position(), Vector3(0, 0, 1), 0);  // that frame's tick stopped
    // This frame has no new press and needs no camera: the walker moves 0.02 towards the default
    // destination, from z = 1 to 0.98.
    steps();
    expectNear(walker.transform().position(), Vector3(0, 0, 1 - kStep), 1e-5f);
}

TEST_F(LibraryMovementClick, EachNewDestinationLeavesAWhiteLineToTheOldOneForOneSecond) {
    mainCamera(Vector3(4, 10, 2), -axis::up);
    auto& walker = behaviourAt<MoveToClickLocation>("Walker", Vector3(0, 0, -3));
    walker.targetPosition = Vector3(-1, 0, 0);
    EXPECT_TRUE(GizmoPass::run(engine, nullptr).empty()) << "no click, no line";
    // Taken before the click because the same frame also moves the walker, and the line starts
    // where it stood when the click was handled.
    const Vector3 clickedFrom = walker.transform().position();
    clickAt(kCentre);
    std::vector<GizmoLine> lines = GizmoPass::run(engine, nullptr);
    ASSERT_EQ(lines.size(), 1u);
    expectNear(lines[0].from, clickedFrom, 1e-5f);
    // The line ends at the destination being given up, not at the new one.
    expectNear(lines[0].to, Vector3(-1, 0, 0), 1e-5f);
    EXPECT_EQ(lines[0].color, (Color{1, 1, 1, 1}));

    steps(20);
    clickAt(kCentre);  // the same point again: a second line, from further on
    lines = GizmoPass::run(engine, nullptr);
    // The first line is about 0.4 s old here and still shows. The second ends at (4, 0, 2), since
    // the first click had already made that the old destination.
    ASSERT_EQ(lines.size(), 2u);
    expectNear(lines[1].to, Vector3(4, 0, 2), 1e-3f);
    steps(30);  // 1.04 s after the first click, 0.6 s after the second
    lines = GizmoPass::run(engine, nullptr);
    ASSERT_EQ(lines.size(), 1u) << "the first line has gone after its second";
    expectNear(lines[0].to, Vector3(4, 0, 2), 1e-3f);
    // Brings the second line to 1.1 s, past its own second, so each line expires by its own age.
    steps(25);
    EXPECT_TRUE(GizmoPass::run(engine, nullptr).empty());
}

/// A glide whose arrivals are counted by a code listener.
class LibraryMovementGoal : public MovementFixture {
protected:
    LibraryMovementGoal() {
        goal = &scene().createObject("Goal").transform();
        goal->setPosition(Vector3(2, 0, 0));
        GameObject& object = scene().createObject("Glider");
        mover = object.addComponent<MoveToGoalWithCallback>();
        // Target, time and listener are all set before the first frame, because the glide starts
        // by itself in that frame.
        mover->target = *goal;
        // 0.3 s is 15 frames of 0.02 s.
        mover->moveTime = 0.3f;
        mover->atDestinationCallback.addListener([this](const Arg&) { ++arrivals; });
    }
    Transform* goal = nullptr;
    MoveToGoalWithCallback* mover = nullptr;
    int arrivals = 0;
};

TEST_F(LibraryMovementGoal, GlidesLinearlyAndAnnouncesTheFrameAfterReachingTheGoal) {
    int reachedAt = -1;
    for (int frame = 1; frame <= 30 && arrivals == 0; ++frame) {
        steps();
        float x = mover->transform().position().x;
        if (reachedAt < 0) {
            // The path is a straight ratio of time: frame 1 gives 2 * 0.02 / 0.3 = 0.133 and frame
            // 15 gives 2. The minimum holds the expectation at the goal after that.
            EXPECT_NEAR(x, std::min(2.0f, 2 * frame * kStep / 0.3f), 1e-4f) << frame;
        }
        // The frame is found by exact comparison rather than assumed to be 15, since summed float
        // times may reach 0.3 a frame early or late.
        if (reachedAt < 0 && x == 2.0f) reachedAt = frame;
        if (arrivals > 0) {
            // Also fails if the event comes before the goal was ever reached, as reachedAt is then
            // still -1.
            EXPECT_EQ(frame, reachedAt + 1);
        }
    }
    EXPECT_EQ(arrivals, 1);
    steps(20);
    EXPECT_EQ(arrivals, 1) << "one glide, one event";
}

TEST_F(LibraryMovementGoal, AMovedTargetIsReachedExactlyInTheLastStep) {
    // A third of the glide has run along the x axis towards the old goal. The new goal is off that
    // axis, so following it early would show as a change in y.
    steps(5);
    goal->setPosition(Vector3(0, 3, 0));
    while (arrivals == 0) {
        Vector3 before = mover->transform().position();
        steps();
        if (arrivals == 0) {
            EXPECT_EQ(before.y, 0) << "the glide keeps the goal it started with";
        }
    }
    // The frame that announces the arrival also places the mover on the target's current position,
    // even though the glide was heading elsewhere.
    expectNear(mover->transform().position(), Vector3(0, 3, 0), 0);
}

TEST_F(LibraryMovementGoal, ZeroMoveTimeJumpsAndAnnouncesAtOnce) {
    mover->moveTime = 0;
    // With no time to spread the move over, the jump and the event share the first frame, unlike
    // the timed glide, which announces a frame later.
    steps();
    EXPECT_EQ(arrivals, 1);
    expectNear(mover->transform().position(), Vector3(2, 0, 0), 0);
}

TEST_F(LibraryMovementGoal, MoveAgainChainsGlidesAndRunsThemSideBySide) {
    // Twice the length of a glide, so the first one has ended before the next begins.
    steps(30);
    ASSERT_EQ(arrivals, 1);
    goal->setPosition(Vector3(2, 0, 2));
    // Sent by name, so this also checks that MoveAgain can be reached through a message. The call
    // further down is direct.
    mover->gameObject().sendMessage("MoveAgain");
    steps(30);
    EXPECT_EQ(arrivals, 2);
    expectNear(mover->transform().position(), Vector3(2, 0, 2), 0);
    mover->MoveAgain();
    steps(3);
    // Starting this one does not cancel the glide begun three frames earlier. Both run to their
    // end and announce, which takes the count from 2 to 4.
    mover->MoveAgain();  // a second glide beside the first
    steps(30);
    EXPECT_EQ(arrivals, 4);
}

TEST_F(LibraryMovementGoal, AGlideWithoutTargetIsLoggedAndEndsWithoutTheEvent) {
    GameObject& object = scene().createObject("Lost");
    auto* lost = object.addComponent<MoveToGoalWithCallback>();
    int lostArrivals = 0;
    lost->atDestinationCallback.addListener([&](const Arg&) { ++lostArrivals; });
    steps(30);
    EXPECT_TRUE(log().containsFragment("missing reference 'target'"));
    EXPECT_EQ(lostArrivals, 0);
    expectNear(object.transform().position(), Vector3(0), 0);
}

class LibraryMovementFollowMouse : public MovementFixture {
protected:
    LibraryMovementFollowMouse() {
        // Off the origin and turned by 20 degrees, so code that used world axes in place of the
        // camera's would give wrong results.
        camera = &mainCamera(Vector3(1, 2, 0), rotation::angleAxis(20, axis::up) * axis::forward);
    }
    Camera* camera = nullptr;
};

TEST_F(LibraryMovementFollowMouse, StaysUnderThePointerAtItsDepth) {
    auto& follower = behaviourAt<FollowMouse>("Follower", Vector3(0));
    follower.distance = 3;
    for (Vector2 pixel : {kCentre, Vector2(100, 600), Vector2(1200, 40)}) {
        queue->pointerMovedTo(pixel);
        steps();
        Vector3 onScreen = camera->worldToScreenPoint(follower.transform().position());
        // The projected point carries the pixel in x and y and the depth in z, so one comparison
        // checks both the place under the pointer and the distance of 3.
        expectNear(onScreen, Vector3(pixel, 3), 1e-2f);
    }
}

TEST_F(LibraryMovementFollowMouse, InitialDepthIsMeasuredAlongTheCamerasForward) {
    // 5 units ahead and 2 to the side make a straight distance of about 5.39, which the tolerance
    // keeps apart from the depth of 5.
    Vector3 start = camera->transform().position() + camera->transform().forward() * 5.0f +
                    camera->transform().right() * 2.0f;
    auto& follower = behaviourAt<FollowMouse>("Follower", start);
    follower.useInitalCameraDistance = true;
    steps();
    EXPECT_NEAR(follower.actualDistance, 5, 1e-4f) << "the depth, not the straight distance";
}

TEST_F(LibraryMovementFollowMouse, WithoutACameraTheDepthIsMeasuredWhenOneAppears) {
    camera->gameObject().setActive(false);
    auto& follower = behaviourAt<FollowMouse>("Follower", Vector3(1, 2, 4));
    follower.useInitalCameraDistance = true;
    steps(2);
    EXPECT_TRUE(log().containsFragment("missing reference 'main camera'"));
    // Facing along world z makes the depth the plain difference in z: 4 - 0 = 4. It comes out so
    // only if the follower kept its z during the frames without a camera.
    camera->transform().setForward(axis::forward);
    camera->gameObject().setActive(true);
    steps();
    EXPECT_NEAR(follower.actualDistance, 4, 1e-4f);
}

}  // namespace
}  // namespace ragbox::test
