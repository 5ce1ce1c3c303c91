#pragma once
// A headless engine with every engine module, templates built in the template store (so that
// a template's own behaviours never run), and counts of the copies a spawner leaves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "platform/app/AppOptions.h"
#include "platform/app/EngineModules.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/input/Input.h"
#include "platform/input/QueuedInputSource.h"
#include "platform/physics/BoxCollider.h"

namespace ragbox::test {

class SpawningWorld {
public:
    /// A frame length that adds up exactly, so delayed calls fall due on a predictable frame.
    static constexpr float kFrame = 1.0f / 64;

    SpawningWorld() : engine(options()) {
        registerGameTypes();
        queue = &engine.input().addSource(std::make_unique<QueuedInputSource>()).pending();
        AppOptions app;
        app.headless = true;
        installEngineModules(engine, app);
    }

    static EngineOptions options() {
        EngineOptions o;
        o.seed = 17;
        o.assetRoot = "";
        o.echoLog = false;
        return o;
    }

    Scene& scene() { return engine.scene(); }
    Log& log() { return engine.log(); }
    void frames(int n = 1, float dt = kFrame) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }

    /// An empty template named `name` in the template store.
    GameObject& templateObject(const std::string& name) {
        GameObject& root = engine.templates().store().createObject(name);
        engine.templates().add(name, root);
        return root;
    }

    /// The objects named `name` in the scene, in hierarchy order.
    std::vector<GameObject*> copiesOf(const std::string& name) {
        std::vector<GameObject*> out;
        for (GameObject* object : engine.scene().objectsInHierarchyOrder())
            if (object->name() == name) out.push_back(object);
        return out;
    }
    int countOf(const std::string& name) { return static_cast<int>(copiesOf(name).size()); }

    /// A static box of `size` centred at `position`.
    GameObject& wall(const std::string& name, const Vector3& position, const Vector3& size) {
        GameObject& object = scene().createObject(name);
        object.transform().setPosition(position);
        object.addComponent<BoxCollider>()->setSize(size);
        return object;
    }

    /// An object at `position` carrying a `T`, added before the first frame so that its start
    /// step runs in that frame.
    template <class T>
    T& behaviourAt(const std::string& name, const Vector3& position = Vector3(0)) {
        GameObject& object = scene().createObject(name);
        object.transform().setPosition(position);
        return *object.addComponent<T>();
    }

    bool logged(const std::string& part) {
        for (const Log::Line& line : engine.log().lines())
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }

    Engine engine;
    InputFrame* queue = nullptr;
};

class SpawningFixture : public ::testing::Test, public SpawningWorld {};

inline void expectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

}  // namespace ragbox::test
