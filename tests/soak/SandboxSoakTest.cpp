// Ten minutes of random play in the sandbox level, headless, under the sanitizers of the dev
// build: nothing crashes or leaks, nothing logs an error, and the number of live objects
// levels off instead of growing with every shot (decals, holes, gibs and effects must expire
// or be capped).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "MonkeyInput.h"
#include "game/GameTypes.h"
#include "game/bodies/Character.h"
#include "game/bodies/DamageSystem.h"
#include "game/weapons/gun.h"
#include "platform/app/AppOptions.h"
#include "platform/app/EngineModules.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiRect.h"

namespace ragbox::test {
namespace {

constexpr const char* kLevel = "sandbox";
// A 10 Hz frame keeps the run to a few minutes under the sanitizers (half of a frame's cost
// there is per frame, not per simulated second); physics still steps at its own 0.02 s,
// five steps a frame.
constexpr float kFrame = 1.0f / 10.0f;
constexpr int kFramesPerMinute = 60 * 10;
constexpr int kMinutes = 10;
// Below this height the player has left the level (jumped off an edge); it is put back at
// its start so that the run goes on playing in the level.
constexpr float kFallLimit = -30;
// Live objects may rise a little after the first half (a few more holes, and decals from
// bodies that are still bleeding) but never by more than this; and never past the cap, which
// is several times what the level holds (about 760 objects).
constexpr float kLateGrowth = 1.15f;
constexpr size_t kObjectCap = 6000;
constexpr int kSpareClips = 5;
// The player's weapons strike layers 0 and 8 only, never the player's own body and camera.
constexpr LayerMask kWeaponRays{(1 << 0) | (1 << 8)};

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

/// The most numerous names of a sample, for the run's report.
std::string mostNumerous(const Census& census) {
    std::vector<std::pair<int, std::string>> counts;
    for (const auto& [name, count] : census.byName) counts.emplace_back(count, name);
    std::sort(counts.rbegin(), counts.rend());
    std::string out;
    for (size_t i = 0; i < std::min<size_t>(counts.size(), 6); ++i)
        out += " " + counts[i].second + " " + std::to_string(counts[i].first);
    return out;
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
            0x5eed, Vector2(engine.screen().width(), engine.screen().height()),
            [this](bool pickNew) { return aimError(pickNew); },
            [this](Vector2 point) { return !overControl(point); }));
    }

    /// Whether `point` is on a UI control: the monkey keeps off them, so it never opens the
    /// pause menu (and from there the main menu), which would end the play in the level.
    bool overControl(Vector2 point) {
        for (Selectable* control : engine.scene().findObjectsOfType<Selectable>()) {
            const UiRect* rect = control->gameObject().getComponent<UiRect>();
            if (rect && control->isInteractable() && rect->screenRect().contains(point))
                return true;
        }
        return false;
    }

    /// The body parts of the level's humans that are still whole, the player's own left out.
    std::vector<DamageSystem*> bodyParts() {
        std::vector<DamageSystem*> out;
        for (DamageSystem* part : engine.scene().findObjectsOfType<DamageSystem>()) {
            if (!part->transform().isChildOf(player().transform())) out.push_back(part);
        }
        return out;
    }

    /// Spare clips run out within the first minutes; the run tops them up every minute so
    /// that the firearms go on shooting (and sticking holes, spraying blood) to the end.
    void topUpAmmunition() {
        for (gun* firearm : engine.scene().findObjectsOfType<gun>()) {
            firearm->totalClips = std::max(firearm->totalClips, kSpareClips);
        }
    }

    /// The humans of the level, the player's own body left out.
    std::vector<Character*> humans() {
        std::vector<Character*> out;
        for (Character* c : engine.scene().findObjectsOfType<Character>()) {
            if (!c->transform().isChildOf(player().transform())) out.push_back(c);
        }
        return out;
    }

    /// Whether a ray from the view reaches `part` first: nothing stands between them.
    bool inSight(const GameObject& view, GameObject& part) {
        Vector3 from = view.transform().position();
        Vector3 to = part.transform().position();
        RaycastHit hit;
        return Physics::raycast(engine, from, glm::normalize(to - from), hit,
                                glm::length(to - from) + 1, kWeaponRays) &&
               hit.gameObject() == &part;
    }

    /// The monkey's aim hint: the turn from the view camera onto a body part that the test
    /// picked at random (of a human standing or lying, alive or dead), one in sight if any
    /// is; turning to one out of sight faces the player towards the humans, and the walks
    /// that follow close in.
    std::optional<Vector2> aimError(bool pickNew) {
        GameObject* view = engine.scene().findWithTag("MainCamera");
        if (!view) return std::nullopt;
        if (pickNew) {
            std::vector<GameObject*> all, seen;
            for (DamageSystem* part : bodyParts()) {
                all.push_back(&part->gameObject());
                if (inSight(*view, part->gameObject())) seen.push_back(&part->gameObject());
            }
            std::vector<GameObject*>& pool = seen.empty() ? all : seen;
            if (pool.empty()) return std::nullopt;
            target = pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(picker)];
        }
        if (!target) return std::nullopt;
        Vector3 d = target->transform().position() - view->transform().position();
        Vector3 f = view->transform().forward();
        float yaw = degrees(std::atan2(d.x, d.z) - std::atan2(f.x, f.z));
        yaw = std::remainder(yaw, 360.0f);
        float pitch = degrees(std::atan2(d.y, std::hypot(d.x, d.z)) -
                              std::asin(std::clamp(f.y, -1.0f, 1.0f)));
        return Vector2(yaw, pitch);
    }
    static float degrees(float radians) { return radians * 57.29578f; }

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
            if (line.level == Log::Level::Error)
                out.push_back(line.text + " (on '" + line.context + "')");
        }
        return out;
    }

    int deadHumans() {
        int dead = 0;
        for (Character* c : humans()) dead += c->dead;
        return dead;
    }

    Engine engine;
    MonkeyInput* monkey = nullptr;
    std::mt19937 picker{7};
    Ref<GameObject> target;
    int returnsToStart = 0;
};

TEST_F(SandboxSoakTest, TenMinutesOfRandomPlayKeepTheLevelRunningWithoutErrorsOrGrowingObjects) {
    const auto began = std::chrono::steady_clock::now();
    const std::string level = engine.scene().name();
    const Vector3 start = player().transform().position();
    std::vector<Census> samples;
    for (int minute = 0; minute < kMinutes; ++minute) {
        topUpAmmunition();
        playOneMinute(start);
        samples.push_back(takeCensus(engine.scene()));
        ASSERT_EQ(engine.scene().name(), level)
            << "the monkey left the level in minute " << minute + 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    std::string totals;
    for (const Census& c : samples) totals += " " + std::to_string(c.total);
    const MonkeyInput::Tally& t = monkey->tally();
    std::printf(
        "soak: %d min of play in %.0f s; live objects per minute:%s; %d falls; acts: %d walks, "
        "%d looks, %d bursts, %d drags, %d switches, %d jumps, %d reloads, %d slow motions, "
        "%d taps, %d hunts; %d of %zu humans dead\n",
        kMinutes, seconds, totals.c_str(), returnsToStart, t.walks, t.looks, t.bursts, t.drags,
        t.switches, t.jumps, t.reloads, t.slowMotions, t.taps, t.hunts, deadHumans(),
        humans().size());

    std::printf("soak: most numerous at the end:%s\n", mostNumerous(samples.back()).c_str());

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
