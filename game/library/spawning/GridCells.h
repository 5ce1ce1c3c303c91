#pragma once
// The cells of a regular 3D grid laid along a transform's own axes, shared by the grid
// spawners. Cell (i, j, k) sits at the transform's position + right × i × spacing.x +
// up × j × spacing.y + forward × k × spacing.z.
#include "platform/core/Transform.h"
#include "platform/math/Types.h"

namespace ragbox {

class GridCells {
public:
    /// Calls visit(i, j, k, position) for every cell, i outermost and k innermost; a count of
    /// 0 or less on any axis visits nothing.
    template <class F>
    static void forEach(const Transform& origin, int countX, int countY, int countZ,
                        const Vector3& spacing, F&& visit) {
        const Vector3 base = origin.position();
        const Vector3 stepX = origin.right() * spacing.x, stepY = origin.up() * spacing.y;
        const Vector3 stepZ = origin.forward() * spacing.z;
        for (int i = 0; i < countX; ++i) {
            for (int j = 0; j < countY; ++j) {
                for (int k = 0; k < countZ; ++k) {
                    visit(i, j, k, base + stepX * float(i) + stepY * float(j) + stepZ * float(k));
                }
            }
        }
    }

    /// Whether cell (i, j, k) lies on the outside of a grid of `countX` × `countY` × `countZ`.
    static bool onBoundary(int i, int j, int k, int countX, int countY, int countZ);
};

}  // namespace ragbox
