#include "game/library/forces/AddExplosionForceOnStart.h"

#include "game/library/forces/ExplosionBlast.h"
#include "platform/core/Transform.h"

namespace ragbox {

void AddExplosionForceOnStart::onStart() {
    ExplosionBlast{force, radius, upwardsModifier, forceMode}.explode(
        engine(), transform().position(), blockable());
}

}  // namespace ragbox
