// 100 ragdolled, bleeding humans on a level (default `sandbox`), the whole headless frame timed
// in two phases against the anchor ragdolls (bench/AnchorRagdolls.h) in the same phases: the
// fall (the first 3 s after the hurt; the anchor's first 150 steps) and the settled crowd
// (12 to 22 s after it; the anchor's steps 600 to 1100). The humans are spawned, ragdolled and
// wounded as bench_sandbox_humans does. Each round runs the crowd and the anchor once, in
// that order; the figures are the median over the rounds of each phase's median frame. Last,
// the level is loaded again over the settled crowd (what leaving it costs), timed once a round.
//
// Usage: bench_crowd_phases [SCENE] [ROUNDS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "AnchorRagdolls.h"
#include "ThreadClock.h"
#include "game/GameTypes.h"
#include "game/bodies/Character.h"
#include "game/bodies/DamageSystem.h"
#include "platform/app/AppOptions.h"
#include "platform/app/EngineModules.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox {
namespace {

constexpr int kHumans = 100;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSpacing = 1.3f;
constexpr int kPerRow = 10;
const Vector3 kGridOrigin(-6, 0, -6);
constexpr float kWound = 6;  // per part: enough to bleed, not enough to cut into gibs

// Phases in frames of 1/60 s after the hurt, and the anchor's in steps of 1/50 s.
struct Phase {
    const char* name;
    int firstFrame, frames;
    int anchorSkip, anchorSteps;
};
const Phase kPhases[] = {
    {"falling", 0, 180, 0, 150},
    {"settled", 720, 600, 600, 500},
};
constexpr int kPhaseCount = 2;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::unique_ptr<Engine> crowdOn(const std::string& scene) {
    auto engine =
        std::make_unique<Engine>(EngineOptions{.seed = 1, .assetRoot = "", .echoLog = false});
    AppOptions options;
    options.headless = true;
    if (!installEngineModules(*engine, options)) {
        std::fprintf(stderr, "bench_crowd_phases: the engine modules could not be installed\n");
        std::exit(1);
    }
    engine->loadScene(scene);
    engine->frame(kFrame);
    GameObject& human = engine->templates().get("human");
    std::vector<Character*> humans;
    for (int i = 0; i < kHumans; ++i) {
        Vector3 cell =
            kGridOrigin + Vector3((i % kPerRow) * kSpacing, 0, -(i / kPerRow) * kSpacing);
        RaycastHit hit;
        if (Physics::raycast(*engine, cell + Vector3(0, 30, 0), Vector3(0, -1, 0), hit, 60))
            cell.y = hit.point.y;
        GameObject& copy = engine->scene().instantiate(human, cell, Quaternion(1, 0, 0, 0));
        humans.push_back(copy.getComponent<Character>());
    }
    engine->frame(kFrame);
    for (Character* character : humans) {
        character->BecomeRagDoll();
        for (DamageSystem* part : character->gameObject().getComponentsInChildren<DamageSystem>())
            part->TakeDamage(kWound);
    }
    return engine;
}

double awakeShare(Engine& engine) {
    const auto& bodies = PhysicsWorld::find(engine)->bodies();
    int awake = 0;
    for (const Rigidbody* body : bodies) awake += !body->isKinematic() && !body->isSleeping();
    return bodies.empty() ? 0 : static_cast<double>(awake) / bodies.size();
}

struct Round {
    double crowd[kPhaseCount];
    double anchor[kPhaseCount];
    double awake[kPhaseCount];  // share of awake bodies over the phase's frames
    double leave;               // loading the level again over the settled crowd
};

Round runRound(const std::string& scene) {
    Round round{};
    auto engine = crowdOn(scene);
    int frame = 0;
    for (int p = 0; p < kPhaseCount; ++p) {
        const Phase& phase = kPhases[p];
        for (; frame < phase.firstFrame; ++frame) engine->frame(kFrame);
        std::vector<double> costs;
        double awake = 0;
        for (int i = 0; i < phase.frames; ++i, ++frame) {
            auto start = bench::ThreadClock::now();
            engine->frame(kFrame);
            costs.push_back(
                std::chrono::duration<double, std::milli>(bench::ThreadClock::now() - start)
                    .count());
            awake += awakeShare(*engine);
        }
        round.crowd[p] = median(costs);
        round.awake[p] = awake / phase.frames;
    }
    auto start = bench::ThreadClock::now();
    engine->loadScene(scene);
    round.leave =
        std::chrono::duration<double, std::milli>(bench::ThreadClock::now() - start).count();
    engine.reset();
    for (int p = 0; p < kPhaseCount; ++p) {
        round.anchor[p] = bench::AnchorRagdolls::medianStepMs(kHumans, kPhases[p].anchorSkip,
                                                              kPhases[p].anchorSteps);
    }
    return round;
}

}  // namespace
}  // namespace ragbox

int main(int argc, char** argv) {
    using namespace ragbox;
    std::string scene = argc > 1 ? argv[1] : "sandbox";
    int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    registerGameTypes();
    std::vector<Round> all;
    for (int r = 0; r < rounds; ++r) all.push_back(runRound(scene));
    for (int p = 0; p < kPhaseCount; ++p) {
        std::vector<double> crowd, anchor, ratio, awake;
        for (const Round& round : all) {
            crowd.push_back(round.crowd[p]);
            anchor.push_back(round.anchor[p]);
            ratio.push_back(round.crowd[p] / round.anchor[p]);
            awake.push_back(round.awake[p]);
        }
        std::printf(
            "%d humans %s (frames %d-%d after the hurt): median frame %.2f ms, %.0f %% of "
            "bodies awake; anchor %s step %.2f ms; ratio %.2f (per round %.2f to %.2f)\n",
            kHumans, kPhases[p].name, kPhases[p].firstFrame,
            kPhases[p].firstFrame + kPhases[p].frames, median(crowd), 100 * median(awake),
            kPhases[p].name, median(anchor), median(ratio),
            *std::min_element(ratio.begin(), ratio.end()),
            *std::max_element(ratio.begin(), ratio.end()));
    }
    std::vector<double> leave;
    for (const Round& round : all) leave.push_back(round.leave);
    std::printf("loading the level again over the settled crowd: median %.1f ms\n", median(leave));
    return 0;
}
