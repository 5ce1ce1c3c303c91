// Picking with the pointer, holding a body against gravity, dragging it with its grab offset
// and letting it fly on, on objects built in code.
#include <glm/geometric.hpp>

#include "DragFixture.h"

namespace ragbox::test {
namespace {

// A press over a loose body makes the MouseForce record the body, its position and the pointer's
// world point; from then on physics ticks set the body's velocity towards that position plus the
// pointer's travel. The tests play this through queued pointer input, running a frame after each
// change so that it takes effect. They cover what can be picked, how strong the pull is, where the
// body settles, and what remains after release or destruction.
class MouseForceTest : public DragFixture {};

// The middle of the 1280 × 720 view, so an object placed straight ahead of the camera lies under
// it.
constexpr Vector2 kCentre{640, 360};

TEST_F(MouseForceTest, NothingIsPickedOverTheSkyAStaticWallAChildOfABodyOrAKinematicBody) {
    struct Case {
        const char* what;
        bool wall;
        bool childOfBody;
        bool kinematic;  // a body that velocity cannot move, as a standing human's limb
    };
    for (Case c : {Case{"the sky", false, false, false}, Case{"a static wall", true, false, false},
                   Case{"a collider whose body is on its parent", false, true, false},
                   Case{"a kinematic body", false, false, true}}) {
        SCOPED_TRACE(c.what);
        GameObject& thing = scene().createObject("Thing");
        thing.transform().setPosition(view() + Vector3(0, 0, 6));
        if (c.wall) thing.addComponent<BoxCollider>()->setSize(Vector3(4, 4, 0.2f));
        // The body has no collider and the collider has no body of its own, so the pick must not
        // climb from the struck child to its parent.
        if (c.childOfBody) {
            thing.addComponent<Rigidbody>()->setUseGravity(false);
            GameObject& child = scene().createObject("Lid", &thing.transform());
            child.addComponent<BoxCollider>()->setSize(Vector3(1));
        }
        if (c.kinematic) {
            thing.addComponent<BoxCollider>()->setSize(Vector3(1));
            thing.addComponent<Rigidbody>()->setIsKinematic(true);
        }
        frames(1);
        pressAt(kCentre);
        EXPECT_FALSE(drag->selectedRigidbody);
        // The button has to come up and the object has to go before the next case, which needs a
        // fresh press over an empty view.
        release();
        frames(1);
        scene().destroy(thing);
        frames(1);
    }
}

TEST_F(MouseForceTest, AHeldCrateHoversAtItsPickPosition) {
    Rigidbody& box = crate();
    frames(1);
    pressAt(kCentre);
    ASSERT_EQ(drag->selectedRigidbody.get(), &box);
    Vector3 start = drag->originalRigidbodyPos;
    EXPECT_NEAR(start.y, view().y, 0.01f) << "picked where it was, a few frames into its fall";
    frames(120);
    // Gravity pulls for one step after each velocity set, so the body settles a hair low:
    // g × step / (forceAmount × step) = 0.02 units.
    EXPECT_NEAR(glm::distance(box.position(), start), 0.0196f, 0.005f);
    // Gravity adds about 0.196 units per second in a 0.02 s step, so the limit leaves room for one
    // step's worth and little more.
    EXPECT_LT(glm::length(box.velocity()), 0.25f);
}

TEST_F(MouseForceTest, ThePullIsTheGapTimesTheGainTimesThePhysicsStep) {
    struct Case {
        float step;
        float gain;
    };
    // Against the first case, the second changes only the step and the third only the gain. The
    // factors on the gap are 10, 5 and 2, so a gap of 0.2 units gives 2, 1 and 0.4 units per
    // second.
    for (Case c : {Case{0.02f, 500}, Case{0.01f, 500}, Case{0.02f, 100}}) {
        SCOPED_TRACE(testing::Message() << c.step << " s, gain " << c.gain);
        engine.time().setFixedDeltaTime(c.step);
        drag->forceAmount = c.gain;
        Rigidbody& box = crate();
        // Without gravity the crate does not fall, and the pointer's move alone opens the gap.
        box.setUseGravity(false);
        frames(1);
        pressAt(kCentre);
        ASSERT_EQ(drag->selectedRigidbody.get(), &box);
        moveTo(kCentre + Vector2(100, 0));
        frames(1);
        Vector3 pointer = camera->screenToWorldPoint(
            Vector3(kCentre.x + 100, kCentre.y, drag->selectionDistance));
        Vector3 gap = drag->originalRigidbodyPos + (pointer - drag->originalScreenTargetPosition) -
                      box.position();
        // With a gap near zero the velocity check below would pass for any gain or step.
        ASSERT_GT(glm::length(gap), 0.1f);
        // The tick is called by hand so that the velocity can be read before a physics step moves
        // the crate and changes the gap.
        drag->onPhysicsTick();
        EXPECT_NEAR(glm::distance(box.velocity(), gap * c.gain * c.step), 0, 1e-4f);
        release();
        frames(1);
        scene().destroy(box.gameObject());
        frames(1);
    }
}

TEST_F(MouseForceTest, TheCrateFollowsThePointerWithItsGrabOffsetAtThePickDepth) {
    // The crate reaches 0.25 units from its centre, so at this offset it still covers the middle
    // of the view.
    Rigidbody& box = crate(5, Vector3(0.2f, 0.1f, 0));
    frames(1);
    pressAt(kCentre);  // grabbed off its centre
    ASSERT_EQ(drag->selectedRigidbody.get(), &box);
    Vector3 grabbed = drag->originalRigidbodyPos;
    moveTo(kCentre + Vector2(200, 0));
    frames(120);
    Vector3 pointerNow =
        camera->screenToWorldPoint(Vector3(kCentre.x + 200, kCentre.y, drag->selectionDistance));
    // Only the pointer's travel since the pick is added to the body's old position, so the crate
    // doesn't jump to centre itself on the pointer.
    Vector3 expected = grabbed + (pointerNow - drag->originalScreenTargetPosition);
    EXPECT_GT(box.position().x, grabbed.x + 1);
    // The tolerance has to admit the 0.0196 units that a held body sags under gravity.
    EXPECT_NEAR(glm::distance(box.position(), expected), 0, 0.03f);
    EXPECT_NEAR(box.position().z, grabbed.z, 1e-3f) << "the depth stays that of the pick";
}

TEST_F(MouseForceTest, ReleasedDuringAFastMoveTheCrateFliesOn) {
    Rigidbody& box = crate();
    frames(1);
    pressAt(kCentre);
    // Ten moves, one per frame, end at (1040, 660), still inside the view, and leave the crate at
    // speed when the button comes up.
    for (int i = 1; i <= 10; ++i) {
        moveTo(kCentre + Vector2(40.0f * static_cast<float>(i), 30.0f * static_cast<float>(i)));
        frames(1);
    }
    Vector3 flying = box.velocity();
    ASSERT_GT(flying.x, 1);
    release();
    frames(1);
    EXPECT_FALSE(drag->selectedRigidbody);
    Vector3 atRelease = box.position();
    frames(20);
    Vector3 moved = box.position() - atRelease;
    EXPECT_GT(moved.x, flying.x * 0.2f) << "it keeps going sideways after the release";
    EXPECT_LT(box.velocity().y, flying.y) << "and gravity has it again";
    // The pick fields keep their last values.
    EXPECT_GT(drag->selectionDistance, 0);
}

// The weapon sharing the button holds its fire exactly while dragging() says so.
TEST_F(MouseForceTest, ABodyDestroyedWhileHeldIsNoLongerDrivenButThePressStaysTheDragsTillRelease) {
    Rigidbody& box = crate();
    frames(1);
    EXPECT_FALSE(drag->dragging());
    pressAt(kCentre);
    ASSERT_TRUE(drag->selectedRigidbody);
    EXPECT_TRUE(drag->dragging());
    EXPECT_TRUE(MouseForce::draggingThrough(camera));
    scene().destroy(box.gameObject());
    frames(3);
    EXPECT_FALSE(drag->selectedRigidbody);
    // The state belongs to the press and outlives the body, so losing the body midway does not
    // free the button for other uses.
    EXPECT_TRUE(drag->dragging()) << "the button is still down on the press that grabbed it";
    release();
    frames(2);
    EXPECT_FALSE(drag->selectedRigidbody);
    EXPECT_FALSE(drag->dragging());
    pressAt(kCentre);  // over nothing now
    // The button is down here too, but a press that grabbed nothing does not count as a drag.
    EXPECT_FALSE(drag->dragging());
    drag->setEnabled(false);
    EXPECT_FALSE(MouseForce::draggingThrough(camera));
}

TEST_F(MouseForceTest, WithoutACameraNothingIsPicked) {
    crate();
    frames(1);
    // The crate still lies under the pointer, so the absent camera is the only thing that prevents
    // the pick.
    drag->targetCamera = nullptr;
    pressAt(kCentre);
    EXPECT_FALSE(drag->selectedRigidbody);
}

}  // namespace
}  // namespace ragbox::test
