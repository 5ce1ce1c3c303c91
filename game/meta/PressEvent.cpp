#include "game/meta/PressEvent.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/ui/UiModule.h"

namespace ragbox {

void PressEvent::onFrame() {
    if (UiModule::typing(engine())) return;  // letters typed into a text field are the field's
    if (input().getKeyDown(std::string_view(KeyName))) OnKeyPress.invoke();
}

void PressEvent::describe(TypeBuilder<PressEvent>& t) {
    t.field("KeyName", &PressEvent::KeyName).field("OnKeyPress", &PressEvent::OnKeyPress);
}

}  // namespace ragbox
