/*
 * Each frame finds the viewer if needed, casts a ray at it and copies the outcome to the renderer.
 */
#include "game/library/targeting/LineOfSightRendering.h"

#include "game/library/targeting/TargetingRequire.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"

namespace ragbox {

void LineOfSightRendering::onFrame() {
    // Searches again each frame while the reference is empty; once it is set, changing the tag has
    // no effect.
    if (!player) player = scene().findWithTag(viewerTag);
    GameObject& viewer = require(player, "player");
    Renderer& renderer = targeting::requireComponent<Renderer>(gameObject(), "Renderer");
    renderer.setEnabled(seesViewer(viewer));
}

bool LineOfSightRendering::seesViewer(const GameObject& viewer) {
    Vector3 origin = transform().position();
    RaycastHit hit;
    // The ray has no length limit, so it may strike something beyond the viewer; the identity test
    // below rejects that.
    if (!Physics::raycast(engine(), origin, viewer.transform().position() - origin, hit,
                          Physics::kInfinity, layerMask)) {
        return false;
    }
    // Compares addresses, so another object with the same tag does not count.
    return &hit.collider->gameObject() == &viewer;
}

void LineOfSightRendering::describe(TypeBuilder<LineOfSightRendering>& t) {
    t.field("viewerTag", &LineOfSightRendering::viewerTag)
        .field("layerMask", &LineOfSightRendering::layerMask)
        .field("player", &LineOfSightRendering::player);
}

}  // namespace ragbox
