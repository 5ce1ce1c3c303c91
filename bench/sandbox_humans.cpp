// Whole frames of a level with N ragdolled, bleeding humans spawned from the human template:
// every behaviour, physics at 50 Hz, frames at a fixed 1/60 s. For each N it prints the
// median and 99th-percentile frame cost headless, the peak memory of that run, and the frame
// rate of the windowed program at 1280x720 (on SDL's offscreen window with Mesa's software GL
// when there is no display). Then, in the same run, the anchor: the median raw Bullet step of
// 100 ragdolls of 14 capsules and 13 cone-twist joints (bench/AnchorRagdolls.h) over the
// timed span and over its fall alone, each headless median as a multiple of both, and the growth
// exponent of the frame cost in N (1 is linear), fitted over all counts and given between
// neighbouring counts.
//
// With --shot it times instead one shot of the player's gun (8 rays with their damage,
// effects and holes) fired into the crowd of N ragdolled humans once they lie still, over
// kShots shots, and prints the median and 90th percentile of a shot.
//
// With --standing the humans are not hurt: they stand, animated and kinematic, on their
// navigation agents, in rows of 25 (400 fit in the yard). With --headless-only the windowed
// runs are skipped.
//
// Each N runs in a child process of its own, so a run's peak memory (VmHWM) is its own and
// not the high-water mark of the bigger runs before it; the windowed runs are children of
// their own too, so the headless figures carry no GL memory.
//
//   bench_sandbox_humans [--standing] [--headless-only] [--shot] [SCENE] [N...]
//                                            default: sandbox, 10 50 100
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "AnchorRagdolls.h"
#include "ThreadClock.h"
#include "game/GameTypes.h"
#include "game/bodies/Character.h"
#include "game/bodies/DamageSystem.h"
#include "game/weapons/ShotRays.h"
#include "game/weapons/gun.h"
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
constexpr int kStandingPerRow = 25;
const Vector3 kGridOrigin(-6, 0, -6);
const Vector3 kStandingGridOrigin(-15, 0, -6);
// The anchor's untimed and timed steps: the frames' settling and timed spans at 50 Hz.
constexpr int kAnchorRagdolls = 100;
constexpr int kAnchorSkip = kSettleFrames * 5 / 6;
constexpr int kAnchorTimed = kTimedFrames * 5 / 6;
// The anchor's fall alone: its first 3 s, before any of its ragdolls comes to rest.
constexpr int kAnchorFalling = 150;

/// What the command line asked for.
struct Plan {
    std::string scene = "sandbox";
    std::vector<int> counts;
    bool standing = false;
    bool windowed = true;
    bool shot = false;
};

