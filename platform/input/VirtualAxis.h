#pragma once
// A named axis ("Horizontal", "Mouse X") fed by keys or by pointer motion, and by values that
// sources set directly (a scripted "axis" event, an on-screen stick).
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/input/KeyStates.h"
#include "platform/math/Types.h"

namespace ragbox {

/// Key-driven axes are smoothed: the value moves towards the keys' target (-1, 0 or 1) at
/// kSensitivity units per second of unscaled time, falls back towards 0 at kGravity units per
/// second when no key is held, and jumps to 0 first when the target reverses sign. Pointer
/// axes read the pointer's motion of this frame in pixels times their sensitivity, unsmoothed.
/// A directly set value is read as it is (a stick is already analog), holds until it is set
/// again, and competes with the keys or pointer: the larger magnitude wins, keys on a tie.
class VirtualAxis {
public:
    /// Units per second at which a smoothed axis approaches the keys' target.
    static constexpr float kSensitivity = 3.0f;
    /// Units per second at which a smoothed axis returns to 0 once no key is held.
    static constexpr float kGravity = 3.0f;
    /// Axis units per pixel of pointer motion.
    static constexpr float kPointerSensitivity = 0.1f;

    /// An axis that reads -1 while a `negative` key is held and 1 while a `positive` one is.
    static VirtualAxis fromKeys(std::vector<KeyCode> negative, std::vector<KeyCode> positive);
    /// An axis that reads the pointer's motion along x (`component` 0) or y (1).
    static VirtualAxis fromPointer(int component, float sensitivity = kPointerSensitivity);

    /// Sets the direct value; it holds until set again or the input is cleared.
    void setDirect(float value) { direct_ = value; }
    /// Advances the axis by one frame; called once per frame after every event was applied.
    void update(const KeyStates& keys, Vector2 pointerDelta, float unscaledDeltaTime);
    /// Back to rest: no smoothing left, no direct value (focus lost).
    void reset();

    /// The smoothed value.
    float value() const;
    /// The unsmoothed value: -1, 0 or 1 from keys, the pointer motion, or the direct value.
    float raw() const;
    /// The directly set value alone.
    float direct() const { return direct_; }

private:
    enum class Kind { Keys, Pointer };
    VirtualAxis(Kind kind, int component, float sensitivity);
    float keyTarget(const KeyStates& keys) const;

    Kind kind_;
    int component_;
    float sensitivity_;
    std::vector<KeyCode> negative_;
    std::vector<KeyCode> positive_;
    float target_ = 0;    // keys' target this frame
    float smoothed_ = 0;  // keys' smoothed value
    float pointer_ = 0;   // pointer motion this frame times the sensitivity
    float direct_ = 0;
};

}  // namespace ragbox
