#pragma once
// One run of the program for the menu and economy tests: a headless engine with every engine
// module, on a settings database (a file, so that a second run can reopen it, or ":memory:"),
// with helpers to find scene objects and to read the log.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "platform/app/AppOptions.h"
#include "platform/app/EngineModules.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/settings/SettingsStore.h"

namespace ragbox::test {

class MetaRun {
public:
    static constexpr float kFrame = 1.0f / 50;

    explicit MetaRun(const std::string& settingsPath = ":memory:", uint64_t seed = 5) : engine(options(seed)) {
        registerGameTypes();
        AppOptions app;
        app.headless = true;
        installEngineModules(engine, app);
        auto opened = SettingsStore::open(settingsPath, engine.log());
        EXPECT_EQ(opened.problem, "") << settingsPath;
        engine.setSettings(std::move(opened.store));
    }

    static EngineOptions options(uint64_t seed) {
        EngineOptions o;
        o.seed = seed;
        o.echoLog = false;
        return o;
    }

    Scene& scene() { return engine.scene(); }
    SettingsStore& settings() { return engine.settings(); }
    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
    /// The object at `path`, active or not; throws when there is none.
    GameObject& at(const std::string& path) {
        GameObject* object = scene().findByPath(path);
        if (!object) throw std::runtime_error("no object '" + path + "' in the scene");
        return *object;
    }
    template <class T>
    T& component(const std::string& path) {
        T* found = at(path).getComponent<T>();
        if (!found) throw std::runtime_error("no such component on '" + path + "'");
        return *found;
    }
    /// Log lines of `level` (errors by default), in order.
    std::vector<std::string> lines(Log::Level level = Log::Level::Error) {
        std::vector<std::string> out;
        for (const Log::Line& line : engine.log().lines()) {
            if (line.level == level) out.push_back(line.text);
        }
        return out;
    }
    /// Info lines that start with `prefix`.
    std::vector<std::string> infoStartingWith(const std::string& prefix) {
        std::vector<std::string> out;
        for (const std::string& line : lines(Log::Level::Info)) {
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        }
        return out;
    }

    Engine engine;
};

}  // namespace ragbox::test
