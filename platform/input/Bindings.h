#pragma once
// Which keys, pointer motions, controller sticks and buttons drive the named buttons and
// axes, and when the on-screen controls show. Read from a bindings file (docs/input-bindings.md)
// over the built-in defaults.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/FieldCodecFwd.h"
#include "platform/input/InputTarget.h"
#include "platform/input/KeyCode.h"
#include "platform/input/VirtualAxis.h"

namespace ragbox {

class Input;

/// Auto shows the on-screen controls once the screen has been touched.
enum class TouchControlsMode { Auto, Always, Never };

template <>
struct EnumNames<TouchControlsMode> {
    static constexpr std::array<std::pair<TouchControlsMode, std::string_view>, 3> entries{{
        {TouchControlsMode::Auto, "auto"},
        {TouchControlsMode::Always, "always"},
        {TouchControlsMode::Never, "never"},
    }};
};

/// The keyboard and pointer side of a virtual axis: keys, or one component of the pointer's
/// motion.
struct AxisBinding {
    std::vector<KeyCode> negative;
    std::vector<KeyCode> positive;
    int pointerComponent = -1;  ///< 0 for x, 1 for y, -1 for a key axis.
    float sensitivity = VirtualAxis::kPointerSensitivity;

    VirtualAxis makeAxis() const;
    friend bool operator==(const AxisBinding&, const AxisBinding&) = default;
};

/// A controller stick axis driving a virtual axis, times `scale` (-1 turns SDL's downward y
/// into the game's upward y).
struct StickBinding {
    std::string axis;
    float scale = 1;
    friend bool operator==(const StickBinding&, const StickBinding&) = default;
};

struct Bindings {
    std::map<std::string, std::vector<KeyCode>, std::less<>> buttons;
    std::map<std::string, AxisBinding, std::less<>> axes;
    /// Stick deflections below this share of full travel read 0.
    float deadZone = 0.2f;
    /// A trigger counts as pressed beyond this share of its travel.
    float triggerThreshold = 0.5f;
    /// By SDL's axis names ("leftx", "righty").
    std::map<std::string, StickBinding, std::less<>> controllerAxes;
    /// By SDL's button names ("a", "dpup") and the trigger axes ("righttrigger").
    std::map<std::string, InputTarget, std::less<>> controllerButtons;
    TouchControlsMode touchControls = TouchControlsMode::Auto;

    /// The bindings the game ships with (also in assets/input/bindings.json).
    static Bindings defaults();
    /// Defines every button and axis in `input`.
    void applyTo(Input& input) const;

    friend bool operator==(const Bindings&, const Bindings&) = default;
};

}  // namespace ragbox
