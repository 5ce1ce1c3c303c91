// Fingers and their phases; the cursor state the window layer observes.
#include <vector>

#include "InputFixture.h"
#include "platform/input/Cursor.h"

namespace ragbox::test {
namespace {

using InputTouches = InputFixture;

// One touch per frame reflects all events queued since the last frame(). A finger reads Began,
// then Moved or Stationary, then Ended for exactly one frame, and is gone from the list in the
// frame after that.
TEST_F(InputTouches, PhasesOfOneFinger) {
    queue.touchBegan(3, {100, 200});
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    Touch t = input.getTouch(0);
    EXPECT_EQ(t.fingerId, 3);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, Vector2(100, 200));
    EXPECT_EQ(t.deltaPosition, Vector2(0, 0));

    // Two moves inside one frame merge. The position is the last one reported, and the delta is
    // measured from where the previous frame left the finger: (120, 190) minus (100, 200) gives
    // (20, -10).
    queue.touchMoved(3, {110, 200});
    queue.touchMoved(3, {120, 190});
    frame();
    t = input.getTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.position, Vector2(120, 190));
    EXPECT_EQ(t.deltaPosition, Vector2(20, -10));

    frame();
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.getTouch(0).deltaPosition, Vector2(0, 0));

    // The lift carries its own position, so the Ended frame can still hold motion: 125 - 120 = 5.
    queue.touchEnded(3, {125, 190});
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.getTouch(0).deltaPosition, Vector2(5, 0));
    frame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(log.errorCount(), 0);
}

// A frame shows one phase per finger, so the lift waits for the next frame while the position
// already follows the move to (12, 10). Code that looks for Began and then Ended sees both.
TEST_F(InputTouches, TapInsideOneFrameIsNotLost) {
    queue.touchBegan(0, {10, 10});
    queue.touchMoved(0, {12, 10});
    queue.touchEnded(0, {12, 10});
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.getTouch(0).position, Vector2(12, 10));
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Ended);
    frame();
    EXPECT_EQ(input.touchCount(), 0);
}

// The new touch with the same id has to wait until the old one has shown Ended. Both would
// otherwise share a frame, and the game would miss either the end or the fresh start at (50, 50).
TEST_F(InputTouches, FingerIdReusedRightAfterItEnded) {
    queue.touchBegan(0, {10, 10});
    frame();
    queue.touchEnded(0, {10, 10});
    queue.touchBegan(0, {50, 50});
    frame();
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Ended);
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.getTouch(0).position, Vector2(50, 50));
}

TEST_F(InputTouches, SeveralFingersInTheOrderTheyBegan) {
    queue.touchBegan(5, {1, 1});
    queue.touchBegan(2, {2, 2});
    frame();
    // A canceled finger keeps its index for the frame that reports it, then drops out and finger 2
    // moves from index 1 to 0. An index therefore identifies a finger only within a frame;
    // fingerId does so across frames.
    queue.touchCanceled(5, {1, 1});
    queue.touchMoved(2, {2, 2});  // no motion: stays stationary
    frame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.getTouch(0).fingerId, 5);
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(input.getTouch(1).fingerId, 2);
    EXPECT_EQ(input.getTouch(1).phase, TouchPhase::Stationary);
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.getTouch(0).fingerId, 2);
}

// A move without a begin creates no touch, and a second begin for a finger that is down is
// dropped, leaving the first touch at (1, 1).
TEST_F(InputTouches, FaultyFingerEventsAreReported) {
    queue.touchMoved(9, {1, 1});
    queue.touchBegan(1, {1, 1});
    frame();
    queue.touchBegan(1, {2, 2});
    frame();
    EXPECT_TRUE(log.contains("input source: finger 9 is not down"));
    EXPECT_TRUE(log.contains("input source: finger 1 is already down"));
    EXPECT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.getTouch(0).position, Vector2(1, 1));
}

// A fingerId of -1 marks the empty touch, as real fingers count from 0.
TEST_F(InputTouches, IndexOutOfRangeGivesAnEmptyTouch) {
    frame();
    const Touch t = input.getTouch(0);
    EXPECT_EQ(t.fingerId, -1);
    EXPECT_TRUE(log.containsFragment("touch index 0 out of range"));
}

TEST(InputCursor, ChangesAreCountedAndHeardOnlyWhenTheyChangeSomething) {
    Log log;
    log.setEcho(false);
    Input input(log);
    std::vector<CursorLockMode> heard;
    // The listener records the lock state at every change, whichever property changed. Hiding the
    // cursor after locking it therefore adds a second Locked to the list.
    input.cursor().setListener([&](const Cursor& c) { heard.push_back(c.lockState()); });
    EXPECT_EQ(input.cursorLockState(), CursorLockMode::None);
    EXPECT_TRUE(input.cursorVisible());

    input.setCursorLockState(CursorLockMode::Locked);
    input.setCursorVisible(false);
    // A behaviour that writes the same state every frame must not make the window work.
    for (int i = 0; i < 3; ++i) {
        input.setCursorLockState(CursorLockMode::Locked);
        input.setCursorVisible(false);
    }
    EXPECT_EQ(input.cursor().changeCount(), 2u);
    EXPECT_EQ(heard, (std::vector<CursorLockMode>{CursorLockMode::Locked, CursorLockMode::Locked}));
    EXPECT_EQ(input.cursorLockState(), CursorLockMode::Locked);
    EXPECT_FALSE(input.cursorVisible());

    input.setCursorLockState(CursorLockMode::Confined);
    // Clearing the input state leaves the cursor alone: the count goes from 2 to 3 through
    // Confined, and clear() adds nothing to it.
    input.clear();
    EXPECT_EQ(input.cursorLockState(), CursorLockMode::Confined) << "focus loss keeps the cursor";
    EXPECT_EQ(input.cursor().changeCount(), 3u);
    EXPECT_STREQ(cursorLockModeName(input.cursorLockState()), "Confined");
}

}  // namespace
}  // namespace ragbox::test
