/*
 * Registers the inherited blast fields for the sight-tested variant, whose start step is the base
 * class's.
 */
#include "game/library/forces/AddBlockableExplosionForceOnStart.h"

#include "platform/core/TypeBuilder.h"

namespace ragbox {

void AddBlockableExplosionForceOnStart::describe(
    TypeBuilder<AddBlockableExplosionForceOnStart>& t) {
    describeBlast(t);
}

}  // namespace ragbox
