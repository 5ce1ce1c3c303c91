#pragma once
// Destroys `objectToDestroy` (its own scene object unless the scene names another) in the
// frame in which the renderer on its own object stops being seen by every camera. An object
// that is never seen never becomes invisible, so it is never destroyed by this.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class DestroyOnInvisible : public Behaviour {
public:
    /// What is destroyed; the own scene object when left empty (filled in at the start step).
    Ref<GameObject> objectToDestroy;

    void onStart() override;
    void onBecameInvisible() override;
    static void describe(TypeBuilder<DestroyOnInvisible>& t);
};

}  // namespace ragbox
