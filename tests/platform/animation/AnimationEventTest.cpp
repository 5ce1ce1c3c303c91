// Events of a clip call operations on the object once per cycle, or write a field.
#include "AnimationFixture.h"

namespace ragbox::test {
namespace {

// A one-second walk with a footstep at each foot contact, and a blink that closes the lids
// from 0.81 s to 0.91 s of each cycle.
const char* kEvents = R"({
  "parameters": {"Stop": "bool"},
  "clips": {
    "walk": {"length": 1, "events": [
        {"time": 0.25, "operation": "Step"},
        {"time": 0.75, "operation": "StepWith", "argument": 2.5}]},
    "blink": {"length": 1, "events": [
        {"time": 0.81, "set": "Blinking", "value": true, "upwards": true},
        {"time": 0.91, "set": "Blinking", "value": false, "upwards": true}]},
    "start": {"length": 1, "loop": false, "events": [{"time": 0, "operation": "Step"}]}
  },
  "states": {
    "walk": {"clip": "walk", "transitions": [{"to": "start", "conditions": [{"parameter": "Stop", "equals": true}]}]},
    "blink": {"clip": "blink"},
    "start": {"clip": "start"}
  }
})";

using AnimationEvents = AnimationTest;

TEST_F(AnimationEvents, EachEventCallsItsOperationOncePerCycle) {
    writeController("body", kEvents);
    StepCounter& counter = *body->addComponent<StepCounter>();
    animate("body");
    frames(60 * 3 + 1);  // three cycles
    EXPECT_EQ(counter.steps, 6);
    EXPECT_FLOAT_EQ(counter.lastArgument, 2.5f);

    // A frame that plays two whole cycles calls twice for each event.
    Animator& animator = *body->getComponent<Animator>();
    animator.speed = 8;
    engine.frame(0.25f);
    EXPECT_EQ(counter.steps, 10);
    EXPECT_EQ(engine.log().errorCount(), 0);
}

TEST_F(AnimationEvents, EventAtTheStartFiresOnceForAClipThatDoesNotLoop) {
    writeController("body", kEvents);
    StepCounter& counter = *body->addComponent<StepCounter>();
    Animator& animator = animate("body");
    animator.play("start");
    frames(120);
    EXPECT_EQ(counter.steps, 1);
}

TEST_F(AnimationEvents, FieldEventReachesTheBodyFromTheFace) {
    writeController("lids", kEvents);
    StepCounter& character = *body->addComponent<StepCounter>();
    GameObject& face = engine.scene().createObject("Face", head);
    Animator& lids = *face.addComponent<Animator>();
    lids.setController("lids");
    lids.play("blink");
    std::string trace;
    for (int frame = 0; frame < 120; ++frame) {
        engine.frame(0.05f);
        trace += character.Blinking ? 'X' : '.';
    }
    // Closed from 0.81 s to 0.91 s of each one-second cycle: the frames ending at 0.85 and
    // 0.9 s, and a second later.
    std::string expected(40, '.');
    for (int frame : {16, 17, 36, 37}) expected[size_t(frame)] = 'X';
    EXPECT_EQ(trace.substr(0, 40), expected);
    EXPECT_EQ(engine.log().errorCount(), 0);
}

TEST_F(AnimationEvents, OperationMayDisableTheAnimatorThatCalledIt) {
    writeController("body", kEvents);
    StepCounter& counter = *body->addComponent<StepCounter>();
    Animator& animator = animate("body");
    Animator& other = *engine.scene().createObject("Other").addComponent<Animator>();
    other.setController("body");
    frames(10);
    animator.setEnabled(false);  // as a ragdoll switch called from an event would
    other.setEnabled(false);
    frames(60);
    EXPECT_EQ(counter.steps, 0);
    EXPECT_EQ(engine.module<AnimationModule>()->animatorCount(), 0u);
}

}  // namespace
}  // namespace ragbox::test
