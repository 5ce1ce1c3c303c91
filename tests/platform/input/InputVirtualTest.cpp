// Virtual buttons and axes, pointer motion and the scroll wheel.
#include <limits>
#include <string>
#include <vector>

#include "InputFixture.h"

namespace ragbox::test {
namespace {

using InputButtons = InputFixture;
using InputAxes = InputFixture;
using InputPointer = InputFixture;

// Reports events into the fixture's queue, steps frame() and compares what the Input's queries
// return. Events take effect at the next frame() after they are reported. Edges, pointer motion
// and scrolling then last one frame, while held keys, direct axis values and the pointer position
// carry over. The fixture aliases only group the test names, and each test gets a fresh Input with
// the default bindings. A frame lasts 0.1 s, and the pointer axes count 0.1 per pixel.
TEST_F(InputButtons, DefaultButtonsFollowTheirKeys) {
    const struct {
        const char* button;
        KeyCode key;
    } cases[] = {
        {"Fire1", KeyCode::Mouse0},  {"Fire1", KeyCode::LeftControl}, {"Fire2", KeyCode::Mouse1},
        {"Fire2", KeyCode::LeftAlt}, {"Jump", KeyCode::Space},        {"Submit", KeyCode::Return},
        {"Cancel", KeyCode::Escape},
    };
    for (const auto& c : cases) {
        std::vector<std::string> traces;
        queue.keyDown(c.key);
        frame();
        traces.push_back(buttonTrace(c.button));
        frame();
        traces.push_back(buttonTrace(c.button));
        queue.keyUp(c.key);
        frame();
        traces.push_back(buttonTrace(c.button));
        // This fourth frame lets the up edge pass, so the next row starts from an idle button. The
        // rows share one Input, and Fire1 and Fire2 have two rows each.
        frame();
        traces.push_back(buttonTrace(c.button));
        EXPECT_EQ(traces, (std::vector<std::string>{"HD", "H", "U", "-"}))
            << c.button << " from " << keyName(c.key);
    }
    EXPECT_EQ(buttonTrace("Fire1"), "-");
    EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(InputButtons, SecondKeyOfAHeldButtonIsNoNewPress) {
    queue.mouseButtonDown(0);
    frame();
    // Edges belong to the button as a whole: D comes when the first of its keys goes down and U
    // when the last one comes up. A second key in between changes neither.
    queue.keyDown(KeyCode::LeftControl);
    frame();
    EXPECT_EQ(buttonTrace("Fire1"), "H");
    queue.mouseButtonUp(0);
    frame();
    EXPECT_EQ(buttonTrace("Fire1"), "H") << "still held by left ctrl";
    queue.keyUp(KeyCode::LeftControl);
    frame();
    EXPECT_EQ(buttonTrace("Fire1"), "U");
}

TEST_F(InputButtons, KeyTapShowsAsButtonTap) {
    queue.keyDown(KeyCode::Mouse0);
    // Both edges fall into one frame. The button still reads as held for that frame, and its up
    // edge is kept for the next, so a quick tap is not lost.
    queue.keyUp(KeyCode::Mouse0);
    frame();
    EXPECT_EQ(buttonTrace("Fire1"), "HD");
    frame();
    EXPECT_EQ(buttonTrace("Fire1"), "U");
}

TEST_F(InputButtons, DirectPressesAsFromAnOnScreenButton) {
    queue.buttonDown("Fire1");
    queue.buttonUp("Fire1");
    frame();
    EXPECT_EQ(buttonTrace("Fire1"), "HD");
    EXPECT_FALSE(input.getKey(KeyCode::Mouse0)) << "a direct press is not a key";
    frame();
    EXPECT_EQ(buttonTrace("Fire1"), "U");
    // Now the button is held from two sides, directly and by the mouse. Lifting the direct press
    // alone must not release it.
    queue.buttonDown("Fire1");
    queue.mouseButtonDown(0);
    frame();
    queue.buttonUp("Fire1");
    frame();
    EXPECT_EQ(buttonTrace("Fire1"), "H") << "the mouse still holds it";
}

TEST_F(InputButtons, DefinedButtonsAndRebinding) {
    input.defineButton("Reload", {KeyCode::R});
    // Defining an existing name replaces its keys instead of adding to them, so Space no longer
    // works Jump.
    input.defineButton("Jump", {KeyCode::J});
    queue.keyDown(KeyCode::R);
    queue.keyDown(KeyCode::Space);
    frame();
    EXPECT_EQ(buttonTrace("Reload"), "HD");
    EXPECT_EQ(buttonTrace("Jump"), "-");
    queue.keyDown(KeyCode::J);
    frame();
    EXPECT_EQ(buttonTrace("Jump"), "HD");
}

TEST_F(InputButtons, UnknownButtonsReadFalseAndAreReportedOnce) {
    queue.buttonDown("Fier1");
    frame();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(input.getButton("Fier1"));
        EXPECT_FALSE(input.getButtonDown("Fier1"));
        frame();
    }
    // One error is for the direct press and one for the queries, although the loop asks six times.
    // Each kind of misuse is reported once per name.
    EXPECT_EQ(log.errorCount(), 2);
    EXPECT_TRUE(log.contains("input source: unknown button \"Fier1\" pressed"));
    EXPECT_TRUE(log.contains("input: unknown button \"Fier1\""));
}

// Frame time 0.1 s: the smoothed axis moves 0.3 per frame both ways.
TEST_F(InputAxes, KeyAxisRisesAndFallsAtThreeUnitsPerSecond) {
    std::vector<float> values, raws;
    queue.keyDown(KeyCode::D);
    for (int i = 0; i < 5; ++i) {
        frame();
        values.push_back(input.getAxis("Horizontal"));
        raws.push_back(input.getAxisRaw("Horizontal"));
    }
    queue.keyUp(KeyCode::D);
    for (int i = 0; i < 5; ++i) {
        frame();
        values.push_back(input.getAxis("Horizontal"));
        raws.push_back(input.getAxisRaw("Horizontal"));
    }
    // The rise is clamped at 1 (0.9 + 0.3 would be 1.2) and the fall at 0 (0.1 - 0.3 would be
    // -0.2). The raw value has no ramp: it is 1 for the five held frames and 0 after them.
    const std::vector<float> expected{0.3f, 0.6f, 0.9f, 1, 1, 0.7f, 0.4f, 0.1f, 0, 0};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(values[i], expected[i], 1e-5) << "frame " << i;
        EXPECT_EQ(raws[i], i < 5 ? 1.0f : 0.0f) << "frame " << i;
    }
}

TEST_F(InputAxes, ReversalSnapsToZeroFirst) {
    queue.keyDown(KeyCode::RightArrow);
    frame();
    frame();
    ASSERT_NEAR(input.getAxis("Horizontal"), 0.6f, 1e-5);
    queue.keyUp(KeyCode::RightArrow);
    queue.keyDown(KeyCode::LeftArrow);
    frame();
    // Without the snap the axis would go from 0.6 to 0.3 and still point right. It starts from 0
    // instead and reaches -0.3 within the same frame.
    EXPECT_NEAR(input.getAxis("Horizontal"), -0.3f, 1e-5);
    EXPECT_EQ(input.getAxisRaw("Horizontal"), -1.0f);
}

TEST_F(InputAxes, OpposingKeysCancel) {
    queue.keyDown(KeyCode::W);
    frame();
    queue.keyDown(KeyCode::S);
    frame();
    // Both keys are held, so -1 and +1 add up to 0. The smoothed value then falls back at its
    // usual rate, as after a release, with no snap.
    EXPECT_EQ(input.getAxisRaw("Vertical"), 0.0f);
    EXPECT_NEAR(input.getAxis("Vertical"), 0.0f, 1e-6) << "0.3 falls back by 0.3";
}

TEST_F(InputAxes, DefaultAxisKeys) {
    const struct {
        const char* axis;
        KeyCode key;
        float raw;
    } cases[] = {
        {"Horizontal", KeyCode::A, -1},
        {"Horizontal", KeyCode::D, 1},
        {"Horizontal", KeyCode::LeftArrow, -1},
        {"Horizontal", KeyCode::RightArrow, 1},
        {"Vertical", KeyCode::S, -1},
        {"Vertical", KeyCode::W, 1},
        // The up and down arrows switch weapons and do not walk.
        {"Vertical", KeyCode::DownArrow, 0},
        {"Vertical", KeyCode::UpArrow, 0},
    };
    for (const auto& c : cases) {
        queue.keyDown(c.key);
        frame();
        EXPECT_EQ(input.getAxisRaw(c.axis), c.raw) << c.axis << " " << keyName(c.key);
        queue.keyUp(c.key);
        // One held frame raised the axis by 0.3 at most, so it is back at 0 after the first of
        // these frames. The next row may pull the other way and needs an axis at rest.
        for (int i = 0; i < 3; ++i) frame();
        EXPECT_EQ(input.getAxis(c.axis), 0.0f);
    }
}

TEST_F(InputAxes, DirectValueHoldsUntilChangedAndIsNotSmoothed) {
    queue.setAxis("Horizontal", 0.5f);
    frame();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(input.getAxis("Horizontal"), 0.5f);
        EXPECT_EQ(input.getAxisRaw("Horizontal"), 0.5f);
        frame();
    }
    // A direct value does not spring back by itself. The source has to report 0 to let go of the
    // axis.
    queue.setAxis("Horizontal", 0);
    frame();
    EXPECT_EQ(input.getAxis("Horizontal"), 0.0f);
}

