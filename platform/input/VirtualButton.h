#pragma once
// A named button ("Fire1", "Jump") fed by keys and by direct presses of a source.
#include <utility>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/input/KeyStates.h"
#include "platform/input/SwitchState.h"

namespace ragbox {

/// Held while any of its keys is held or a source holds it directly (an on-screen button).
/// Its down and up edges come from that combined state changing between frames, so pressing
/// a second bound key while the first is held is not a new press.
class VirtualButton {
public:
    /// A button bound to `keys` (possibly none: then only direct presses drive it).
    explicit VirtualButton(std::vector<KeyCode> keys = {}) : keys_(std::move(keys)) {}

    /// The switch that sources press directly.
    SwitchState& direct() { return direct_; }
    /// Forgets last frame's direct edges; called at the start of every frame.
    void beginFrame() { direct_.beginFrame(); }
    /// Recomputes held and the edges from the keys and the direct switch; once per frame,
    /// after every event of the frame was applied.
    void update(const KeyStates& keys);
    /// Released without an up edge (focus lost).
    void reset();

    /// Whether the button is held this frame.
    bool held() const { return held_; }
    /// Whether it went down this frame.
    bool wentDown() const { return held_ && !heldBefore_; }
    /// Whether it was released this frame.
    bool wentUp() const { return !held_ && heldBefore_; }
    /// Whether a source holds it directly.
    bool directHeld() const { return direct_.held(); }
    /// Whether a source pressed it directly this frame.
    bool directWentDown() const { return direct_.wentDown(); }
    /// The keys bound to it.
    const std::vector<KeyCode>& keys() const { return keys_; }

private:
    bool anyKeyHeld(const KeyStates& keys) const;

    std::vector<KeyCode> keys_;
    SwitchState direct_;
    bool held_ = false;
    bool heldBefore_ = false;
};

}  // namespace ragbox
