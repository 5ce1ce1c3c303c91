#pragma once
// One running game: the scene, time, random numbers, the screen, input, the settings store,
// the log, the routine and delayed-call schedulers, the template store and the engine
// modules. frame() runs one frame in the documented order.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/EngineServices.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace ragbox {

class Scene;
class RoutineScheduler;
class DelayedCalls;
class TemplateLibrary;
class SavedState;
class Input;
class SettingsStore;
class Screen;

struct EngineOptions {
    uint64_t seed = 0;
    /// Folder holding scenes/ and templates/; empty = the project's assets folder.
    std::string assetRoot;
    /// Echo log lines to standard error.
    bool echoLog = true;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Log& log() { return log_; }
    Time& time() { return time_; }
    Random& random() { return random_; }
    /// The input facade and the settings store belong to layers above the core; they are
    /// templates so that only a caller that includes their header (and links their layer)
    /// makes them.
    template <class I = Input>
    I& input() {
        return services_.get<I>();
    }
    Scene& scene() { return *scene_; }
    RoutineScheduler& routines() { return *routines_; }
    DelayedCalls& delayedCalls() { return *delayedCalls_; }
    TemplateLibrary& templates() { return *templates_; }
    template <class S = SettingsStore>
    S& settings() {
        return services_.get<S>();
    }
    /// Replaces the settings store (the command line opens the player's database).
    template <class S>
    void setSettings(std::unique_ptr<S> settings) {
        services_.replace(std::move(settings));
    }
    EngineServices& services() { return services_; }
    /// The size of the screen this engine draws to (each engine has its own, made with it).
    Screen& screen() { return screen_; }
    const std::string& assetRoot() const { return assetRoot_; }

    /// Adds a module; it is destroyed after the scene, in reverse order of adding.
    template <class M>
    M& addModule(std::unique_ptr<M> module) {
        M& added = *module;
        moduleIndex_[std::type_index(typeid(M))] = module.get();
        modules_.push_back(std::move(module));
        return added;
    }
    template <class M>
    M* module() const {
        auto it = moduleIndex_.find(std::type_index(typeid(M)));
        return it == moduleIndex_.end() ? nullptr : static_cast<M*>(it->second);
    }

    /// Runs one frame of `realDeltaSeconds` of real time.
    void frame(float realDeltaSeconds);

    /// Loads a scene now (by name from assets/scenes or by path), replacing every object not
    /// kept across loads. Throws LoadError on bad content; the current scene then stays.
    void loadScene(const std::string& nameOrPath);
    /// Loads at the end of this frame.
    void requestSceneLoad(std::string nameOrPath);
    void requestReload();
    /// The file the current scene came from (empty before the first load).
    const std::string& currentScenePath() const { return currentScenePath_; }
    /// Path of a scene given by name or path.
    std::string scenePath(const std::string& nameOrPath) const;

    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /// Wall time spent in physics steps (the fixed-step ticks and every module's step) and
    /// how many were taken, since the engine started: what --timings reports.
    std::chrono::nanoseconds physicsStepTime() const { return physicsStepTime_; }
    std::uint64_t physicsStepCount() const { return physicsStepCount_; }

private:
    template <class F>
    void forEachModule(F&& f) {
        for (auto& m : modules_) f(*m);
    }
    void runPhysicsTicks();
    void runLateSteps();
    void loadRequestedScene();
    void restoreSavedState();

    Log log_;
    Time time_;
    Random random_;
    std::string assetRoot_;
    EngineServices services_{log_};
    Screen& screen_;  // read on hot paths (cameras, UI layout), so not looked up each time
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<DelayedCalls> delayedCalls_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    std::unordered_map<std::type_index, EngineModule*> moduleIndex_;
    std::unique_ptr<TemplateLibrary> templates_;
    std::unique_ptr<Scene> scene_;
    std::string currentScenePath_;
    /// Fields of a loaded save, put back after the start steps of the next frame.
    std::unique_ptr<SavedState> pendingRestore_;
    std::string requestedScene_;
    bool quitRequested_ = false;
    std::chrono::nanoseconds physicsStepTime_{0};
    std::uint64_t physicsStepCount_ = 0;
};

}  // namespace ragbox
