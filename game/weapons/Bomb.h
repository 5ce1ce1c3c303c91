#pragma once
// A throwable or droppable charge: a hard enough contact lights its fuse, and when the fuse
// has burnt down it spawns its explosion once. The bomb object itself stays in the scene.
//
// An idle bomb shows no fuse and makes no sound: the glowing fuse and its click appear with the
// first lighting contact and go out at the blast, so a player can tell an armed bomb apart.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class AudioSource;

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
    /// Shown while the fuse burns (the glow and its light); optional.
    Ref<GameObject> fuse;
    /// The fuse's click, played while the fuse burns; optional.
    Ref<AudioSource> fuseSound;
    /// The fuse is burning (from the first hard contact until the blast).
    bool fuseLit = false;

    /// Explodes now, once: logs "BOOM" and spawns `explosionGO`.
    void Explode();

    void onStart() override;
    void onContactBegan(const Collision& collision) override;
    static void describe(TypeBuilder<Bomb>& t);

private:
    void lightFuse();
    void showFuse(bool burning);
};

}  // namespace ragbox
