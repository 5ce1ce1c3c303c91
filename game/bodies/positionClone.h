#pragma once
// Copies a world rotation onto another object once, when a scene event first asks for it.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class positionClone : public Behaviour {
public:
    /// The object that receives the rotation; required.
    Ref<Transform> trans;
    /// The copy has been made (never cleared).
    bool alreadyDone = false;

    /// The first call gives trans the world rotation of pos1; later calls do nothing.
    void CloneActualRot(Transform* pos1);

    static void describe(TypeBuilder<positionClone>& t);
};

}  // namespace ragbox
