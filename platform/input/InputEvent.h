#pragma once
// One thing a source saw happen: a key going down, the pointer moving, text typed, ...
#include <string>

#include "platform/input/KeyCode.h"
#include "platform/math/Types.h"

namespace ragbox {

/// Plain data; sources make these through InputFrame's reporting calls.
struct InputEvent {
    /// What happened; the comment names the fields each kind uses.
    enum class Type {
        KeyDown,        ///< key (mouse buttons are the keys Mouse0..Mouse2)
        KeyUp,          ///< key
        ButtonDown,     ///< name of a virtual button, pressed directly
        ButtonUp,       ///< name
        PointerTo,      ///< vector: new pointer position in pixels, origin bottom left
        PointerPlaced,  ///< vector: where the pointer is when first seen; not a motion
        PointerBy,      ///< vector: pointer motion in pixels while the position stays
        Scroll,         ///< vector: scroll wheel motion (y up)
        Axis,           ///< name of a virtual axis, value
        TouchBegin,     ///< fingerId, vector: position
        TouchMove,      ///< fingerId, vector
        TouchEnd,       ///< fingerId, vector
        TouchCancel,    ///< fingerId, vector
        Text,           ///< name: the UTF-8 text typed
        PadButtonDown,  ///< name: a controller button by SDL's name ("a"), whatever it is bound to
        FocusLost,      ///< nothing: every key, button, axis and touch is released
    };

    Type type = Type::KeyDown;     ///< What happened.
    KeyCode key = KeyCode::Count;  ///< The key of a key event.
    std::string name{};            ///< A button or axis name, or the text typed.
    Vector2 vector{0, 0};          ///< A position, a motion or a scroll, in pixels.
    float value = 0;               ///< The value an axis takes.
    int fingerId = 0;              ///< The finger of a touch event.
    /// Where the event was written ("demo.input:12"), so faults can name it; "" for devices.
    std::string origin{};
};

}  // namespace ragbox
