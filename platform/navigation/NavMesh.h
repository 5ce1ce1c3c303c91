#pragma once
// A built navigation mesh (Detour) and the query object that searches it.
#include <DetourNavMesh.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/Types.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace ragbox {

class NavMesh {
public:
    /// Takes ownership of Detour tile data made by dtCreateNavMeshData; null when Detour
    /// refuses it.
    static std::unique_ptr<NavMesh> fromTileData(unsigned char* data, int size);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    dtNavMesh& detour() { return *mesh_; }
    dtNavMeshQuery& query() { return *query_; }
    const dtQueryFilter& filter() const { return *filter_; }

    /// A point on the mesh and the polygon it lies on.
    struct MeshPoint {
        dtPolyRef polygon;
        Vector3 position;
    };
    /// The point of the mesh nearest to `point` within `extents` (half sizes of a box).
    std::optional<MeshPoint> nearestPoint(const Vector3& point, const Vector3& extents) const;
    /// Corners of the straight path from `from` to `to`, both ends included; empty when no
    /// path exists.
    std::vector<Vector3> findPath(const Vector3& from, const Vector3& to) const;
    /// Number of polygons (a mesh without any is useless).
    int polygonCount() const;

private:
    NavMesh();

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    std::unique_ptr<dtQueryFilter> filter_;
};

}  // namespace ragbox
