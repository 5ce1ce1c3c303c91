#pragma once
// What the sources report for one frame, in the order it happened.
#include <string_view>
#include <utility>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Types.h"

namespace ragbox {

/// Input hands one of these to every source at the start of each frame; the sources append
/// what happened since the previous frame and Input applies it in order. A device source
/// whose events arrive between frames (from the window's event pump) can keep an InputFrame
/// of its own as a buffer and `append` it here when polled.
class InputFrame {
public:
    /// An empty buffer with no frame time (for sources that collect events between frames).
    InputFrame() = default;
    /// The frame about to start: the engine's frame counter and its unscaled clock.
    InputFrame(int frameIndex, double unscaledTime, float unscaledDeltaTime)
        : frameIndex_(frameIndex), unscaledTime_(unscaledTime), deltaTime_(unscaledDeltaTime) {}

    /// The engine's frame counter (the first frame is 0).
    int frameIndex() const { return frameIndex_; }
    /// Seconds of unscaled time since start at the beginning of this frame.
    double unscaledTime() const { return unscaledTime_; }
    /// Unscaled seconds since the previous frame.
    float unscaledDeltaTime() const { return deltaTime_; }

    /// A key went down (key repeats are harmless: a held key ignores further downs).
    void keyDown(KeyCode key) { add({.type = InputEvent::Type::KeyDown, .key = key}); }
    /// A key was released.
    void keyUp(KeyCode key) { add({.type = InputEvent::Type::KeyUp, .key = key}); }
    /// Pointer button 0 (left), 1 (right) or 2 (middle) went down; other buttons are ignored.
    void mouseButtonDown(int button);
    /// A pointer button was released; buttons other than 0 to 2 are ignored.
    void mouseButtonUp(int button);
    /// A virtual button ("Fire1") pressed directly, as by an on-screen button.
    void buttonDown(std::string_view name);
    /// A directly pressed virtual button was released.
    void buttonUp(std::string_view name);
    /// The pointer is now at `position` (pixels, origin bottom left); its motion counts.
    void pointerMovedTo(Vector2 position);
    /// The pointer is at `position` when first seen: sets the position without a motion.
    void pointerPlacedAt(Vector2 position);
    /// The pointer moved by `delta` pixels without changing its position (a locked cursor).
    void pointerMovedBy(Vector2 delta);
    /// The scroll wheel moved (y positive away from the user).
    void scrolled(Vector2 delta);
    /// A virtual axis takes `value` until it is set again (a stick, a scripted value).
    void setAxis(std::string_view name, float value);
    /// A finger touched down at `position` (pixels, origin bottom left).
    void touchBegan(int fingerId, Vector2 position);
    /// A finger moved to `position`.
    void touchMoved(int fingerId, Vector2 position);
    /// A finger left the screen at `position`.
    void touchEnded(int fingerId, Vector2 position);
    /// The system took a finger away (a gesture of the system, a call).
    void touchCanceled(int fingerId, Vector2 position);
    /// Text typed (UTF-8); "\n" is Return and "\b" Backspace, as input fields expect.
    void typed(std::string_view text);
    /// A controller button (SDL's name, "a", "dpup", "righttrigger") went down; what it is
    /// bound to is reported apart, as the key or button it presses.
    void padButtonDown(std::string_view name);
    /// The window lost focus: everything held is released without up edges.
    void focusLost() { add({.type = InputEvent::Type::FocusLost}); }

    /// Appends an event as it is.
    void add(InputEvent event) { events_.push_back(std::move(event)); }
    /// Moves every event of `other` to the end of this frame and empties `other`.
    void append(InputFrame& other);
    /// The events so far, in order.
    const std::vector<InputEvent>& events() const { return events_; }
    /// Hands the events over and leaves this frame empty.
    std::vector<InputEvent> takeEvents() { return std::exchange(events_, {}); }

private:
    void touch(InputEvent::Type type, int fingerId, Vector2 position);

    int frameIndex_ = 0;
    double unscaledTime_ = 0;
    float deltaTime_ = 0;
    std::vector<InputEvent> events_;
};

}  // namespace ragbox
