#pragma once
// A headless engine with every engine module, as the command line runs it, and helpers that
// build the small scenes the rendering helpers need: a textured cube, a ground slab, a main
// camera, a UI canvas. The screen is put back to its default size after each test, since it
// is one per process.
#include <gtest/gtest.h>

#include <string>

#include "game/library/rendering/RenderingLibraryTypes.h"
#include "platform/app/AppOptions.h"
#include "platform/app/EngineModules.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"

namespace ragbox::test {

class RenderingWorld {
public:
    static constexpr float kFrame = 0.02f;

    RenderingWorld() : engine(options()) {
        registerRenderingLibraryTypes();
        AppOptions app;
        app.headless = true;
        installEngineModules(engine, app);
    }
    ~RenderingWorld() { Screen::reset(); }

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
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }

    /// An empty object at `position`.
    GameObject& object(const std::string& name, const Vector3& position = Vector3(0)) {
        GameObject& made = scene().createObject(name);
        made.transform().setPosition(position);
        return made;
    }
    /// A cube drawn with a material of its own, shared with nothing yet.
    MeshRenderer& cube(const std::string& name, const Vector3& position = Vector3(0)) {
        MeshRenderer* renderer = object(name, position).addComponent<MeshRenderer>();
        renderer->mesh = MeshPrimitives::cube();
        renderer->setSharedMaterial(std::make_shared<Material>(name + " material"));
        return *renderer;
    }
    /// A static slab whose top face is at height 0, 20 units wide.
    GameObject& ground() {
        GameObject& slab = object("Ground", Vector3(0, -0.5f, 0));
        slab.addComponent<BoxCollider>()->setSize(Vector3(20, 1, 20));
        return slab;
    }
    /// A camera tagged "MainCamera" at `position`, looking along +z.
    Camera& mainCamera(const Vector3& position = Vector3(0)) {
        GameObject& viewer = object("Viewer", position);
        viewer.setTag("MainCamera");
        return *viewer.addComponent<Camera>();
    }

    Engine engine;
};

class RenderingFixture : public ::testing::Test, public RenderingWorld {};

inline void expectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

}  // namespace ragbox::test
