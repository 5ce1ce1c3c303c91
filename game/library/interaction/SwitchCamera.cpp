/*
 * Swaps cameras as a two-state switch: InteractEvent enters and onFrame leaves on the escape
 * button. Both paths first check activeNow, the state, and changed_, the input frame of the last
 * swap, and update both when they act.
 */
#include "game/library/interaction/SwitchCamera.h"

#include "game/library/spawning/ReportMissing.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Camera.h"

namespace ragbox {

void SwitchCamera::InteractEvent() {
    if (activeNow || changed_.changedThisFrame(input())) return;
    reportMissing(*this, [this] {
        // Required before anything changes, so a missing newCamera leaves the state, the mark and
        // the cameras as they were.
        Camera& camera = require(newCamera, "newCamera");
        GameObject* tagged = scene().findWithTag("MainCamera");
        mainCamera_ = tagged ? tagged->getComponent<Camera>() : nullptr;
        activeNow = true;
        changed_.mark(input());
        camera.setEnabled(true);
        // The tagged camera may be newCamera itself; the comparison keeps it from being switched
        // off right after it was switched on.
        if (Camera* main = mainCamera_.get(); main && main != &camera) main->setEnabled(false);
    });
}

void SwitchCamera::onFrame() {
    if (!activeNow || changed_.changedThisFrame(input()) || !input().getButtonDown(escapeKey))
        return;
    activeNow = false;
    changed_.mark(input());
    if (Camera* main = mainCamera_.get()) main->setEnabled(true);
    if (Camera* camera = newCamera.get(); camera && camera != mainCamera_.get())
        camera->setEnabled(false);
}

void SwitchCamera::describe(TypeBuilder<SwitchCamera>& t) {
    t.field("newCamera", &SwitchCamera::newCamera)
        .field("escapeKey", &SwitchCamera::escapeKey)
        .field("activeNow", &SwitchCamera::activeNow)
        .op("InteractEvent", &SwitchCamera::InteractEvent);
}

}  // namespace ragbox
