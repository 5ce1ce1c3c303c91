#pragma once
// Something a clip does at a moment of each cycle: call a named operation or set a field.
#include <string>

#include "platform/core/Arg.h"
#include "platform/core/Json.h"

namespace ragbox {

/// An event either calls `operation` on the animator's object (with `argument`) like a named
/// message, or, when `field` is set, writes `value` into the first component that registers
/// that field. With `upwards` the object's ancestors are searched too, so a face animator can
/// reach the body's behaviour.
struct AnimationEvent {
    float time = 0;  ///< Seconds into the clip.
    std::string operation;
    Arg argument;
    std::string field;
    Json value;
    bool upwards = false;
};

}  // namespace ragbox
