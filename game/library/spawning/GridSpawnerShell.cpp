/*
 * Runs the same grid walk as GridSpawner, but uses the cell indices as well as the position,
 * choosing a template for each cell before spawning it.
 */
#include "game/library/spawning/GridSpawnerShell.h"

#include "game/library/spawning/GridCells.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void GridSpawnerShell::onStart() {
    GridCells::forEach(transform(), numObjectsX, numObjectsY, numObjectsZ, objectSpacing,
                       [this](int i, int j, int k, const Vector3& position) {
                           spawn(templateFor(i, j, k), position, kIdentityRotation);
                       });
}

GameObject& GridSpawnerShell::templateFor(int i, int j, int k) const {
    // Each template is required only when a cell needs it, so an all-shell grid can leave
    // interiorObject empty. In a 3 × 3 × 3 grid only (1, 1, 1) asks for it, after 13 shell copies
    // are already placed.
    if (GridCells::onBoundary(i, j, k, numObjectsX, numObjectsY, numObjectsZ)) {
        return require(shellObject, "shellObject");
    }
    return require(interiorObject, "interiorObject");
}

void GridSpawnerShell::describe(TypeBuilder<GridSpawnerShell>& t) {
    t.field("shellObject", &GridSpawnerShell::shellObject)
        .field("interiorObject", &GridSpawnerShell::interiorObject)
        .field("numObjectsX", &GridSpawnerShell::numObjectsX)
        .field("numObjectsY", &GridSpawnerShell::numObjectsY)
        .field("numObjectsZ", &GridSpawnerShell::numObjectsZ)
        .field("objectSpacing", &GridSpawnerShell::objectSpacing);
}

}  // namespace ragbox
