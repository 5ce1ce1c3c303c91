#pragma once
// A headless engine with the animation module, a small body (Pelvis with two legs and a
// head) and controller files written into a fresh assets folder for each test.
#include <gtest/gtest.h>
#include <stdlib.h>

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

class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() : engine(options()) {
        engine.addModule(std::make_unique<AnimationModule>(engine));
        body = &engine.scene().createObject("Body");
        GameObject& pelvis = engine.scene().createObject("Pelvis", &body->transform());
        legL = &engine.scene().createObject("UpperLegL", &pelvis.transform()).transform();
        legR = &engine.scene().createObject("UpperLegR", &pelvis.transform()).transform();
        head = &engine.scene().createObject("Head", &pelvis.transform()).transform();
    }
    ~AnimationTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    EngineOptions options() {
        registerAnimationTypes();
        registerType<StepCounter, Behaviour>("TestStepCounter");
        char pattern[] = "/tmp/ragbox-animation-XXXXXX";
        if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
        root_ = pattern;
        std::filesystem::create_directories(root_ + "/animations");
        return EngineOptions{.seed = 1, .assetRoot = root_, .echoLog = false};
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

    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }

    /// Angle in degrees between a bone's local rotation and Euler angles `degrees`.
    static float angleTo(const Transform* bone, Vector3 degrees) {
        return rotation::angle(bone->localRotation(), rotation::fromEuler(degrees));
    }

    std::string root_;
    Engine engine;
    GameObject* body = nullptr;
    Transform* legL = nullptr;
    Transform* legR = nullptr;
    Transform* head = nullptr;
};

}  // namespace ragbox::test
