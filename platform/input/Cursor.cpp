/*
 * Stores the wanted cursor state and reports real changes. The setters store first and then call
 * changed(), which counts before notifying, so a listener sees the new state and count.
 */
#include "platform/input/Cursor.h"

namespace ragbox {

void Cursor::setLockState(CursorLockMode mode) {
    if (mode == lockState_) return;
    lockState_ = mode;
    changed();
}

void Cursor::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    changed();
}

void Cursor::changed() {
    ++changeCount_;
    if (listener_) listener_(*this);
}

const char* cursorLockModeName(CursorLockMode mode) {
    switch (mode) {
        case CursorLockMode::Locked:
            return "Locked";
        case CursorLockMode::Confined:
            return "Confined";
        // None and values outside the enum end here, so the result is never null.
        default:
            return "None";
    }
}

}  // namespace ragbox
