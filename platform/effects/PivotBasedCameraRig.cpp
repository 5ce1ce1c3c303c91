/*
 * Finds the camera and its pivot on creation, by component first and by place in the hierarchy
 * second.
 */
#include "platform/effects/PivotBasedCameraRig.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace ragbox {

void PivotBasedCameraRig::onCreate() {
    Transform* camera = nullptr;
    if (Camera* found = gameObject().getComponentInChildren<Camera>(true))
        camera = &found->transform();
    // Nothing here needs a Camera component: the first grandchild serves, and a childless pivot
    // leaves both references null.
    if (!camera && transform().childCount() > 0) {
        Transform* pivot = transform().child(0);
        camera = pivot->childCount() > 0 ? pivot->child(0) : nullptr;
    }
    m_Cam = camera;
    m_Pivot = camera ? camera->parent() : nullptr;
}

}  // namespace ragbox
