// Trigger volumes that hold an animator bool or fire animator triggers as colliders pass.
// Balls fly through a 2-unit volume at 5 units a second: in at about frame 15, out by 45.
#include <cstdio>
#include <fstream>

#include "RenderingFixture.h"
#include "game/library/rendering/SetAnimationBoolOnTrigger.h"
#include "game/library/rendering/TriggerAnimationOnTrigger.h"
#include "platform/animation/Animator.h"

namespace ragbox::test {
namespace {

// Sends balls through trigger volumes and watches what the sensors do to an animator. volume(),
// ball() and animatorOn() build the pieces, frames() moves the balls, and the tests then read the
// animator's bool, its state name or the log. Names and targets are set on a sensor before the
// first frame, since its start step already looks for an animator.
class AnimatorTriggerTest : public RenderingFixture {
protected:
    GameObject& volume(const std::string& name) {
        GameObject& zone = object(name);
        BoxCollider* box = zone.addComponent<BoxCollider>();
        box->setSize(Vector3(2));
        box->setIsTrigger(true);
        return zone;
    }
    /// A weightless ball flying along +x from x = `startX`.
    GameObject& ball(float startX, float y = 0) {
        // From x = -3 a ball of radius 0.25 touches the volume at x = -1.25 after 0.35 s and is
        // clear of it at x = 1.25 after 0.85 s. A test of 60 frames, 1.2 s, covers the whole
        // flight.
        GameObject& made = object("Ball", Vector3(startX, y, 0));
        made.addComponent<SphereCollider>()->setRadius(0.25f);
        Rigidbody* body = made.addComponent<Rigidbody>();
        body->setUseGravity(false);
        body->setVelocity(Vector3(5, 0, 0));
        return made;
    }
    Animator& animatorOn(GameObject& owner, const std::string& controller,
                         const std::string& bone) {
        GameObject& part = object(bone);
        part.transform().setParent(&owner.transform(), false);
        Animator* animator = owner.addComponent<Animator>();
        animator->setController(controller);
        return *animator;
    }
};

TEST_F(AnimatorTriggerTest, TheBoolHoldsWhileInsideAndTheFirstToLeaveClearsIt) {
    // The door stands well away from the flight path, so its animator can react only through the
    // sensor's target.
    GameObject& door = object("Door", Vector3(0, 0, 20));
    Animator& animator = animatorOn(door, "sliding_door", "Panel");
    GameObject& zone = volume("Porch");
    auto* sensor = zone.addComponent<SetAnimationBoolOnTrigger>();
    sensor->animationBoolName = "Open";
    sensor->target = Ref<Animator>(&animator);
    ball(-3);
    ball(-3.5f, 0.5f);  // half a unit behind and above: leaves a tenth of a second later
    bool seenOpen = false;
    int frame = 0;
    // Stops once the bool has been seen on and is off again, so frame tells when it was cleared.
    // Without seenOpen the loop would end at once, because the bool starts off.
    for (; frame < 60 && !(seenOpen && !animator.getBool("Open")); ++frame) {
        frames();
        seenOpen = seenOpen || animator.getBool("Open");
    }
    EXPECT_TRUE(seenOpen);
    EXPECT_FALSE(animator.getBool("Open"));
    // The first ball leaves at x = 1.25, 0.85 s in; the second is still inside then.
    EXPECT_NEAR(frame, 43, 2);
    // By now the second ball has left too, at 0.95 s, and its exit must not disturb the door as it
    // settles.
    frames(10);
    EXPECT_EQ(animator.currentStateName(), "shut");
    EXPECT_EQ(log().errorCount(), 0);
}

TEST_F(AnimatorTriggerTest, EnterAndExitFireTheirTriggersOnTheOwnAnimator) {
    GameObject& lamp = volume("Lamp");
    Animator& animator = animatorOn(lamp, "signal_lamp", "Bulb");
    auto* sensor = lamp.addComponent<TriggerAnimationOnTrigger>();
    sensor->onVolumeEnterParameterName = "Arrive";
    sensor->onVolumeExitParameterName = "Leave";
    ball(-3);
    std::vector<std::string> states;
    for (int i = 0; i < 60; ++i) {
        frames();
        const std::string state = animator.currentStateName();
        // Adds a state only when it differs from the last, so the list holds the order of states
        // and not how long each lasted.
        if (states.empty() || states.back() != state) states.push_back(state);
    }
    // The test never assigns this reference: the sensor has to find the animator on its own
    // object.
    EXPECT_EQ(sensor->animator.get(), &animator);
    EXPECT_EQ(states, (std::vector<std::string>{"low", "high", "low"}));
    EXPECT_EQ(log().errorCount(), 0);
}

TEST_F(AnimatorTriggerTest, AnUnsetNameIsNotSentButAnEmptyOneIs) {
    GameObject& lamp = volume("Lamp");
    Animator& animator = animatorOn(lamp, "signal_lamp", "Bulb");
    auto* sensor = lamp.addComponent<TriggerAnimationOnTrigger>();
    sensor->onVolumeEnterParameterName = "Arrive";
    ball(-3);
    frames(60);
    EXPECT_EQ(animator.currentStateName(), "high") << "no exit trigger fired";
    EXPECT_EQ(log().errorCount(), 0);

    // The exit name is still unset, and an optional holding an empty string counts as set. The
    // first ball is already past the volume at about x = 3, so the new error comes from the second
    // ball's entry.
    sensor->onVolumeEnterParameterName = "";
    ball(-3);
    frames(60);
    EXPECT_TRUE(log().containsFragment("has no parameter ''"))
        << "the empty name reached the animator";
}

TEST_F(AnimatorTriggerTest, WithNoAnimatorAnywhereTheStartStepLogsTheOneLine) {
    GameObject& zone = volume("Zone");
    auto* sensor = zone.addComponent<TriggerAnimationOnTrigger>();
    sensor->onVolumeEnterParameterName = "Arrive";
    ball(-3);
    frames(60);
    // An assertion rather than an expectation, because the next checks index the first log line.
    // They also need the error to be the very first thing logged.
    ASSERT_EQ(log().errorCount(), 1);
    EXPECT_EQ(log().lines()[0].text, TriggerAnimationOnTrigger::kNoAnimatorLine);
    EXPECT_EQ(log().lines()[0].context, "Zone");
}

TEST_F(AnimatorTriggerTest, AScenesUnsetParameterNamesLoadAsAbsentAndNullClearsOne) {
    const std::string path = ::testing::TempDir() + "/ragbox-trigger-names.json";
    {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before loadScene() reads it.
        std::ofstream(path) << R"({"objects": [{"name": "Lamp", "components": [
            {"type": "Animator", "controller": "signal_lamp"},
            {"type": "TriggerAnimationOnTrigger", "onVolumeEnterParameterName": "",
             "onVolumeExitParameterName": null}]}]})";
    }
    engine.loadScene(path);
    auto* sensor = scene().find("Lamp")->getComponent<TriggerAnimationOnTrigger>();
    ASSERT_NE(sensor, nullptr);
    // Comparing with an optional that holds "" fails both for an absent value and for any other
    // text.
    EXPECT_EQ(sensor->onVolumeEnterParameterName, std::optional<std::string>(""));
    EXPECT_FALSE(sensor->onVolumeExitParameterName.has_value());
    std::remove(path.c_str());
}

}  // namespace
}  // namespace ragbox::test
