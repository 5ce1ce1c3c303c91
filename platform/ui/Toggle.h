#pragma once
// An on/off switch drawn as a check box at the left of its rectangle; each click flips it.
#include "platform/core/Event.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/ui/Selectable.h"

namespace ragbox {

class Toggle : public Selectable {
public:
    /// Raised with the new state (bool) whenever the state changes.
    Event onValueChanged;

    /// Registers the fields and operations under their scene-file names.
    static void describe(TypeBuilder<Toggle>& t);

    /// Whether the toggle is on.
    bool isOn() const { return isOn_; }
    /// Raises onValueChanged when `on` differs from the current state.
    void setIsOn(bool on);
    /// Sets the state without raising onValueChanged.
    void setIsOnWithoutNotify(bool on) { isOn_ = on; }
    /// Flips the state as a pointer click would, when interactable.
    void click();
    /// A release over the toggle flips it.
    void pointerUp(Vector2 point, const UiScreenRect& rect, bool inside) override;

private:
    bool isOn_ = false;
};

}  // namespace ragbox
