#pragma once
// A headless engine with the animation module, a small body (Pelvis with two legs and a
// head) and controller files written into a fresh assets folder for each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/animation/AnimationModule.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Rotation.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace ragbox::test {

/// Counts the animation events it receives, and has the face's Blinking flag.
class StepCounter : public Behaviour {
public:
    int steps = 0;
    float lastArgument = 0;
    bool Blinking = false;
    void Step() { ++steps; }
    void StepWith(float value) {
        ++steps;
        lastArgument = value;
    }
    static void describe(TypeBuilder<StepCounter>& t) {
        t.field("Blinking", &StepCounter::Blinking)
            .op("Step", &StepCounter::Step)
            .op("StepWith", &StepCounter::StepWith);
    }
};

/// The assets folder of one test, with its animations folder; made before the engine.
struct AnimationAssets {
    AnimationAssets() { std::filesystem::create_directories(folder.file("animations")); }
    TempDir folder;
    std::string root_ = folder.path();
};

class AnimationTest : public ::testing::Test, protected AnimationAssets, public HeadlessGame {
protected:
    AnimationTest() : HeadlessGame(options(), 1.0f / 60.0f) {
        engine.addModule(std::make_unique<AnimationModule>(engine));
        body = &engine.scene().createObject("Body");
        GameObject& pelvis = engine.scene().createObject("Pelvis", &body->transform());
        legL = &engine.scene().createObject("UpperLegL", &pelvis.transform()).transform();
        legR = &engine.scene().createObject("UpperLegR", &pelvis.transform()).transform();
        head = &engine.scene().createObject("Head", &pelvis.transform()).transform();
    }

    EngineOptions options() {
        registerAnimationTypes();
        registerType<StepCounter, Behaviour>("TestStepCounter");
        return quietOptions(1, root_);
    }

    /// Writes assets/animations/NAME.json.
    void writeController(const std::string& name, const std::string& json) {
        std::ofstream(root_ + "/animations/" + name + ".json") << json;
    }

    /// An animator on the body playing `controller`.
    Animator& animate(const std::string& controller) {
        Animator* animator = body->addComponent<Animator>();
        animator->setController(controller);
        return *animator;
    }

    /// Angle in degrees between a bone's local rotation and Euler angles `degrees`.
    static float angleTo(const Transform* bone, Vector3 degrees) {
        return rotation::angle(bone->localRotation(), rotation::fromEuler(degrees));
    }

    GameObject* body = nullptr;
    Transform* legL = nullptr;
    Transform* legR = nullptr;
    Transform* head = nullptr;
};

}  // namespace ragbox::test
