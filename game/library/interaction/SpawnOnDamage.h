#pragma once
// Answers the "Damage" message of the hitscan weapons by spawning `objectToSpawn` where the
// shot landed, facing out along the struck surface's normal (a spark, a hole, a puff).
#include "game/library/interaction/GunHit.h"
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class SpawnOnDamage : public Behaviour {
public:
    /// The template spawned per hit (required).
    Ref<GameObject> objectToSpawn;

    void Damage(GunHit gunHit);

    static void describe(TypeBuilder<SpawnOnDamage>& t);
};

}  // namespace ragbox