/// Medians the children hand back to the parent: shared anonymous memory survives fork.
struct Results {
    static constexpr int kMax = 32;
    double headlessMedian[kMax];
    double anchorMedian;
    double anchorFallingMedian;
};
Results* sharedResults() {
    static Results* results = static_cast<Results*>(
        mmap(nullptr, sizeof(Results), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    return results;
}
// Every part takes this much, which is enough to bleed (each hit shortens the bleed interval)
// without cutting the body into gibs.
constexpr float kWound = 6;

/// A fixed-step engine with the command line's modules on `scene`, with or without a window.
std::unique_ptr<Engine> makeEngine(const std::string& scene, bool headless) {
    auto engine =
        std::make_unique<Engine>(EngineOptions{.seed = 1, .assetRoot = "", .echoLog = false});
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
Vector3 spawnPoint(Engine& engine, int i, bool standing) {
    int perRow = standing ? kStandingPerRow : kPerRow;
    Vector3 origin = standing ? kStandingGridOrigin : kGridOrigin;
    Vector3 cell = origin + Vector3((i % perRow) * kSpacing, 0, -(i / perRow) * kSpacing);
    RaycastHit hit;
    if (Physics::raycast(engine, cell + Vector3(0, 30, 0), Vector3(0, -1, 0), hit, 60))
        cell.y = hit.point.y;
    return cell;
}

std::vector<Character*> spawnHumans(Engine& engine, int count, bool standing) {
    GameObject& human = engine.templates().get("human");
    std::vector<Character*> humans;
    for (int i = 0; i < count; ++i) {
        GameObject& copy = engine.scene().instantiate(human, spawnPoint(engine, i, standing),
                                                      Quaternion(1, 0, 0, 0));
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
    for (Character* character : humans)
        bleeding += character->bloodInLiters < character->startBlood;
    return bleeding;
}

int runHeadless(const Plan& plan, int slot) {
    const int count = plan.counts[slot];
    auto engine = makeEngine(plan.scene, true);
    std::vector<Character*> humans = spawnHumans(*engine, count, plan.standing);
    if (!plan.standing) hurt(humans);
    for (int i = 0; i < kSettleFrames; ++i) engine->frame(kFrame);
    std::vector<double> costs;
    for (int i = 0; i < kTimedFrames; ++i) {
        auto start = bench::ThreadClock::now();
        engine->frame(kFrame);
        costs.push_back(
            std::chrono::duration<double, std::milli>(bench::ThreadClock::now() - start).count());
    }
    double median = percentile(costs, 0.5);
    sharedResults()->headlessMedian[slot] = median;
    std::printf(
        "%3d humans %s headless: median %.2f ms, p99 %.2f ms per frame over %d frames; "
        "%d bleeding, %zu live objects; peak memory %.0f MB\n",
        count, plan.standing ? "standing" : "ragdolled", median, percentile(costs, 0.99),
        kTimedFrames, countBleeding(humans), engine->scene().objectCount(), peakMegabytes());
    return 0;
}

constexpr int kShots = 200;
constexpr int kFramesBeforeShots = 300;
const Vector3 kMuzzle(0, 1.4f, -2);

/// The player's gun's shot as its Shoot() routine sets it up, from `muzzle`.
ShotParameters shotOf(gun& weapon, Transform& muzzle) {
    ShotParameters shot{&muzzle,
                        weapon.shotFragments,
                        weapon.spreadAngle,
                        weapon.range,
                        weapon.mask,
                        weapon.impactForce,
                        weapon.bloodEffect,
                        weapon.impactEffect,
                        weapon.bloodHole,
                        false,
                        nullptr};
    float damage = gun::damageFor(weapon.gunStrength, weapon.bulletSize);
    shot.damage = [damage](GameObject& struck) {
        if (auto* part = struck.getComponent<DamageSystem>()) part->TakeDamage(damage);
    };
    return shot;
}

int runShots(const Plan& plan, int count) {
    auto engine = makeEngine(plan.scene, true);
    std::vector<gun*> guns = engine->scene().findObjectsOfType<gun>();
    if (guns.empty()) {
        std::fprintf(stderr, "bench_sandbox_humans: %s has no gun to shoot with\n",
                     plan.scene.c_str());
        return 1;
    }
    gun& weapon = *guns.front();
    hurt(spawnHumans(*engine, count, false));
    for (int i = 0; i < kFramesBeforeShots; ++i) engine->frame(kFrame);
    Transform& muzzle = engine->scene().createObject("BenchMuzzle").transform();
    muzzle.setPosition(kMuzzle);
    std::vector<double> costs;
    for (int i = 0; i < kShots; ++i) {
        // Sweeps across the crowd, so shots do not all strike the same limbs.
        float across = -25 + 50.0f * i / kShots;
        muzzle.lookAt(kGridOrigin + Vector3(6 + across * 0.2f, 0.2f, -6));
        auto start = bench::ThreadClock::now();
        weapon.startRoutine(ShotRays::fire(weapon, shotOf(weapon, muzzle)));
        costs.push_back(
            std::chrono::duration<double, std::milli>(bench::ThreadClock::now() - start).count());
        engine->frame(kFrame);
    }
    std::printf(
        "one shot of %d rays among %d ragdolled humans: median %.3f ms, p90 %.3f ms over %d "
        "shots\n",
        weapon.shotFragments, count, percentile(costs, 0.5), percentile(costs, 0.9), kShots);
    return 0;
}

int runAnchor() {
    double median = bench::AnchorRagdolls::medianStepMs(kAnchorRagdolls, kAnchorSkip, kAnchorTimed);
    double falling = bench::AnchorRagdolls::medianStepMs(kAnchorRagdolls, 0, kAnchorFalling);
    sharedResults()->anchorMedian = median;
    sharedResults()->anchorFallingMedian = falling;
    std::printf(
        "anchor: raw Bullet, %d ragdolls of 14 capsules and 13 cone-twist joints: median "
        "%.2f ms per step over %d steps; falling (the first %d steps) %.2f ms\n",
        kAnchorRagdolls, median, kAnchorTimed, kAnchorFalling, falling);
    return 0;
}

/// Least-squares slope of log(cost) over log(count): 1 is linear growth.
double growthExponent(const std::vector<int>& counts, const double* medians, size_t first,
                      size_t last) {
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (size_t i = first; i <= last; ++i) {
        double x = std::log(counts[i]), y = std::log(medians[i]);
        n += 1, sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

void printSummary(const Plan& plan) {
    const Results& r = *sharedResults();
    for (size_t i = 0; i < plan.counts.size(); ++i) {
        std::printf("%3d humans: %.2f x the anchor's median step, %.2f x its falling step\n",
                    plan.counts[i], r.headlessMedian[i] / r.anchorMedian,
                    r.headlessMedian[i] / r.anchorFallingMedian);
    }
    if (plan.counts.size() < 2) return;
    std::printf("growth exponent %d to %d humans: %.2f overall;", plan.counts.front(),
                plan.counts.back(),
                growthExponent(plan.counts, r.headlessMedian, 0, plan.counts.size() - 1));
    for (size_t i = 1; i < plan.counts.size(); ++i) {
        std::printf(" %d-%d %.2f", plan.counts[i - 1], plan.counts[i],
                    growthExponent(plan.counts, r.headlessMedian, i - 1, i));
    }
    std::printf("\n");
}

int runWindowed(const Plan& plan, int count) {
    auto engine = makeEngine(plan.scene, false);
    WindowModule* window = engine->module<WindowModule>();
    if (!window) {
        std::fprintf(stderr, "bench_sandbox_humans: no window could be opened\n");
        return 1;
    }
    std::vector<Character*> humans = spawnHumans(*engine, count, plan.standing);
    if (!plan.standing) hurt(humans);
    auto framesUpTo = [&](int limit) {
        WindowedLoop loop(*engine, *window, kFrame);
        loop.run([limit](int frames, double) { return frames >= limit; });
    };
    framesUpTo(kSettleFrames);
    auto start = std::chrono::steady_clock::now();
    framesUpTo(kWindowedFrames);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "%3d humans windowed at 1280x720 (%s, quality %s): %.1f frames per second over %d "
        "frames, %d draw calls and %lld triangles in the last\n",
        count, std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "display",
        engine->services().get<QualitySettings>().current().name.c_str(), kWindowedFrames / seconds,
        kWindowedFrames, window->renderer().stats().drawCalls,
        static_cast<long long>(window->renderer().stats().triangles));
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
    Plan plan;
    bool sceneGiven = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--standing") == 0) {
            plan.standing = true;
        } else if (std::strcmp(argv[i], "--shot") == 0) {
            plan.shot = true;
        } else if (std::strcmp(argv[i], "--headless-only") == 0) {
            plan.windowed = false;
        } else if (!sceneGiven && std::atoi(argv[i]) <= 0) {
            plan.scene = argv[i];
            sceneGiven = true;
        } else {
            plan.counts.push_back(std::max(1, std::atoi(argv[i])));
        }
    }
    if (plan.counts.empty()) plan.counts = {10, 50, 100};
    if (plan.counts.size() > Results::kMax) plan.counts.resize(Results::kMax);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    registerGameTypes();

    sharedResults();  // mapped before the first fork, so that every child writes the same page
    bool ok = true;
    if (plan.shot) {
        for (int count : plan.counts) ok = inChild([&] { return runShots(plan, count); }) && ok;
        return ok ? 0 : 1;
    }
    for (size_t slot = 0; slot < plan.counts.size(); ++slot) {
        ok = inChild([&] { return runHeadless(plan, static_cast<int>(slot)); }) && ok;
        if (plan.windowed) ok = inChild([&] { return runWindowed(plan, plan.counts[slot]); }) && ok;
    }
    ok = inChild([] { return runAnchor(); }) && ok;
    if (ok) printSummary(plan);
    return ok ? 0 : 1;
}
