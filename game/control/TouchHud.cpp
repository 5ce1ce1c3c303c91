#include "game/control/TouchHud.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/ui/UiRect.h"

namespace ragbox {

void TouchHud::onStart() {
    report();
}

// Every frame, since the window may change its size at any time; the controls lay themselves
// out again only when the boxes change.
void TouchHud::onFrame() {
    report();
}

void TouchHud::report() {
    const Vector2 screen(float(this->screen().width()), float(this->screen().height()));
    std::vector<ScreenBox> boxes;
    for (const Ref<GameObject>& object : hud) {
        if (const GameObject* piece = object.get()) {
            const UiScreenRect rect = layoutRectOf(*piece, screen);
            boxes.push_back({rect.x, rect.y, rect.width, rect.height});
        }
    }
    input().setHudBoxes(std::move(boxes));
}

void TouchHud::describe(TypeBuilder<TouchHud>& t) {
    t.field("hud", &TouchHud::hud);
}

}  // namespace ragbox
