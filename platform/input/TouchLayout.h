#pragma once
// What the on-screen controls are and how big, in device-independent pixels (dp: 1/160 inch),
// and where they land on a given screen: the buttons in a cluster at the bottom right, the
// movement stick resting at the bottom left, both inside the safe area and clear of the HUD.
#include <string>
#include <vector>

#include "platform/input/InputTarget.h"
#include "platform/input/ScreenBox.h"
#include "platform/input/VirtualAxis.h"
#include "platform/math/Types.h"

namespace ragbox {

/// A round button that holds its target while a finger (or the mouse) presses it.
struct TouchButton {
    std::string label;
    /// Centre in dp within the button cluster (x to the right, y up; any origin).
    Vector2 offset;
    /// Radius in dp.
    float radius;
    InputTarget target;
};

/// The screen the controls are laid out on.
struct TouchScreen {
    Vector2 size{0, 0};          ///< Pixels.
    float density = 1;           ///< Pixels per dp.
    ScreenInsets safe{};         ///< Pixels at the edges kept free of controls.
    std::vector<ScreenBox> hud;  ///< The HUD's boxes, which no control may cover.
};

/// A control's circle on the screen, in pixels.
struct PlacedCircle {
    Vector2 centre{0, 0};
    float radius = 0;
};

/// The layout worked out for one screen, in pixels.
struct TouchPlacement {
    float scale = 1;         ///< Pixels per dp of the controls (density, times any fitting).
    ScreenBox safeArea;      ///< The screen less its insets.
    PlacedCircle stickRest;  ///< The stick's ring where it waits for a thumb.
    /// Where a finger takes the stick, centred where it lands: the left half of the safe
    /// area, below the HUD there by the ring's radius.
    ScreenBox stickZone;
    std::vector<PlacedCircle> buttons;  ///< In the order of TouchLayout::buttons.
};

struct TouchLayout {
    /// The stick's ring in dp; a thumb at the ring is full deflection.
    float stickRadius = 60;
    /// A thumb this many ring radii from the stick's centre locks running.
    float runReach = 1.3f;
    /// Running stays locked until the deflection falls under this share of the ring.
    float runRelease = 0.5f;
    /// The run lock holds this target, the keyboard's run key.
    InputTarget runTarget = InputTarget::ofKey(KeyCode::LeftShift);
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    /// Axis units per dp of a look drag: the mouse's per pixel on a screen of density 1.
    float lookSensitivity = VirtualAxis::kPointerSensitivity;
    std::string lookXAxis = "Mouse X";
    std::string lookYAxis = "Mouse Y";
    /// A touch that leaves the screen before moving this many dp is a tap (a click where it
    /// landed); one that moves further turns the view.
    float tapSlop = 10;
    /// A touch resting this long within the slop presses where it rests and then drags what
    /// it pressed (a body, a slider) instead of turning the view.
    float holdSeconds = 0.35f;
    /// dp between the controls and the safe area's edges, and between controls and the HUD.
    float margin = 16;
    float hudGap = 8;
    /// No control is drawn smaller across than this many dp, however the cluster is fitted.
    float minimumSize = 48;
    std::vector<TouchButton> buttons;

    /// Fire, jump, reload, aim, weapon up and down, and slow motion, on the keys and buttons
    /// the game reads ("Fire1", space, R, M, the up and down arrows, Z).
    static TouchLayout defaults();

    /// Where the controls lie on `screen`. A cluster too tall for the room between the HUD
    /// above it and below it shrinks, never below `minimumSize`.
    TouchPlacement place(const TouchScreen& screen) const;

private:
    struct Band {
        float bottom, top;
    };
    ScreenBox clusterBox(float scale) const;
    float smallestFit() const;
    static Band freeBand(const TouchScreen& screen, const ScreenBox& safe, float left, float right,
                         float margin, float gap);
    PlacedCircle placeStick(const TouchScreen& screen, const ScreenBox& safe, float scale,
                            ScreenBox& zone) const;
};

}  // namespace ragbox
