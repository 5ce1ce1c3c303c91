#pragma once
// A headless engine with every engine module, a queue for scripted input, and helpers that
// build free-floating bodies. Frames of 0.02 s run exactly one physics tick each, so a test
// can predict the velocity a force leaves after one step.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/library/forces/ForcesLibraryTypes.h"
#include "platform/app/AppOptions.h"
#include "platform/app/EngineModules.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/QueuedInputSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace ragbox::test {

/// One engine with the modules the game runs with; tables of cases make one per case.
class ForcesWorld {
public:
    static constexpr float kStep = 0.02f;

    ForcesWorld() : engine(options()) {
        registerForcesLibraryTypes();
        queue = &engine.input().addSource(std::make_unique<QueuedInputSource>()).pending();
        AppOptions app;
        app.headless = true;
        installEngineModules(engine, app);
    }

    static EngineOptions options() {
        EngineOptions o;
        o.seed = 11;
        o.assetRoot = "";
        o.echoLog = false;
        return o;
    }

    Scene& scene() { return engine.scene(); }
    Log& log() { return engine.log(); }
    /// Runs `n` frames of one physics step each.
    void steps(int n = 1) {
        for (int i = 0; i < n; ++i) engine.frame(kStep);
    }
    /// A frame in which the virtual button `name` goes down (and stays held).
    void press(const std::string& name = "Fire1") {
        queue->buttonDown(name);
        steps();
    }
    void release(const std::string& name = "Fire1") {
        queue->buttonUp(name);
        steps();
    }

    /// A sphere of radius 0.25 with a rigid body of `mass`, gravity off, at `position`.
    GameObject& body(const std::string& name, const Vector3& position, float mass = 1) {
        GameObject& object = scene().createObject(name);
        object.transform().setPosition(position);
        object.addComponent<SphereCollider>()->setRadius(0.25f);
        Rigidbody* rb = object.addComponent<Rigidbody>();
        rb->setMass(mass);
        rb->setUseGravity(false);
        return object;
    }
    static Rigidbody& rb(GameObject& object) { return *object.getComponent<Rigidbody>(); }

    /// A static box of `size` centred at `position`.
    GameObject& wall(const std::string& name, const Vector3& position, const Vector3& size) {
        GameObject& object = scene().createObject(name);
        object.transform().setPosition(position);
        object.addComponent<BoxCollider>()->setSize(size);
        return object;
    }

    /// An empty object at `position` carrying a `T`.
    template <class T>
    T& behaviourAt(const std::string& name, const Vector3& position) {
        GameObject& object = scene().createObject(name);
        object.transform().setPosition(position);
        return *object.addComponent<T>();
    }

    Engine engine;
    InputFrame* queue = nullptr;
};

class ForcesFixture : public ::testing::Test, public ForcesWorld {};

/// Expects two vectors to agree component by component within `tolerance`.
inline void expectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

}  // namespace ragbox::test
