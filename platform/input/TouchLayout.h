#pragma once
// Where the on-screen controls sit and what they press. Positions are shares of a 16:9 screen
// (origin bottom left; across, measured from the nearer side edge) and sizes shares of its
// shorter side, so the layout fits any screen.
#include <string>
#include <vector>

#include "platform/input/InputTarget.h"
#include "platform/input/VirtualAxis.h"
#include "platform/math/Types.h"

namespace ragbox {

/// A round button that holds its target while a finger (or the mouse) presses it.
struct TouchButton {
    std::string label;
    Vector2 center;
    float radius;
    InputTarget target;
};

struct TouchLayout {
    /// The movement stick drives these axes with its deflection in [-1, 1].
    Vector2 stickCenter{0.14f, 0.25f};
    float stickRadius = 0.12f;
    /// A touch this many radii from the stick's centre still takes the stick.
    float stickReach = 1.5f;
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    /// Drags inside this rectangle (outside the buttons) look around.
    Vector2 lookMin{0.45f, 0.0f};
    Vector2 lookMax{1.0f, 1.0f};
    /// Axis units per pixel of drag: the same as the mouse's, so both look alike.
    float lookSensitivity = VirtualAxis::kPointerSensitivity;
    std::string lookXAxis = "Mouse X";
    std::string lookYAxis = "Mouse Y";
    std::vector<TouchButton> buttons;

    /// Fire, jump, reload, aim, weapon up and down, and slow motion, on the keys and buttons
    /// the game reads ("Fire1", space, R, M, the up and down arrows, Z).
    static TouchLayout defaults();
};

}  // namespace ragbox
