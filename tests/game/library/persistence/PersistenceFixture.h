#pragma once
// One run of the program: a headless engine with every engine module whose settings store is
// a database file, opened when the run starts and closed (after every destroy step) when it
// ends. Two runs on the same file are two program runs, so the shared cube counter is reset
// between them as a fresh process would have it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/GameTypes.h"
#include "game/library/persistence/CubeSave.h"
#include "platform/app/AppOptions.h"
#include "platform/app/EngineModules.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/UiModule.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace ragbox::test {

class ProgramRun : public HeadlessGame {
public:
    static constexpr float kFrame = 0.02f;

    /// Starts a run on the settings database at `settingsPath` (":memory:" for none).
    explicit ProgramRun(const std::string& settingsPath) : HeadlessGame(quietOptions(5), kFrame) {
        CubeSave::currentCubeID = 0;
        registerGameTypes();
        AppOptions app;
        app.headless = true;
        installEngineModules(engine, app);
        auto opened = SettingsStore::open(settingsPath, engine.log());
        EXPECT_EQ(opened.problem, "") << settingsPath;
        engine.setSettings(std::move(opened.store));
    }

    SettingsStore& settings() { return engine.settings(); }
    /// The texts of the GUI labels drawn in the last frame.
    std::vector<std::string> labels() {
        std::vector<std::string> out;
        if (auto* ui = engine.module<UiModule>()) {
            for (const GuiLabel& label : ui->guiLabels()) out.push_back(label.text);
        }
        return out;
    }
};

/// Reads back what a finished run left in the database file.
inline std::unique_ptr<SettingsStore> reopen(const std::string& path, Log& log) {
    return SettingsStore::open(path, log).store;
}

}  // namespace ragbox::test
