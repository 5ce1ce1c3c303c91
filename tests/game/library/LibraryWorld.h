#pragma once
// The headless world every library family's tests start from: an engine with every engine
// module, installed as the command line does headless, a queue for scripted input, and the
// builders all families need. Each family's world registers its own types and adds its own
// builders on top. Frames of 0.02 s run exactly one physics step each, so a test can count
// forces, air, health and delays in steps.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/app/AppOptions.h"
#include "platform/app/EngineModules.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/QueuedInputSource.h"
#include "platform/physics/BoxCollider.h"
#include "tests/support/HeadlessGame.h"

namespace ragbox::test {

class LibraryWorld : public HeadlessGame {
public:
    static constexpr float kStep = 0.02f;

    /// `seed` is fixed per family so that random draws in its tests stay the same; `frame`
    /// is the length of a frame that frames() runs.
    explicit LibraryWorld(uint64_t seed, float frame = kStep)
        : HeadlessGame(quietOptions(seed), frame) {
        queue = &engine.input().addSource(std::make_unique<QueuedInputSource>()).pending();
        AppOptions app;
        app.headless = true;
        installEngineModules(engine, app);
    }

    /// Runs `n` frames of one physics step each.
    void steps(int n = 1) { frames(n, kStep); }
    /// A frame in which the virtual button `name` goes down (and stays held).
    void press(const std::string& name = "Fire1") {
        queue->buttonDown(name);
        steps();
    }
    void release(const std::string& name = "Fire1") {
        queue->buttonUp(name);
        steps();
    }

    /// An empty object at `position`.
    GameObject& object(const std::string& name, const Vector3& position = Vector3(0),
                       Transform* parent = nullptr) {
        GameObject& made = scene().createObject(name, parent);
        made.transform().setPosition(position);
        return made;
    }
    /// A static box of `size` centred at `position`.
    GameObject& wall(const std::string& name, const Vector3& position, const Vector3& size,
                     Transform* parent = nullptr) {
        GameObject& made = object(name, position, parent);
        made.addComponent<BoxCollider>()->setSize(size);
        return made;
    }
    /// An empty object at `position` carrying a `T`.
    template <class T>
    T& behaviourAt(const std::string& name, const Vector3& position = Vector3(0)) {
        return *object(name, position).addComponent<T>();
    }

    /// Whether any log line contains `part`.
    bool logged(const std::string& part) {
        for (const Log::Line& line : engine.log().lines())
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }

    InputFrame* queue = nullptr;
};

/// Expects two vectors to agree component by component within `tolerance`.
inline void expectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

}  // namespace ragbox::test
