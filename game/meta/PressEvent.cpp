#include "game/meta/PressEvent.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"

namespace ragbox {

void PressEvent::onStart() {
    if (keyFromName(KeyName)) return;
    log().error("PressEvent on '" + gameObject().path() + "': KeyName: unknown key name \"" + KeyName + "\"");
}

void PressEvent::onFrame() {
    if (input().getKeyDown(std::string_view(KeyName))) OnKeyPress.invoke();
}

void PressEvent::describe(TypeBuilder<PressEvent>& t) {
    t.field("KeyName", &PressEvent::KeyName).field("OnKeyPress", &PressEvent::OnKeyPress);
}

}  // namespace ragbox