TEST_F(InputAxes, StrongerOfKeysAndDirectValueWins) {
    queue.setAxis("Horizontal", 0.5f);
    queue.keyDown(KeyCode::D);
    frame();
    EXPECT_EQ(input.getAxis("Horizontal"), 0.5f) << "the stick beats 0.3 from the key";
    EXPECT_EQ(input.getAxisRaw("Horizontal"), 1.0f);
    frame();
    EXPECT_NEAR(input.getAxis("Horizontal"), 0.6f, 1e-5);
    // Strength is compared by magnitude and the winner keeps its sign. The key's ramp goes on
    // underneath while it loses: 0.3 lost to 0.5, 0.6 then won, and now 0.9 loses to 0.95, so the
    // axis reads -0.95.
    queue.setAxis("Horizontal", -0.95f);
    frame();
    EXPECT_EQ(input.getAxis("Horizontal"), -0.95f) << "0.9 from the key loses";
}

TEST_F(InputAxes, UnknownAxisReadsZeroWithOneError) {
    queue.setAxis("Horizonal", 1);
    frame();
    EXPECT_EQ(input.getAxis("Horizonal"), 0.0f);
    EXPECT_EQ(input.getAxisRaw("Horizonal"), 0.0f);
    EXPECT_EQ(input.getAxis("Horizontal"), 0.0f);
    // One error for the value that was set and one for the two reads together. The correctly
    // spelled axis stays at 0, so a misspelt name is not matched to a similar one.
    EXPECT_EQ(log.errorCount(), 2);
    EXPECT_TRUE(log.contains("input source: unknown axis \"Horizonal\" set"));
    EXPECT_TRUE(log.contains("input: unknown axis \"Horizonal\""));
}

