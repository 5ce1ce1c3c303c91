#pragma once
// The wanted state of the mouse cursor; the window layer observes it and applies it.
#include <cstdint>
#include <functional>
#include <utility>

namespace ragbox {

/// How the cursor is held: free, locked to the window centre (the pointer reports only
/// motion), or confined to the window.
enum class CursorLockMode { None, Locked, Confined };

/// Behaviours write this state; it does not touch any window itself. The window layer either
/// compares changeCount() once per frame or registers a listener that runs on every change.
/// Visibility is kept apart from the lock mode: a window layer that locks the pointer will
/// usually hide it regardless.
class Cursor {
public:
    /// Called after every actual change, with the new state.
    using Listener = std::function<void(const Cursor&)>;

    /// The current lock mode (None at start).
    CursorLockMode lockState() const { return lockState_; }
    /// Changes the lock mode; setting the current mode again changes nothing.
    void setLockState(CursorLockMode mode);
    /// Whether the cursor is shown (true at start).
    bool visible() const { return visible_; }
    /// Shows or hides the cursor; setting the current visibility again changes nothing.
    void setVisible(bool visible);

    /// Goes up by one on every actual change of lock mode or visibility.
    std::uint64_t changeCount() const { return changeCount_; }
    /// Replaces the listener (an empty one removes it).
    void setListener(Listener listener) { listener_ = std::move(listener); }

private:
    void changed();

    CursorLockMode lockState_ = CursorLockMode::None;
    bool visible_ = true;
    std::uint64_t changeCount_ = 0;
    Listener listener_;
};

/// The name of a lock mode ("None", "Locked", "Confined") for logs and state dumps.
const char* cursorLockModeName(CursorLockMode mode);

}  // namespace ragbox
