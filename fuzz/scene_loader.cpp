// Fuzzes the scene and template loader the way a scene file reaches it: the text is parsed,
// built into a live scene next to an object kept from an earlier scene, started, ticked,
// copied, dumped and loaded again over itself. Templates come from "%file NAME" sections
// (fuzz/support/FuzzSections.h), written to a private assets folder the loader reads lazily,
// so nesting, cycles and references into templates are reached through the real files.
//
// Besides crashes, sanitizer reports, leaks and hangs, these are findings (the target aborts):
// an exception other than LoadError escaping the loader, and a failed load that leaves
// objects behind or disturbs the objects that were already there.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/FuzzFolder.h"
#include "fuzz/support/FuzzProbe.h"
#include "fuzz/support/FuzzSections.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/LoadError.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/StateDump.h"
#include "platform/core/TemplateLibrary.h"

namespace {

using namespace ragbox;

constexpr float kFrame = 1.0f / 60.0f;
// Copying and reloading a scene near the object limit would only measure speed.
constexpr size_t kMaxObjectsToCopy = 20000;

fuzz::FuzzFolder& folder() {
    static fuzz::FuzzFolder assets("scene");
    return assets;
}

// RAGBOX_FUZZ_VERBOSE=1 prints why each input was refused, for checking that seeds load.
void refused(const LoadError& error) {
    static const bool verbose = std::getenv("RAGBOX_FUZZ_VERBOSE") != nullptr;
    if (verbose) std::fprintf(stderr, "refused: %s\n", error.what());
}

[[noreturn]] void finding(const char* what) {
    std::fprintf(stderr, "scene_loader finding: %s\n", what);
    std::abort();
}

std::string sceneFile() {
    return folder().path() + "/scenes/fuzz.json";
}

void writeFiles(const fuzz::FuzzSections& input) {
    folder().clear();
    folder().write("scenes/fuzz.json", input.main());
    for (const fuzz::FuzzSections::Section& section : input.sections()) {
        folder().write("templates/" + section.name + ".json", section.text);
    }
}

/// An object that an earlier scene kept across loads; scene references may name it.
GameObject& makeKeeper(Engine& engine) {
    GameObject& keeper = engine.scene().createObject("Keeper");
    engine.scene().createObject("Hand", &keeper.transform());
    keeper.addComponent<fuzz::FuzzProbe>();
    engine.scene().keepAcrossLoads(keeper);
    return keeper;
}

/// Builds the scene the way Engine::loadScene does: all of it, or nothing.
bool buildScene(Engine& engine, const Json& document, GameObject& keeper) {
    Scene::Batch batch(engine.scene());
    try {
        SceneLoader::loadScene(engine.scene(), document, sceneFile(), engine.templates(),
                               {&keeper});
        return true;
    } catch (const LoadError& error) {
        refused(error);
        batch.abandon();
        return false;
    }
}

void checkNothingLeftBehind(Engine& engine, const Ref<GameObject>& keeper) {
    const std::vector<GameObject*> objects = engine.scene().objectsInHierarchyOrder();
    if (!keeper || engine.scene().roots().size() != 1 || objects.size() != 2) {
        finding("a failed load left objects behind or removed the kept object");
    }
}

void copyRoots(Engine& engine) {
    if (engine.scene().objectCount() > kMaxObjectsToCopy) return;
    const std::vector<GameObject*> roots = engine.scene().roots();
    for (size_t i = 0; i < roots.size() && i < 2; ++i) engine.scene().instantiate(*roots[i]);
}

/// Runs what a loaded scene goes through in a game: start, ticks, copies, a dump, a reload.
void exercise(Engine& engine) {
    engine.frame(kFrame);
    copyRoots(engine);
    engine.frame(kFrame);
    StateDump::capture(engine).dump();
    if (engine.scene().objectCount() > kMaxObjectsToCopy) return;
    const size_t objectsBefore = engine.scene().objectsInHierarchyOrder().size();
    try {
        engine.loadScene(sceneFile());
    } catch (const LoadError&) {
        // The first load's wired events may have removed the kept object the file refers to,
        // so a refusal is fine, but then the running scene must be untouched.
        if (engine.scene().objectsInHierarchyOrder().size() != objectsBefore) {
            finding("a failed reload changed the running scene");
        }
    }
    engine.frame(kFrame);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::registerFuzzTypes();
    folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const fuzz::FuzzSections input(bytes);
    writeFiles(input);
    Engine engine(EngineOptions{.seed = 1, .assetRoot = folder().path(), .echoLog = false});
    const Ref<GameObject> keeper(&makeKeeper(engine));
    Json document;
    try {
        document = SceneLoader::parseText(std::string(input.main()), sceneFile());
    } catch (const LoadError& error) {
        refused(error);
        return 0;
    }
    if (!buildScene(engine, document, *keeper)) {
        checkNothingLeftBehind(engine, keeper);
        return 0;
    }
    exercise(engine);
    return 0;
}
