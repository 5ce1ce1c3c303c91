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
#include "tests/support/HeadlessGame.h"

namespace ragbox::test {

class MetaRun : public HeadlessGame {
public:
    static constexpr float kFrame = 1.0f / 50;

    explicit MetaRun(const std::string& settingsPath = ":memory:", uint64_t seed = 5)
        : HeadlessGame(quietOptions(seed), kFrame) {
        registerGameTypes();
        AppOptions app;
        app.headless = true;
        installEngineModules(engine, app);
        auto opened = SettingsStore::open(settingsPath, engine.log());
        EXPECT_EQ(opened.problem, "") << settingsPath;
        engine.setSettings(std::move(opened.store));
    }

    SettingsStore& settings() { return engine.settings(); }
    /// Log lines of `level` (errors by default), in order.
    std::vector<std::string> lines(Log::Level level = Log::Level::Error) { return logLines(level); }
    /// Info lines that start with `prefix`.
    std::vector<std::string> infoStartingWith(const std::string& prefix) {
        std::vector<std::string> out;
        for (const std::string& line : lines(Log::Level::Info)) {
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        }
        return out;
    }
};

}  // namespace ragbox::test
