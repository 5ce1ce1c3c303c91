/*
 * Routes a bound target's press or release to the key calls or the button calls of a frame, with
 * `kind` choosing which field counts.
 */
#include "platform/input/InputTarget.h"

namespace ragbox {

void InputTarget::press(InputFrame& frame) const {
    if (kind == Kind::Key)
        frame.keyDown(key);
    else
        frame.buttonDown(button);
}

void InputTarget::release(InputFrame& frame) const {
    if (kind == Kind::Key)
        frame.keyUp(key);
    else
        frame.buttonUp(button);
}

std::string InputTarget::describe() const {
    return kind == Kind::Key ? "key " + std::string(keyName(key)) : "button " + button;
}

}  // namespace ragbox
