#pragma once
// Component types for the scene fuzz target: fields of every kind the loader reads, and
// operations a scene can wire to its events, so that fuzzed scenes reach every field codec,
// reference fixup, copy and event path. The type names are those of the core's test scenes
// ("TestProbe", "TestRecorder"), so those scenes serve as seeds unchanged.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Curve.h"

namespace ragbox::fuzz {

/// An enum field, so the enum codec is reached too.
enum class FuzzMode { Off, Slow, Fast };

}  // namespace ragbox::fuzz

namespace ragbox {

template <>
struct EnumNames<fuzz::FuzzMode> {
    static constexpr std::array<std::pair<fuzz::FuzzMode, std::string_view>, 3> entries{{
        {fuzz::FuzzMode::Off, "Off"},
        {fuzz::FuzzMode::Slow, "Slow"},
        {fuzz::FuzzMode::Fast, "Fast"},
    }};
};

}  // namespace ragbox

namespace ragbox::fuzz {

class FuzzProbe : public Behaviour {
public:
    int count = 0;
    float amount = 1.5f;
    bool flag = false;
    std::string text;
    Vector3 offset{0};
    Quaternion turn = kIdentityRotation;
    Ref<GameObject> other;
    Ref<FuzzProbe> partner;
    Ref<GameObject> prefab;
    Ref<Transform> anchor;
    std::vector<Ref<GameObject>> targets;
    std::vector<Ref<FuzzProbe>> partners;
    std::vector<float> weights;
    std::vector<Vector3> points;
    Color tint;
    LayerMask mask;
    Curve curve;
    FuzzMode mode = FuzzMode::Off;
    Event onPing;

    /// Raises the wired event once, as a behaviour reacting to its start would, and starts
    /// the named routine when `flag` is set.
    void onStart() override;
    /// Reads what the load produced, so a wrong value is touched, not just stored.
    void onFrame() override;

    void Ping() { ++count; }
    void Receive(float value) { amount = value; }
    void Say(std::string word) { text = std::move(word); }
    void FirePing() { onPing.invoke(); }
    /// Copies `prefab` next to this object, once per probe.
    void Spawn();
    /// Destroys this probe's object at the end of the frame.
    void Remove();
    Routine Count();

    static void describe(TypeBuilder<FuzzProbe>& t);

private:
    bool spawned_ = false;
};

/// A behaviour without fields (the test scenes' "TestRecorder").
class FuzzMarker : public Behaviour {};

/// Registers the core's types and the fuzz types; safe to call more than once.
void registerFuzzTypes();

}  // namespace ragbox::fuzz
