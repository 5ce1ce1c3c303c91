#include "platform/physics/LayerCollision.h"

#include "platform/core/TypeBuilder.h"
#include "platform/physics/Physics.h"

namespace ragbox {

// The physics world refuses (and logs) layers outside 0 to 31.
void LayerCollision::onEnable() {
    Physics::ignoreLayerCollision(engine(), layerA, layerB, !collide);
}

void LayerCollision::describe(TypeBuilder<LayerCollision>& t) {
    t.field("layerA", &LayerCollision::layerA)
        .field("layerB", &LayerCollision::layerB)
        .field("collide", &LayerCollision::collide);
}

}  // namespace ragbox
