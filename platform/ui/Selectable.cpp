/*
 * Registers the interactable field and gives the pointer handlers empty bodies, so a control
 * overrides just those it needs.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/TypeBuilder.h"

namespace ragbox {

void Selectable::describe(TypeBuilder<Selectable>& t) {
    t.field("interactable", &Selectable::interactable);
}

void Selectable::pointerDown(Vector2, const UiScreenRect&) {}

void Selectable::pointerDrag(Vector2, const UiScreenRect&) {}

void Selectable::pointerUp(Vector2, const UiScreenRect&, bool) {}

}  // namespace ragbox
