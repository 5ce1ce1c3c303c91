#pragma once
// A throwable or droppable charge: a hard enough contact lights its fuse, and when the fuse
// has burnt down it spawns its explosion once. The bomb object itself stays in the scene.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Bomb : public Behaviour {
public:
    /// Set once the bomb has exploded; final.
    bool triggered = false;
    /// Contact speed (units per second) that must be exceeded to light the fuse.
    float minCollision = 10;
    /// Seconds of game time from the lighting contact to the explosion.
    float timeUntilBoom = 5;
    /// The explosion template spawned at the bomb's pose.
    Ref<GameObject> explosionGO;

    /// Explodes now, once: logs "BOOM" and spawns `explosionGO`.
    void Explode();

    void onContactBegan(const Collision& collision) override;
    static void describe(TypeBuilder<Bomb>& t);
};

}  // namespace ragbox
