#pragma once
// A headless engine with every engine module, a queue for scripted input, a main camera and
// helpers that build bodies, walls and trigger volumes. Frames of 0.02 s run exactly one
// physics tick each, so a test can predict every step a mover takes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/library/movement/MovementLibraryTypes.h"
#include "platform/app/AppOptions.h"
#include "platform/app/EngineModules.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/QueuedInputSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"

namespace ragbox::test {

class MovementWorld {
public:
    static constexpr float kStep = 0.02f;

    MovementWorld() : engine(options()) {
        registerMovementLibraryTypes();
        queue = &engine.input().addSource(std::make_unique<QueuedInputSource>()).pending();
        AppOptions app;
        app.headless = true;
        installEngineModules(engine, app);
    }

    static EngineOptions options() {
        EngineOptions o;
        o.seed = 5;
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
    /// A frame in which `key` goes down, then one in which it is released.
    void tap(KeyCode key) {
        queue->keyDown(key);
        steps();
        queue->keyUp(key);
    }
    /// A frame in which pointer button 0 goes down at `pixel`, then its release is queued.
    void clickAt(Vector2 pixel) {
        queue->pointerMovedTo(pixel);
        queue->mouseButtonDown(0);
        steps();
        queue->mouseButtonUp(0);
    }

    /// The main camera at `position` looking along `forward`.
    Camera& mainCamera(const Vector3& position, const Vector3& forward = axis::forward) {
        GameObject& object = scene().createObject("Main Camera");
        object.setTag("MainCamera");
        object.transform().setPosition(position);
        object.transform().setForward(forward);
        return *object.addComponent<Camera>();
    }

    /// A sphere of radius 0.25 with a rigid body of mass 1 at `position`.
    GameObject& body(const std::string& name, const Vector3& position, bool gravity = false) {
        GameObject& object = scene().createObject(name);
        object.transform().setPosition(position);
        object.addComponent<SphereCollider>()->setRadius(0.25f);
        object.addComponent<Rigidbody>()->setUseGravity(gravity);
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

    /// A static trigger box of `size` centred at `position`, carrying a `T`.
    template <class T>
    T& volume(const std::string& name, const Vector3& position, const Vector3& size) {
        GameObject& object = wall(name, position, size);
        object.getComponent<BoxCollider>()->setIsTrigger(true);
        return *object.addComponent<T>();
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

class MovementFixture : public ::testing::Test, public MovementWorld {};

/// Expects two vectors to agree component by component within `tolerance`.
inline void expectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

}  // namespace ragbox::test
