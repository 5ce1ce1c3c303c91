// Whole frames of a level with N ragdolled, bleeding humans spawned from the human template:
// every behaviour, physics at 50 Hz, frames at a fixed 1/60 s. For each N it prints the
// median and 99th-percentile frame cost headless, the peak memory of that run, and the frame
// rate of the windowed program at 1280x720 (on SDL's offscreen window with Mesa's software GL
// when there is no display).
//
// Each N runs in a child process of its own, so a run's peak memory (VmHWM) is its own and
// not the high-water mark of the bigger runs before it; the windowed runs are children of
// their own too, so the headless figures carry no GL memory.
//
//   bench_sandbox_humans [SCENE] [N...]      default: sandbox, 10 50 100
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "game/bodies/Character.h"
#include "game/bodies/DamageSystem.h"
#include "platform/app/AppOptions.h"
#include "platform/app/EngineModules.h"
#include "platform/app/WindowModule.h"
#include "platform/app/WindowedLoop.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/gl/GlRenderer.h"

namespace ragbox {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Frames after the hurt before timing starts (the falls begin), then the frames timed: the
// whole fall and the first seconds of lying and bleeding.
constexpr int kSettleFrames = 30;
constexpr int kTimedFrames = 600;
constexpr int kWindowedFrames = 300;
// Spawn grid: humans stand this far apart in rows of ten, starting at kGridOrigin and going
// away from the player's start along -z.
constexpr float kSpacing = 1.3f;
constexpr int kPerRow = 10;
const Vector3 kGridOrigin(-6, 0, -6);
// Every part takes this much, which is enough to bleed (each hit shortens the bleed interval)
// without cutting the body into gibs.
constexpr float kWound = 6;

/// A fixed-step engine with the command line's modules on `scene`, with or without a window.
std::unique_ptr<Engine> makeEngine(const std::string& scene, bool headless) {
    auto engine = std::make_unique<Engine>(EngineOptions{.seed = 1, .assetRoot = "", .echoLog = false});
    AppOptions options;
    options.headless = headless;
    if (!installEngineModules(*engine, options)) {
        std::fprintf(stderr, "bench_sandbox_humans: the engine modules could not be installed\n");
        std::exit(1);
    }
    engine->loadScene(scene);
    engine->frame(kFrame);  // puts the static colliders into the physics world
    return engine;
}

/// The ground under grid cell `i`, found by a ray from above so the grid follows the level.
Vector3 spawnPoint(Engine& engine, int i) {
    Vector3 cell = kGridOrigin + Vector3((i % kPerRow) * kSpacing, 0, -(i / kPerRow) * kSpacing);
    RaycastHit hit;
    if (Physics::raycast(engine, cell + Vector3(0, 30, 0), Vector3(0, -1, 0), hit, 60)) cell.y = hit.point.y;
    return cell;
}

std::vector<Character*> spawnHumans(Engine& engine, int count) {
    GameObject& human = engine.templates().get("human");
    std::vector<Character*> humans;
    for (int i = 0; i < count; ++i) {
        GameObject& copy = engine.scene().instantiate(human, spawnPoint(engine, i), Quaternion(1, 0, 0, 0));
        humans.push_back(copy.getComponent<Character>());
    }
    engine.frame(kFrame);  // creation and start steps
    return humans;
}

/// Ragdolls every human and wounds every part of its body, so that all of them bleed.
void hurt(const std::vector<Character*>& humans) {
    for (Character* character : humans) {
        character->BecomeRagDoll();
        for (DamageSystem* part : character->gameObject().getComponentsInChildren<DamageSystem>())
            part->TakeDamage(kWound);
    }
}

/// Peak resident memory of this process in MB, from /proc.
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    }
    return 0;
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    size_t index = std::min(values.size() - 1, static_cast<size_t>(p * (values.size() - 1) + 0.5));
    return values[index];
}

int countBleeding(const std::vector<Character*>& humans) {
    int bleeding = 0;
    for (Character* character : humans) bleeding += character->bloodInLiters < character->startBlood;
    return bleeding;
}

int runHeadless(const std::string& scene, int count) {
    auto engine = makeEngine(scene, true);
    std::vector<Character*> humans = spawnHumans(*engine, count);
    hurt(humans);
    for (int i = 0; i < kSettleFrames; ++i) engine->frame(kFrame);
    std::vector<double> costs;
    for (int i = 0; i < kTimedFrames; ++i) {
        auto start = std::chrono::steady_clock::now();
        engine->frame(kFrame);
        costs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf("%3d humans headless: median %.2f ms, p99 %.2f ms per frame over %d frames; "
                "%d bleeding, %zu live objects; peak memory %.0f MB\n",
                count, percentile(costs, 0.5), percentile(costs, 0.99), kTimedFrames,
                countBleeding(humans), engine->scene().objectCount(), peakMegabytes());
    return 0;
}

int runWindowed(const std::string& scene, int count) {
    auto engine = makeEngine(scene, false);
    WindowModule* window = engine->module<WindowModule>();
    if (!window) {
        std::fprintf(stderr, "bench_sandbox_humans: no window could be opened\n");
        return 1;
    }
    hurt(spawnHumans(*engine, count));
    auto framesUpTo = [&](int limit) {
        WindowedLoop loop(*engine, *window, kFrame);
        loop.run([limit](int frames, double) { return frames >= limit; });
    };
    framesUpTo(kSettleFrames);
    auto start = std::chrono::steady_clock::now();
    framesUpTo(kWindowedFrames);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%3d humans windowed at 1280x720 (%s, quality %s): %.1f frames per second over %d "
                "frames, %d draw calls and %lld triangles in the last\n",
                count, std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "display",
                QualitySettings::current().name.c_str(), kWindowedFrames / seconds, kWindowedFrames,
                window->renderer().stats().drawCalls, static_cast<long long>(window->renderer().stats().triangles));
    return 0;
}

/// Runs `body` in a child process and waits for it; false if it failed.
template <class Body>
bool inChild(Body body) {
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        int code = body();
        std::fflush(stdout);
        _exit(code);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace
}  // namespace ragbox

int main(int argc, char** argv) {
    using namespace ragbox;
    const std::string scene = argc > 1 ? argv[1] : "sandbox";
    std::vector<int> counts;
    for (int i = 2; i < argc; ++i) counts.push_back(std::max(1, std::atoi(argv[i])));
    if (counts.empty()) counts = {10, 50, 100};
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    registerGameTypes();

    bool ok = true;
    for (int count : counts) {
        ok = inChild([&] { return runHeadless(scene, count); }) && ok;
        ok = inChild([&] { return runWindowed(scene, count); }) && ok;
    }
    return ok ? 0 : 1;
}
