#include "platform/ui/Toggle.h"

#include "platform/core/TypeBuilder.h"

namespace ragbox {

void Toggle::describe(TypeBuilder<Toggle>& t) {
    // Loading writes the state quietly: listeners must not run while a scene is built.
    t.property("isOn", &Toggle::isOn, &Toggle::setIsOnWithoutNotify)
        .field("onValueChanged", &Toggle::onValueChanged)
        .op("click", &Toggle::click)
        .op("SetIsOn", &Toggle::setIsOn);
}

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    onValueChanged.invoke(on);
}

void Toggle::click() {
    if (isInteractable()) setIsOn(!isOn_);
}

void Toggle::pointerUp(Vector2, const UiScreenRect&, bool inside) {
    if (inside) click();
}

}  // namespace ragbox
