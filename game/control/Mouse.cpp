/*
 * Writes the cursor's visibility and lock state from Lock on each frame, replacing whatever was
 * set since the last one.
 */
#include "game/control/Mouse.h"

#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"

namespace ragbox {

void Mouse::onFrame() {
    input().setCursorVisible(!Lock);
    input().setCursorLockState(Lock ? CursorLockMode::Locked : CursorLockMode::None);
}

void Mouse::describe(TypeBuilder<Mouse>& t) {
    t.field("Lock", &Mouse::Lock);
}

}  // namespace ragbox