TEST_F(InputAxes, NonFiniteDirectValueIsRefused) {
    queue.setAxis("Vertical", 0.25f);
    // Reported after a good value in the same frame, so the check shows that the refused value
    // leaves the earlier one standing and does not reset the axis.
    queue.setAxis("Vertical", std::numeric_limits<float>::quiet_NaN());
    frame();
    EXPECT_EQ(input.getAxis("Vertical"), 0.25f);
    EXPECT_TRUE(log.containsFragment("non-finite"));
}

TEST_F(InputPointer, MotionDrivesMouseAxesForOneFrame) {
    // This first move is a jump from (0, 0) and counts as motion, so it gets a frame of its own
    // before anything is measured.
    queue.pointerMovedTo({100, 100});
    frame();
    queue.pointerMovedTo({110, 95});
    queue.pointerMovedTo({130, 80});
    frame();
    EXPECT_EQ(input.mousePosition(), Vector3(130, 80, 0));
    // The two reports add up from the last frame's position: 130 - 100 = 30 and 80 - 100 = -20. At
    // 0.1 per pixel the axes read 3 and -2.
    EXPECT_EQ(input.mouseDelta(), Vector2(30, -20));
    EXPECT_NEAR(input.getAxis("Mouse X"), 3.0f, 1e-5);
    EXPECT_NEAR(input.getAxis("Mouse Y"), -2.0f, 1e-5);
    EXPECT_NEAR(input.getAxisRaw("Mouse X"), 3.0f, 1e-5);
    frame();
    EXPECT_EQ(input.getAxis("Mouse X"), 0.0f);
    EXPECT_EQ(input.getAxis("Mouse Y"), 0.0f);
    EXPECT_EQ(input.mousePosition(), Vector3(130, 80, 0));
}

TEST_F(InputPointer, RelativeMotionKeepsThePosition) {
    queue.pointerMovedTo({640, 360});
    frame();
    // Relative reports feed only the motion. They add up to (10, 2), which gives 1.0 and 0.2 on
    // the axes, while the position stays where the last absolute report put it.
    queue.pointerMovedBy({5, 0});
    queue.pointerMovedBy({5, 2});
    frame();
    EXPECT_EQ(input.mousePosition(), Vector3(640, 360, 0));
    EXPECT_NEAR(input.getAxis("Mouse X"), 1.0f, 1e-5);
    EXPECT_NEAR(input.getAxis("Mouse Y"), 0.2f, 1e-5);
}

TEST_F(InputPointer, ScrollCountsForOneFrame) {
    // Wheel reports within one frame are summed, 1 + 2 = 3, and the next frame starts again from
    // zero.
    queue.scrolled({0, 1});
    queue.scrolled({0, 2});
    frame();
    EXPECT_EQ(input.mouseScrollDelta(), Vector2(0, 3));
    frame();
    EXPECT_EQ(input.mouseScrollDelta(), Vector2(0, 0));
}

}  // namespace
}  // namespace ragbox::test
