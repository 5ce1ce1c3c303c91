#pragma once
// A push button: a press and release over it raises onClick. It draws nothing of its own;
// an Image and a Text on the same object or below give it its looks (the Image is tinted
// while the button is hovered, pressed or not interactable).
#include "platform/core/Event.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/ui/Selectable.h"

namespace ragbox {

class Button : public Selectable {
public:
    /// Raised by each click.
    Event onClick;

    /// Registers the fields and operations under their scene-file names.
    static void describe(TypeBuilder<Button>& t);

    /// Clicks the button as the pointer would: raises onClick when it is interactable.
    void click();
    /// A release over the button clicks it.
    void pointerUp(Vector2 point, const UiScreenRect& rect, bool inside) override;
};

}  // namespace ragbox
