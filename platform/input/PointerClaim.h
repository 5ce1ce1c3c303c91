#pragma once
// Who a press of a pointer button belongs to, decided in the frame it goes down and kept until
// the frame after its release.
namespace ragbox {

/// The game world (weapons, picking, dragging) sees only World presses; the UI sees them all.
enum class PointerClaim {
    World,       ///< Everyone sees it.
    Ui,          ///< It landed on an interactive UI control, which alone acts on it.
    CursorLock,  ///< It landed on the world while the cursor was free; it only locks the cursor.
};

}  // namespace ragbox
