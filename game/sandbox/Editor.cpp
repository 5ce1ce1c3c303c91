/*
 * Turns a press of the primary button into the sandbox's selection: onFrame drops a press that a
 * UI control took, casts any other through the camera, and lets EditorSelection decide which
 * object the hit stands for and how it is named.
 */
#include "game/sandbox/Editor.h"

#include "game/control/PointerPick.h"
#include "game/sandbox/EditorSelection.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Ray.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModule.h"

namespace ragbox {

namespace {
constexpr int kPrimaryButton = 0;
}

void Editor::onFrame() {
    if (!input().getMouseButtonDown(kPrimaryButton) || pressTakenByUi()) return;
    Ray ray = require(cam, "cam").screenPointToRay(input().mousePosition());
    RaycastHit hit;
    if (!PointerPick::cast(engine(), ray, hit)) return;
    GameObject* picked = EditorSelection::selected(hit);
    // A null pick returns before either write below, so the selection and its caption go on naming
    // the same object.
    if (!picked) return;
    selectedBody = picked;
    require(selectedNameText, "selectedNameText").text = EditorSelection::spokenName(*picked);
}

// The UI routes the press before frame ticks, so the control it went to is known here.
bool Editor::pressTakenByUi() const {
    // Without a UI module no control can hold the press, so it counts as a press on the scene.
    const UiModule* ui = engine().module<UiModule>();
    return ui && ui->pressedControl();
}

void Editor::describe(TypeBuilder<Editor>& t) {
    t.field("cam", &Editor::cam)
        .field("selectedBody", &Editor::selectedBody)
        .field("selectedNameText", &Editor::selectedNameText);
}

}  // namespace ragbox
