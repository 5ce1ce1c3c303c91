/*
 * Hands the spawner's transform, counts and spacing to the shared grid walk and spawns one copy at
 * each position it yields.
 */
#include "game/library/spawning/GridSpawner.h"

#include "game/library/spawning/GridCells.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void GridSpawner::onStart() {
    GridCells::forEach(transform(), numObjectsX, numObjectsY, numObjectsZ, objectSpacing,
                       [this](int, int, int, const Vector3& position) {
                           // Required inside the callback, so a grid with no cells never asks for
                           // the template, while a missing one stops the walk at its first cell.
                           spawn(require(objectToSpawn, "objectToSpawn"), position,
                                 kIdentityRotation);
                       });
}

void GridSpawner::describe(TypeBuilder<GridSpawner>& t) {
    t.field("objectToSpawn", &GridSpawner::objectToSpawn)
        .field("numObjectsX", &GridSpawner::numObjectsX)
        .field("numObjectsY", &GridSpawner::numObjectsY)
        .field("numObjectsZ", &GridSpawner::numObjectsZ)
        .field("objectSpacing", &GridSpawner::objectSpacing);
}

}  // namespace ragbox
