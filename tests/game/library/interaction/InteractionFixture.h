#pragma once
// A headless engine with every engine module and a queue for scripted input. Frames of
// 0.02 s run exactly one physics step each, so air, health and delays can be counted in
// steps. Helpers build the walls the rays strike, trigger volumes and bodies that enter them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/library/interaction/InteractionLibraryTypes.h"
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

class InteractionWorld {
public:
    static constexpr float kStep = 0.02f;

    InteractionWorld() : engine(options()) {
        registerInteractionLibraryTypes();
        queue = &engine.input().addSource(std::make_unique<QueuedInputSource>()).pending();
        AppOptions app;
        app.headless = true;
        installEngineModules(engine, app);
    }

    static EngineOptions options() {
        EngineOptions o;
        o.seed = 7;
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
    /// A press and release: down in one frame, up in the next.
    void tap(const std::string& name = "Fire1") {
        press(name);
        release(name);
    }

    GameObject& object(const std::string& name, const Vector3& position = Vector3(0),
                       Transform* parent = nullptr) {
        GameObject& o = scene().createObject(name, parent);
        o.transform().setPosition(position);
        return o;
    }
    /// A static box of `size` centred at `position`.
    GameObject& wall(const std::string& name, const Vector3& position, const Vector3& size,
                     Transform* parent = nullptr) {
        GameObject& o = object(name, position, parent);
        o.addComponent<BoxCollider>()->setSize(size);
        return o;
    }
    /// A trigger volume (water, for PlayerOxygen) of `size` centred at `position`.
    GameObject& volume(const std::string& name, const Vector3& position, const Vector3& size) {
        GameObject& o = wall(name, position, size);
        o.getComponent<BoxCollider>()->setIsTrigger(true);
        return o;
    }
    /// A weightless ball of radius 0.25 that stays where it is put.
    GameObject& ball(const std::string& name, const Vector3& position) {
        GameObject& o = object(name, position);
        o.addComponent<SphereCollider>()->setRadius(0.25f);
        o.addComponent<Rigidbody>()->setUseGravity(false);
        return o;
    }
    /// An empty object at `position` carrying a `T`.
    template <class T>
    T& behaviourAt(const std::string& name, const Vector3& position = Vector3(0)) {
        return *object(name, position).addComponent<T>();
    }

    Engine engine;
    InputFrame* queue = nullptr;
};

class InteractionFixture : public ::testing::Test, public InteractionWorld {};

}  // namespace ragbox::test
