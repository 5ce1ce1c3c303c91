#pragma once
// Chases the player at `speed`: each frame it steps along the straight line to the first
// object tagged "Player". Standing exactly on the player it stays; close to it a step may
// overshoot by up to `speed` x dt, and the next step comes back, so it jitters around the
// player rather than stopping.
//
// `player` is looked up at the start step unless the scene set it. While there is none (no
// object tagged "Player" yet, or the player was destroyed) each frame tick looks it up again
// and, finding none, stops there (the engine logs it), so a player spawned later is chased.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class GameObject;

class MoveTowardsPlayer : public Behaviour {
public:
    /// Units per second towards the player.
    float speed = 1;
    /// The chased object; found by its tag "Player" when empty.
    Ref<GameObject> player;

    void onStart() override;
    void onFrame() override;
    static void describe(TypeBuilder<MoveTowardsPlayer>& t);

private:
    void findPlayer();
};

}  // namespace ragbox
