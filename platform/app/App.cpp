#include "platform/app/App.h"

#include <iostream>

#include "platform/app/EngineModules.h"
#include "platform/core/Engine.h"
#include "platform/core/LoadError.h"
#include "platform/core/StateDump.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/settings/SettingsStore.h"

namespace ragbox {

int App::main(int argc, char** argv) {
    AppOptions options;
    if (auto exitCode = AppOptions::parse(argc, argv, options)) return *exitCode;
    try {
        return App(std::move(options)).run();
    } catch (const std::exception& e) {
        std::cerr << "ragbox: internal failure: " << e.what() << '\n';
        return kExitFailure;
    }
}

App::App(AppOptions options) : options_(std::move(options)) {}

App::~App() = default;

int App::run() {
    if (int code = setUp(); code != kExitOk) return code;
    runFrames();
    return finish();
}

int App::setUp() {
    EngineOptions engineOptions;
    engineOptions.seed = options_.seed;
    engine_ = std::make_unique<Engine>(engineOptions);
    Log& log = engine_->log();
    if (!options_.log.empty() && !log.copyTo(options_.log)) return kExitBadInput;
    std::string settingsPath = options_.settings.empty() ? SettingsStore::defaultPath() : options_.settings;
    auto opened = SettingsStore::open(settingsPath, log);
    engine_->setSettings(std::move(opened.store));
    if (!opened.problem.empty()) {
        std::cerr << "ragbox: " << opened.problem << '\n';
        return kExitBadInput;
    }
    if (!options_.input.empty()) {
        auto script = ScriptedInputSource::load(options_.input, log);
        if (!script.source) return kExitBadInput;
        engine_->input().addSource(std::move(script.source));
    }
    if (!installEngineModules(*engine_, options_)) return kExitBadInput;
    try {
        engine_->loadScene(options_.scene.empty() ? kFirstScene : options_.scene);
    } catch (const LoadError& e) {
        log.error(e.what());
        return kExitBadInput;
    }
    return kExitOk;
}

bool App::limitReached(int frames, double seconds) const {
    if (engine_->quitRequested()) return true;
    if (options_.frames && frames >= *options_.frames) return true;
    return options_.seconds && seconds >= *options_.seconds - 1e-9;
}

void App::runFrames() {
    float dt = options_.dt.value_or(1.0f / 60.0f);
    int frames = 0;
    double seconds = 0;
    while (!limitReached(frames, seconds)) {
        engine_->frame(dt);
        ++frames;
        seconds += dt;
    }
}

int App::finish() {
    if (!options_.dumpState.empty()) {
        std::string error = StateDump::write(*engine_, options_.dumpState);
        if (!error.empty()) {
            engine_->log().error(error);
            return kExitBadInput;
        }
    }
    engine_->settings().save();
    return kExitOk;
}

}  // namespace ragbox
