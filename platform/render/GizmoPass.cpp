/*
 * Collects the gizmo lines of a scene by visiting its active objects and letting their enabled
 * drawers add to one shared Gizmos. The chosen camera is current only during that walk, and the
 * previous one returns on both the normal and the throwing path.
 */
#include "platform/render/GizmoPass.h"

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/GizmoDrawer.h"
#include "platform/render/Gizmos.h"
#include "platform/render/RenderModule.h"

namespace ragbox {

namespace {

void drawObject(const GameObject& object, Gizmos& gizmos) {
    for (const auto& component : object.components()) {
        // GizmoDrawer is a mixin apart from the component's own base, so only a run-time cast
        // finds it.
        auto* drawer = dynamic_cast<GizmoDrawer*>(component.get());
        if (!drawer || !component->enabled()) continue;
        gizmos.color = Color{1, 1, 1, 1};
        drawer->onDrawGizmos(gizmos);
    }
}

}  // namespace

std::vector<GizmoLine> GizmoPass::run(Engine& engine, Camera* camera) {
    auto* render = engine.module<RenderModule>();
    if (!render) throw std::logic_error("GizmoPass::run needs the render module: install it first");
    Camera* previous = render->currentCamera();
    render->setCurrentCamera(camera);
    Gizmos gizmos;
    try {
        for (GameObject* object : engine.scene().objectsInHierarchyOrder()) {
            if (object->activeInHierarchy()) drawObject(*object, gizmos);
        }
    } catch (...) {
        // A drawer may throw; without this the module would keep the gizmo camera as current.
        render->setCurrentCamera(previous);
        throw;
    }
    render->setCurrentCamera(previous);
    return gizmos.takeLines();
}

}  // namespace ragbox
