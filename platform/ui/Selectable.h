#pragma once
// Base of the UI controls that take the pointer (buttons, sliders, toggles, input fields).
// The UI module hit-tests them in their object's rectangle and reports the press, the drag
// and the release to the one control that took the press.
#include "platform/core/Component.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/math/Types.h"
#include "platform/ui/UiScreenRect.h"

namespace ragbox {

class Selectable : public Component {
public:
    /// A control that is not interactable ignores the pointer, typing and click().
    bool interactable = true;

    /// Registers the fields and operations under their scene-file names.
    static void describe(TypeBuilder<Selectable>& t);

    /// Interactable, enabled and on an active object.
    bool isInteractable() const { return interactable && isActiveAndEnabled(); }

    /// The pointer went down at `point` inside `rect`, this control's rectangle.
    virtual void pointerDown(Vector2 point, const UiScreenRect& rect);
    /// The pointer moved to `point` while the press lasts.
    virtual void pointerDrag(Vector2 point, const UiScreenRect& rect);
    /// The pointer was released at `point`; `inside` tells whether over this control.
    virtual void pointerUp(Vector2 point, const UiScreenRect& rect, bool inside);

protected:
    // Only concrete controls are added to objects.
    Selectable() = default;
};

}  // namespace ragbox
