#pragma once
// What a controller button or an on-screen button presses: a key ("space", "r") or a virtual
// button pressed directly ("Fire1").
#include <string>

#include "platform/input/InputFrame.h"
#include "platform/input/KeyCode.h"

namespace ragbox {

struct InputTarget {
    enum class Kind { Key, Button };
    Kind kind = Kind::Button;
    KeyCode key = KeyCode::Count;
    std::string button;

    static InputTarget ofKey(KeyCode key) { return {Kind::Key, key, {}}; }
    static InputTarget ofButton(std::string name) {
        return {Kind::Button, KeyCode::Count, std::move(name)};
    }

    /// Reports the press into `frame`.
    void press(InputFrame& frame) const;
    /// Reports the release into `frame`.
    void release(InputFrame& frame) const;
    /// "key space" or "button Fire1", for messages.
    std::string describe() const;

    friend bool operator==(const InputTarget&, const InputTarget&) = default;
};

}  // namespace ragbox
