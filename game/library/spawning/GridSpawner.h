#pragma once
// Fills a regular 3D grid with copies of one template at the start step. The grid follows
// the spawner's own axes and spacing, but every copy is world-aligned (identity rotation).
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class GridSpawner : public Behaviour {
public:
    /// The template copied into every cell (required).
    Ref<GameObject> objectToSpawn;
    /// Cells along the spawner's right, up and forward axes.
    int numObjectsX = 1, numObjectsY = 1, numObjectsZ = 1;
    /// Distance between cells along each axis.
    Vector3 objectSpacing{1, 1, 1};

    void onStart() override;
    static void describe(TypeBuilder<GridSpawner>& t);
};

}  // namespace ragbox
