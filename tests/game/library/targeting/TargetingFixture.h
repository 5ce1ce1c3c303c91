#pragma once
// A headless engine with every engine module and helpers that build what the targeting
// behaviours look at: a main camera, static boxes with a visible cube mesh, free bodies and
// an empty object carrying a behaviour. Frames of 0.02 s run exactly one physics tick each.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/library/targeting/TargetingLibraryTypes.h"
#include "platform/app/AppOptions.h"
#include "platform/app/EngineModules.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/math/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"

namespace ragbox::test {

class TargetingWorld {
public:
    static constexpr float kStep = 0.02f;

    TargetingWorld() : engine(options()) {
        Screen::reset();
        registerTargetingLibraryTypes();
        AppOptions app;
        app.headless = true;
        installEngineModules(engine, app);
    }
    ~TargetingWorld() { Screen::reset(); }

    static EngineOptions options() {
        EngineOptions o;
        o.seed = 5;
        o.assetRoot = "";
        o.echoLog = false;
        return o;
    }

    Scene& scene() { return engine.scene(); }
    Log& log() { return engine.log(); }
    void steps(int n = 1) {
        for (int i = 0; i < n; ++i) engine.frame(kStep);
    }

    /// The main camera at `position`, turned by Euler angles `euler` (degrees).
    Camera& mainCamera(const Vector3& position, const Vector3& euler = Vector3(0)) {
        GameObject& object = scene().createObject("Eye");
        object.setTag("MainCamera");
        object.transform().setPosition(position);
        object.transform().setRotation(rotation::fromEuler(euler));
        return *object.addComponent<Camera>();
    }

    /// A static box of `size` centred at `position`, drawn as a cube of that size.
    GameObject& box(const std::string& name, const Vector3& position, const Vector3& size = Vector3(1)) {
        GameObject& object = scene().createObject(name);
        object.transform().setPosition(position);
        object.transform().setLocalScale(size);
        object.addComponent<BoxCollider>();
        object.addComponent<MeshRenderer>()->mesh = Mesh::primitive(PrimitiveType::Cube);
        return object;
    }

    /// A sphere of radius 0.25 with a rigid body, gravity off, at `position`.
    GameObject& body(const std::string& name, const Vector3& position) {
        GameObject& object = scene().createObject(name);
        object.transform().setPosition(position);
        object.addComponent<SphereCollider>()->setRadius(0.25f);
        object.addComponent<Rigidbody>()->setUseGravity(false);
        return object;
    }
    static Rigidbody& rb(GameObject& object) { return *object.getComponent<Rigidbody>(); }

    /// An empty object at `position` carrying a `T`.
    template <class T>
    T& behaviourAt(const std::string& name, const Vector3& position, const Vector3& euler = Vector3(0)) {
        GameObject& object = scene().createObject(name);
        object.transform().setPosition(position);
        object.transform().setRotation(rotation::fromEuler(euler));
        return *object.addComponent<T>();
    }

    /// Whether the log has an error line containing `fragment`.
    bool loggedError(const std::string& fragment) {
        for (const Log::Line& line : log().lines()) {
            if (line.level == Log::Level::Error && line.text.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    Engine engine;
};

class TargetingFixture : public ::testing::Test, public TargetingWorld {};

/// Expects two vectors to agree component by component within `tolerance`.
inline void expectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

}  // namespace ragbox::test
