#pragma once
// Fills a regular 3D grid at the start step like GridSpawner, with one template on the
// boundary cells and another inside: a 3 × 3 × 3 grid is 26 shell copies around 1 interior
// copy, and a grid with 1 or 2 cells on any axis is all shell.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class GridSpawnerShell : public Behaviour {
public:
    /// The template for boundary cells (required when there are any).
    Ref<GameObject> shellObject;
    /// The template for inner cells (required when there are any).
    Ref<GameObject> interiorObject;
    /// Cells along the spawner's right, up and forward axes.
    int numObjectsX = 1, numObjectsY = 1, numObjectsZ = 1;
    /// Distance between cells along each axis.
    Vector3 objectSpacing{1, 1, 1};

    void onStart() override;
    static void describe(TypeBuilder<GridSpawnerShell>& t);

private:
    GameObject& templateFor(int i, int j, int k) const;
};

}  // namespace ragbox
