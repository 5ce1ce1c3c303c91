#include "game/library/forces/AddBlockableExplosionForceOnStart.h"

#include "game/library/forces/ExplosionBlast.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void AddBlockableExplosionForceOnStart::onStart() {
    ExplosionBlast{force, radius, upwardsModifier, forceMode}.explode(engine(),
                                                                      transform().position(), true);
}

void AddBlockableExplosionForceOnStart::describe(
    TypeBuilder<AddBlockableExplosionForceOnStart>& t) {
    t.field("force", &AddBlockableExplosionForceOnStart::force)
        .field("radius", &AddBlockableExplosionForceOnStart::radius)
        .field("upwardsModifier", &AddBlockableExplosionForceOnStart::upwardsModifier)
        .field("forceMode", &AddBlockableExplosionForceOnStart::forceMode);
}

}  // namespace ragbox
