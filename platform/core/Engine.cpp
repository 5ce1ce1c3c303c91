/*
 * Builds the parts of a running game and drives them through each frame. A frame runs pending
 * starts, puts back saved fields, takes the physics steps that are due, then runs frame ticks,
 * routines, delayed calls and late ticks before drawing. Destroyed objects are cleared near the
 * end, and a requested scene is loaded last, so ticks never see the scene swapped beneath them.
 * Loading builds the new objects beside the old ones and removes the old only once that has
 * succeeded.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <filesystem>
#include <unordered_set>

#include "BuildPaths.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/DelayedCalls.h"
#include "platform/core/LoadError.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SavedState.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Screen.h"
#include "platform/core/TemplateLibrary.h"

namespace ragbox {
namespace {

std::string defaultAssetRoot() {
    // The environment variable wins over the source folder, but is consulted only when the options
    // name no asset root.
    if (const char* env = std::getenv("RAGBOX_ASSETS")) return env;
    return std::string(RAGBOX_SOURCE_DIR) + "/assets";
}

}  // namespace

Engine::Engine(EngineOptions options)
    : time_(log_),
      random_(options.seed),
      assetRoot_(options.assetRoot.empty() ? defaultAssetRoot() : options.assetRoot),
      screen_(services_.get<Screen>()) {
    // The core types are registered before the scene and the other parts are built.
    registerCoreTypes();
    log_.setEcho(options.echoLog);
    routines_ = std::make_unique<RoutineScheduler>(time_, log_);
    delayedCalls_ = std::make_unique<DelayedCalls>(time_, log_);
    templates_ = std::make_unique<TemplateLibrary>(*this, assetRoot_ + "/templates");
    scene_ = std::make_unique<Scene>(*this, true);
}

Engine::~Engine() {
    // Objects go first, while the modules and schedulers they talk to still exist.
    forEachModule([](EngineModule& m) { m.sceneUnloading(); });
    // This empties the scene, but the Scene itself remains until the members are destroyed, after
    // the modules have gone.
    scene_->clear();
    templates_.reset();
    while (!modules_.empty()) modules_.pop_back();
}

void Engine::frame(float realDeltaSeconds) {
    time_.beginFrame(realDeltaSeconds);
    services_.frameStarted(time_);
    forEachModule([](EngineModule& m) { m.beginFrame(); });
    scene_->runPendingStarts();
    // Comes after the start steps so that saved values replace whatever onStart() set up.
    restoreSavedState();
    runPhysicsTicks();
    // Gives objects whose start became pending since the first call their start step before the
    // frame tick.
    scene_->runPendingStarts();
    scene_->runTicks(TickKind::Frame);
    routines_->resumeDue(RoutineScheduler::Phase::Frame);
    delayedCalls_->runDue();
    scene_->runTicks(TickKind::LateFrame);
    runLateSteps();
    loadRequestedScene();
}

void Engine::runPhysicsTicks() {
    // May run no times, once or several times in a frame, as time_ decides. Within a step,
    // component ticks come before the modules' physics, and waiting routines resume after it.
    while (time_.beginPhysicsStep()) {
        const auto started = std::chrono::steady_clock::now();
        scene_->runTicks(TickKind::PhysicsTick);
        float step = time_.fixedDeltaTime();
        forEachModule([step](EngineModule& m) { m.physicsStep(step); });
        routines_->resumeDue(RoutineScheduler::Phase::PhysicsTick);
        time_.endPhysicsStep();
        scene_->runPendingStarts();
        // The measured span also takes in the resumed routines and the start steps.
        physicsStepTime_ += std::chrono::steady_clock::now() - started;
        ++physicsStepCount_;
    }
}

void Engine::runLateSteps() {
    float dt = time_.deltaTime();
    // Each loop takes all modules through one stage before the next begins, so every module has
    // animated before visibility is updated, and that is done before rendering.
    forEachModule([dt](EngineModule& m) { m.animate(dt); });
    forEachModule([](EngineModule& m) { m.updateVisibility(); });
    forEachModule([](EngineModule& m) { m.render(); });
    forEachModule([](EngineModule& m) { m.beginGui(); });
    // Gui ticks have to fall between beginGui() and endGui().
    scene_->runTicks(TickKind::Gui);
    forEachModule([](EngineModule& m) { m.endGui(); });
    // End-of-frame routines resume before the destroys are processed, so objects due to go this
    // frame are still there for them.
    routines_->resumeDue(RoutineScheduler::Phase::EndOfFrame);
    scene_->processDestroys();
    forEachModule([](EngineModule& m) { m.endFrame(); });
}

std::string Engine::scenePath(const std::string& nameOrPath) const {
    // "level1" becomes scenes/level1.json under the asset root, while "level1.json" or anything
    // with a slash is used as given.
    bool looksLikePath = nameOrPath.find('/') != std::string::npos || nameOrPath.ends_with(".json");
    return looksLikePath ? nameOrPath : assetRoot_ + "/scenes/" + nameOrPath + ".json";
}

void Engine::loadScene(const std::string& nameOrPath) {
    std::string path = scenePath(nameOrPath);
    // Parsing comes before any change, so an unreadable or malformed file leaves the running scene
    // as it was.
    Json document = SceneLoader::parseFile(path);
    std::vector<GameObject*> kept;
    for (GameObject* root : scene_->roots()) {
        if (root->keptAcrossLoads()) kept.push_back(root);
    }
    {
        Scene::Batch batch(*scene_);
        std::vector<GameObject*> loaded;
        try {
            loaded = SceneLoader::loadScene(*scene_, document, path, *templates_, kept);
        } catch (...) {
            // Gives up the batch before the error travels on; the old roots have not been touched
            // yet.
            batch.abandon();
            throw;
        }
        forEachModule([](EngineModule& m) { m.sceneUnloading(); });
        // A set, as a scene may have 200 000 roots.
        const std::unordered_set<GameObject*> fresh(loaded.begin(), loaded.end());
        // Walks a copy of the root list, so the loop does not depend on the list staying unchanged
        // while roots are destroyed. New roots and kept ones are passed over.
        for (GameObject* root : std::vector<GameObject*>(scene_->roots())) {
            if (!fresh.count(root) && !root->keptAcrossLoads()) scene_->destroy(*root);
        }
        scene_->processDestroys();
        // Without a text "name" in the document, the file name serves: scenes/level1.json gives
        // "level1".
        std::string name = document.contains("name") && document["name"].is_string()
                               ? document["name"].get<std::string>()
                               : std::filesystem::path(path).stem().string();
        scene_->setName(name);
        currentScenePath_ = path;
        // Drops a restore still waiting from an earlier load, whose objects may just have been
        // destroyed.
        pendingRestore_.reset();
        if (document.contains("save")) {
            pendingRestore_ = std::make_unique<SavedState>(document["objects"], loaded, path);
        }
    }
    forEachModule([](EngineModule& m) { m.sceneLoaded(); });
}

void Engine::restoreSavedState() {
    if (!pendingRestore_) return;
    // Taking ownership first clears the member, so a restore is tried once even if apply() throws.
    std::unique_ptr<SavedState> restore = std::move(pendingRestore_);
    restore->apply(*scene_, *templates_, log_);
}

void Engine::requestSceneLoad(std::string nameOrPath) {
    // A later request in the same frame replaces an earlier one.
    requestedScene_ = std::move(nameOrPath);
}

void Engine::requestReload() {
    // Before the first load this path is empty, and the request then does nothing.
    requestedScene_ = currentScenePath_;
}

void Engine::loadRequestedScene() {
    if (requestedScene_.empty()) return;
    // The request is cleared before loading, so a failed scene is not tried again every frame, and
    // a request made during the load is kept for the next frame.
    std::string target = std::exchange(requestedScene_, {});
    try {
        loadScene(target);
    } catch (const LoadError& e) {
        log_.error(std::string("scene load failed, keeping the current scene: ") + e.what());
    } catch (const std::exception& e) {
        // Not a content fault we name (memory, a library's own error): still a refused scene
        // for the player, never the end of the running game.
        log_.error(std::string("scene load failed, keeping the current scene: ") + e.what());
    }
}

}  // namespace ragbox
