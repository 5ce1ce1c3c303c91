#include "game/control/ControlTypes.h"

#include "game/control/MouseForce.h"
#include "platform/core/CoreTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"

namespace ragbox {

void registerControlTypes() {
    registerCoreTypes();
    registerPhysicsTypes();  // the dragged bodies
    registerRenderTypes();   // the camera it picks through
    registerType<MouseForce, Behaviour>("MouseForce");
}

}  // namespace ragbox
