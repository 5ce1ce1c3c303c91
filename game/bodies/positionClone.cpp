/*
 * Hands one world rotation to the receiver and then latches a flag that blocks further copies.
 */
#include "game/bodies/positionClone.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void positionClone::CloneActualRot(Transform* pos1) {
    if (alreadyDone) return;
    if (!pos1) throw MissingReference("missing argument 'pos1' of CloneActualRot");
    Transform& receiver = require(trans, "trans");
    // Set only after the null check, so a call that throws on a null pos1 does not use up the
    // copy.
    alreadyDone = true;
    receiver.setRotation(pos1->rotation());
}

void positionClone::describe(TypeBuilder<positionClone>& t) {
    t.field("trans", &positionClone::trans).field("alreadyDone", &positionClone::alreadyDone);
    t.op("CloneActualRot", &positionClone::CloneActualRot);
}

}  // namespace ragbox
