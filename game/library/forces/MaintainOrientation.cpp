/*
 * Stores the world rotation in onStart and writes it back in onLateFrame; without the start step
 * first, the object would snap to the field's default rotation.
 */
#include "game/library/forces/MaintainOrientation.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void MaintainOrientation::onStart() {
    originalRotation = transform().rotation();
}

void MaintainOrientation::onLateFrame() {
    transform().setRotation(originalRotation);
}

void MaintainOrientation::describe(TypeBuilder<MaintainOrientation>& t) {
    t.field("originalRotation", &MaintainOrientation::originalRotation);
}

}  // namespace ragbox
