#pragma once
// One finger on the screen, as behaviours read it.
#include "platform/math/Types.h"

namespace ragbox {

/// Where a finger is in its life: Began in the frame it touched down, Moved or Stationary
/// while it stays, Ended or Canceled in the frame it left (it is gone the frame after).
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger's state this frame; positions in pixels with the origin at the bottom left.
struct Touch {
    int fingerId = -1;            ///< Stable for the life of the touch; reused after it ends.
    Vector2 position{0, 0};       ///< Where the finger is now.
    Vector2 deltaPosition{0, 0};  ///< How far it moved since the previous frame.
    TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace ragbox
