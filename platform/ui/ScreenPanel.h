#pragma once
// Marks a menu, a form or a panel that has the screen while it shows: as long as its object is
// active under an enabled canvas, the game is not being played, and the on-screen play
// controls stand aside (Input::uiHasScreen) so that a finger on the panel presses its buttons.
#include "platform/core/Component.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class ScreenPanel : public Component {
public:
    /// Registers the type; it has no fields.
    static void describe(TypeBuilder<ScreenPanel>& t);
};

}  // namespace ragbox
