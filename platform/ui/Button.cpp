/*
 * A release inside the button and the registered click operation both end in click(), so a
 * non-interactable button raises nothing.
 */
#include "platform/ui/Button.h"

#include "platform/core/TypeBuilder.h"

namespace ragbox {

void Button::describe(TypeBuilder<Button>& t) {
    t.field("onClick", &Button::onClick).op("click", &Button::click);
}

void Button::click() {
    if (isInteractable()) onClick.invoke();
}

void Button::pointerUp(Vector2, const UiScreenRect&, bool inside) {
    if (inside) click();
}

}  // namespace ragbox
