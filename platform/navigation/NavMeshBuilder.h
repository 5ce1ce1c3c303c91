#pragma once
// Builds a single-tile Detour navigation mesh from level triangles with Recast: rasterise,
// keep the walkable spans an agent fits on, erode them by the agent radius, split them into
// regions and trace those into polygons.
#include <memory>
#include <string>

#include "platform/navigation/NavMeshGeometry.h"
#include "platform/navigation/NavMeshSettings.h"

namespace ragbox {

class NavMesh;
class NavMeshCache;

class NavMeshBuilder {
public:
    /// The mesh, or null with `problem` saying why (no walkable ground, a Recast failure).
    static std::unique_ptr<NavMesh> build(const NavMeshGeometry& geometry,
                                          const NavMeshSettings& settings, std::string& problem);
    /// The same, reading a tile kept from an earlier build of the same input from `cache`
    /// and keeping a newly built one there.
    static std::unique_ptr<NavMesh> build(const NavMeshGeometry& geometry,
                                          const NavMeshSettings& settings, std::string& problem,
                                          const NavMeshCache& cache);
};

}  // namespace ragbox
