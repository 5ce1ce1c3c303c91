/*
 * Supplies the core tests with their fixture and with behaviours whose effects can be read back.
 * CoreTest registers the behaviours, builds a game stepped at 1/60 s and empties the journal, all
 * before the test body runs. Recorder appends its entry points to that journal, which the whole
 * process shares, while Probe keeps the results of its operations in its own fields. A test
 * therefore adds a behaviour, runs frames or sends calls, and then compares the journal or the
 * fields.
 */
#pragma once
// A headless engine with a few small behaviours that record what the engine does to them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildPaths.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeBuilder.h"
#include "tests/support/HeadlessGame.h"

namespace ragbox::test {

/// Shared journal the test behaviours write their entry points into.
inline std::vector<std::string>& journal() {
    // One list serves all source files of the program and outlives each test, so entries would
    // carry over if CoreTest did not clear it.
    static std::vector<std::string> lines;
    return lines;
}

/// Writes every entry point it receives, prefixed with its object's name.
class Recorder : public Behaviour {
public:
    std::string label() const { return gameObject().name(); }
    void note(const std::string& what) { journal().push_back(label() + "." + what); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onFrame() override { note("frame"); }
    void onLateFrame() override { note("late"); }
    void onPhysicsTick() override { note("physics"); }
    void onGui() override { note("gui"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

/// A behaviour with fields of every kind, operations and routines, for loader and copy tests.
class Probe : public Behaviour {
public:
    int count = 0;
    // The start value is not zero, so a field left alone can be told from one overwritten with
    // zero.
    float amount = 1.5f;
    bool flag = false;
    std::string text = "default";
    Vector3 offset{0};
    Ref<GameObject> other;
    Ref<Probe> partner;
    Ref<GameObject> prefab;
    std::vector<Ref<GameObject>> targets;
    std::vector<float> weights;
    Color tint;
    LayerMask mask;
    Event onPing;
    float received = 0;
    int pings = 0;
    std::string lastWord;
    Vector3 lastPoint{0};

    void Ping() { ++pings; }
    void Place(Vector3 point) { lastPoint = point; }
    void Receive(float value) { received = value; }
    void Say(std::string word) { lastWord = std::move(word); }
    void FirePing() { onPing.invoke(); }
    Routine Count() {
        // The loop has no end, but each pass gives up control at co_await, so the count rises once
        // at first and then after each wait of a second.
        for (;;) {
            ++count;
            co_await wait::seconds(1.0f);
        }
    }

    // The names given here are what invoke, sendMessage and event listeners look up. The result
    // fields received, pings, lastWord and lastPoint are left out, so tests read them directly.
    static void describe(TypeBuilder<Probe>& t) {
        t.field("count", &Probe::count)
            .field("amount", &Probe::amount)
            .field("flag", &Probe::flag)
            .field("text", &Probe::text)
            .field("offset", &Probe::offset)
            .field("other", &Probe::other)
            .field("partner", &Probe::partner)
            .field("prefab", &Probe::prefab)
            .field("targets", &Probe::targets)
            .field("weights", &Probe::weights)
            .field("tint", &Probe::tint)
            .field("mask", &Probe::mask)
            .field("onPing", &Probe::onPing)
            .op("Ping", &Probe::Ping)
            .op("Receive", &Probe::Receive)
            .op("Say", &Probe::Say)
            .op("Place", &Probe::Place)
            .op("FirePing", &Probe::FirePing)
            .routine("Count", &Probe::Count);
    }
};

/// Uses the random generator and the input every frame, so runs can be compared.
class Wanderer : public Behaviour {
public:
    float speed = 1.0f;
    void onFrame() override;
    static void describe(TypeBuilder<Wanderer>& t) { t.field("speed", &Wanderer::speed); }
};

inline void registerTestTypes() {
    registerType<Recorder, Behaviour>("TestRecorder");
    registerType<Probe, Behaviour>("TestProbe");
    registerType<Wanderer, Behaviour>("TestWanderer");
}

inline std::string testAssets() {
    return std::string(RAGBOX_SOURCE_DIR) + "/tests/platform/core/assets";
}

// The test framework builds a new fixture for each test, so each has its own engine.
class CoreTest : public ::testing::Test, public HeadlessGame {
protected:
    CoreTest() : HeadlessGame(makeOptions(), 1.0f / 60.0f) { journal().clear(); }

    // Runs while the arguments of the HeadlessGame constructor are worked out, so the types are
    // registered before that base exists. It is static because no member function may be called on
    // the object before its bases are built.
    static EngineOptions makeOptions() {
        registerTestTypes();
        return quietOptions(1, testAssets());
    }
    GameObject& make(const std::string& name) { return scene().createObject(name); }
};

}  // namespace ragbox::test
