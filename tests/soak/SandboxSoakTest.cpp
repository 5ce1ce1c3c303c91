// Ten minutes of random play in the sandbox level, headless, under the sanitizers of the dev
// build: nothing crashes or leaks, nothing logs an error, and the number of live objects
// levels off instead of growing with every shot (decals, holes, gibs and effects must expire
// or be capped).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "MonkeyInput.h"
#include "game/GameTypes.h"
#include "platform/app/AppOptions.h"
#include "platform/app/EngineModules.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"

namespace ragbox::test {
namespace {

constexpr const char* kLevel = "player-yard";
// A 30 Hz frame keeps the run to a few minutes under the sanitizers; physics still steps at
// its own 0.02 s.
constexpr float kFrame = 1.0f / 30.0f;
constexpr int kFramesPerMinute = 60 * 30;
constexpr int kMinutes = 10;
// Below this height the player has left the level (jumped off an edge); it is put back at
// its start so that the run goes on playing in the level.
constexpr float kFallLimit = -30;
// Live objects may rise a little after the first half (a few more holes or decals while
// they are still fading) but never by more than this.
constexpr float kLateGrowth = 1.15f;
constexpr size_t kObjectCap = 6000;

/// Live objects by name at one sample, and their total.
struct Census {
    size_t total = 0;
    std::map<std::string, int> byName;
};

Census takeCensus(const Scene& scene) {
    Census census;
    census.total = scene.objectCount();
    for (GameObject* object : scene.objectsInHierarchyOrder()) ++census.byName[object->name()];
    return census;
}

size_t largestTotal(const std::vector<Census>& samples, size_t from, size_t to) {
    size_t most = 0;
    for (size_t i = from; i < to; ++i) most = std::max(most, samples[i].total);
    return most;
}

/// The names whose count rose most from the first sample to the last: where a pile-up is.
std::string biggestRises(const Census& first, const Census& last) {
    std::vector<std::pair<int, std::string>> rises;
    for (const auto& [name, count] : last.byName) {
        auto before = first.byName.find(name);
        int rise = count - (before == first.byName.end() ? 0 : before->second);
        if (rise > 0) rises.emplace_back(rise, name);
    }
    std::sort(rises.rbegin(), rises.rend());
    std::string out;
    for (size_t i = 0; i < std::min<size_t>(rises.size(), 8); ++i)
        out += "  " + rises[i].second + " +" + std::to_string(rises[i].first) + "\n";
    return out;
}

class SandboxSoakTest : public ::testing::Test {
protected:
    SandboxSoakTest() : engine(EngineOptions{.seed = 20261223, .assetRoot = "", .echoLog = false}) {
        registerGameTypes();
        AppOptions options;
        options.headless = true;
        installEngineModules(engine, options);
        engine.loadScene(kLevel);
        monkey = &engine.input().addSource(std::make_unique<MonkeyInput>(
            0x5eed, Vector2(Screen::width(), Screen::height())));
    }

    GameObject& player() {
        GameObject* found = engine.scene().find("FPSController");
        if (!found) throw std::runtime_error(std::string("no FPSController in ") + kLevel);
        return *found;
    }

    /// One simulated minute; a player that fell out of the level is put back at its start.
    void playOneMinute(const Vector3& start) {
        for (int i = 0; i < kFramesPerMinute; ++i) {
            engine.frame(kFrame);
            if (player().transform().position().y < kFallLimit) {
                player().transform().setPosition(start);
                ++returnsToStart;
            }
        }
    }

    std::vector<std::string> errorLines() {
        std::vector<std::string> out;
        for (const Log::Line& line : engine.log().lines()) {
            if (line.level == Log::Level::Error) out.push_back(line.text + " (on '" + line.context + "')");
        }
        return out;
    }

    Engine engine;
    MonkeyInput* monkey = nullptr;
    int returnsToStart = 0;
};

TEST_F(SandboxSoakTest, TenMinutesOfRandomPlayKeepTheLevelRunningWithoutErrorsOrGrowingObjects) {
    const auto began = std::chrono::steady_clock::now();
    const std::string level = engine.scene().name();
    const Vector3 start = player().transform().position();
    std::vector<Census> samples;
    for (int minute = 0; minute < kMinutes; ++minute) {
        playOneMinute(start);
        samples.push_back(takeCensus(engine.scene()));
        ASSERT_EQ(engine.scene().name(), level) << "the monkey left the level in minute " << minute + 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    std::string totals;
    for (const Census& c : samples) totals += " " + std::to_string(c.total);
    const MonkeyInput::Tally& t = monkey->tally();
    std::printf("soak: %d min of play in %.0f s; live objects per minute:%s; %d falls; acts: %d walks, "
                "%d looks, %d bursts, %d drags, %d switches, %d jumps, %d reloads, %d slow motions, "
                "%d taps\n",
                kMinutes, seconds, totals.c_str(), returnsToStart, t.walks, t.looks, t.bursts, t.drags,
                t.switches, t.jumps, t.reloads, t.slowMotions, t.taps);

    const size_t early = largestTotal(samples, 0, 5);
    const size_t late = largestTotal(samples, 5, samples.size());
    EXPECT_LE(late, early * kLateGrowth) << "live objects keep growing; the biggest rises:\n"
                                         << biggestRises(samples.front(), samples.back());
    EXPECT_LE(late, kObjectCap);
    EXPECT_GT(t.bursts, 0);
    EXPECT_EQ(errorLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace ragbox::test
