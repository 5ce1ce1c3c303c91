#include "game/meta/PressEvent.h"

#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"

namespace ragbox {

void PressEvent::onFrame() {
    if (input().getKeyDown(std::string_view(KeyName))) OnKeyPress.invoke();
}

void PressEvent::describe(TypeBuilder<PressEvent>& t) {
    t.field("KeyName", &PressEvent::KeyName).field("OnKeyPress", &PressEvent::OnKeyPress);
}

}  // namespace ragbox
