/*
 * Runs the program in three stages: setUp builds the engine and loads the scene, a frame loop runs
 * until limitReached says stop, and finish writes the files asked for and saves the settings. The
 * later stages use the engine_ that setUp creates, so they cannot run before it. A windowed run
 * hands its loop to WindowedLoop while a headless one steps fixed frames here, and both ask
 * limitReached when to end.
 */
#include "platform/app/App.h"

#include <iostream>

#include "platform/app/EngineModules.h"
#include "platform/app/FrameTimings.h"
#include "platform/app/WindowModule.h"
#include "platform/app/WindowedLoop.h"
#include "platform/core/ContentFile.h"
#include "platform/core/Engine.h"
#include "platform/core/LoadError.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Screen.h"
#include "platform/core/StateDump.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/UiModule.h"

namespace ragbox {

App::App(AppOptions options) : options_(std::move(options)) {}

// Defaulted here because App.h only forward-declares Engine, and destroying a
// std::unique_ptr<Engine> needs the complete type.
App::~App() = default;

int App::run() {
    // A failed setUp skips finish too, so such a run writes no screenshot or state dump and saves
    // no settings.
    if (int code = setUp(); code != kExitOk) return code;
    runFrames();
    return finish();
}

int App::setUp() {
    EngineOptions engineOptions;
    engineOptions.seed = options_.seed;
    engine_ = std::make_unique<Engine>(engineOptions);
    // The engine must exist by now, as the script's path starts at its asset root. Nothing typed
    // is lost here: AppOptions::parse refuses --demo together with --scene or --input.
    if (options_.demo) {
        options_.scene = AppOptions::kDemoScene;
        options_.input = engine_->assetRoot() + "/" + AppOptions::kDemoScript;
    }
    Log& log = engine_->log();
    if (!options_.log.empty() && !log.copyTo(options_.log)) return kExitBadInput;
    std::string settingsPath =
        options_.settings.empty() ? SettingsStore::defaultPath() : options_.settings;
    auto opened = SettingsStore::open(settingsPath, log);
    engine_->setSettings(std::move(opened.store));
    // The window follows the screen's fullscreen flag from its first frame.
    Screen& screen = engine_->screen();
    screen.setFullScreen(PlayerSettings::flag(engine_->settings(), PlayerSettings::kFullscreen,
                                              screen.fullScreen()));
    if (!opened.problem.empty()) {
        std::cerr << "ragbox: " << opened.problem << '\n';
        return kExitBadInput;
    }
    // The script is added before installEngineModules because the touch controls added there have
    // to come after it for scripted touches to work them.
    if (!options_.input.empty()) {
        auto script = ScriptedInputSource::load(options_.input, log);
        if (!script.source) return kExitBadInput;
        if (options_.demo) demoScript_ = script.source.get();
        engine_->input().addSource(std::move(script.source));
    }
    const std::string scene = options_.scene.empty() ? kFirstScene : options_.scene;
    // A scene that cannot even be read is the first thing to tell, before a missing display
    // or audio device would hide it.
    try {
        ContentFile::check(engine_->scenePath(scene), SceneLoader::kMaxFileBytes);
    } catch (const LoadError& e) {
        log.error(e.what());
        return kExitBadInput;
    }
    if (!installEngineModules(*engine_, options_)) return kExitBadInput;
    applyStoredQuality();
    // Only LoadError counts as bad input here; any other standard exception leaves setUp and ends
    // in App::main as an internal failure, exit code 1.
    try {
        engine_->loadScene(scene);
    } catch (const LoadError& e) {
        log.error(e.what());
        return kExitBadInput;
    }
    return kExitOk;
}

// The level chosen in the settings menu of an earlier run; a stored index that is no level
// (a list changed since) leaves the default.
void App::applyStoredQuality() {
    SettingsStore& settings = engine_->settings();
    if (!settings.hasKey(QualitySettings::kSettingsKey)) return;
    QualitySettings& quality = engine_->services().get<QualitySettings>();
    const int level = settings.getInt(QualitySettings::kSettingsKey, quality.level());
    if (level >= 0 && level < int(QualitySettings::levels().size())) {
        quality.setLevel(level);
        return;
    }
    engine_->log().warning("settings: stored quality level " + std::to_string(level) +
                           " is not a level; using " + quality.current().name);
}

bool App::limitReached(int frames, double seconds) {
    if (engine_->quitRequested()) return true;
    // demoPlayedOut comes first because it also logs the end and shows the notice, which a
    // windowed run needs although it does not stop here. The two optionals are tested for
    // presence, so --frames 0 counts as a limit.
    if (demoPlayedOut() && options_.headless && !options_.frames && !options_.seconds) return true;
    if (options_.frames && frames >= *options_.frames) return true;
    // The slack of 1e-9 lets a sum of frame times that falls short by a tiny rounding error count
    // as reached, instead of costing one more frame.
    return options_.seconds && seconds >= *options_.seconds - 1e-9;
}

bool App::demoPlayedOut() {
    // demoScript_ is set only for --demo, so a script given with --input does not end the run by
    // finishing.
    if (!demoScript_ || !demoScript_->finished()) return false;
    if (!demoEndLogged_) {
        engine_->log().info("the demo is over: the game is yours");
        // In a window the player goes on playing and must see that the script has let go.
        if (UiModule* ui = engine_->module<UiModule>()) ui->showNotice(kDemoOverNotice, 8);
    }
    demoEndLogged_ = true;
    return true;
}

bool App::nextFrameIsLast(int frames, double seconds, float dt) const {
    // With --frames 120 this is true at frames == 119, and limitReached then stops the loop at
    // 120. A quit request or the end of the demo is not foreseen here, so writeScreenshot may find
    // nothing drawn.
    if (options_.frames && frames + 1 >= *options_.frames) return true;
    return options_.seconds && seconds + dt >= *options_.seconds - 1e-9;
}

void App::runFrames() {
    WindowModule* window = engine_->module<WindowModule>();
    if (window && !options_.headless) {
        WindowedLoop loop(*engine_, *window, options_.dt);
        loop.run([this](int frames, double seconds) { return limitReached(frames, seconds); });
        return;
    }
    runHeadlessFrames();
}

void App::runHeadlessFrames() {
    float dt = options_.dt.value_or(1.0f / 60.0f);
    WindowModule* offscreen = engine_->module<WindowModule>();
    int frames = 0;
    double seconds = 0;
    FrameTimings timings(*engine_);
    while (!limitReached(frames, seconds)) {
        if (offscreen) offscreen->renderer().setDrawing(nextFrameIsLast(frames, seconds, dt));
        timings.frameStarting();
        engine_->frame(dt);
        timings.frameEnded();
        ++frames;
        seconds += dt;
    }
    if (options_.timings) std::cout << timings.summary() << std::endl;
}

int App::writeScreenshot() {
    WindowModule* window = engine_->module<WindowModule>();
    if (!window) {
        engine_->log().error("--screenshot: no GL context to draw with");
        return kExitFailure;
    }
    // A run that ended by quitting before its last planned frame has drawn nothing yet.
    if (window->renderer().stats().sceneWidth == 0) window->renderer().drawFrame();
    std::string error;
    if (!window->saveScreenshot(options_.screenshot, error)) {
        engine_->log().error("--screenshot: " + error);
        return kExitBadInput;
    }
    return kExitOk;
}

// The first step that fails decides the exit code and skips those after it, the settings save
// included.
int App::finish() {
    if (!options_.screenshot.empty()) {
        if (int code = writeScreenshot(); code != kExitOk) return code;
    }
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
