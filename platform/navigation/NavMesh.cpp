/*
 * Owns a Detour mesh together with the query and filter used to search it. fromTileData is the
 * only way to get an instance and returns one only when both mesh and query are initialised, so
 * the lookups use them without null checks. Path finding snaps both ends to the mesh, finds a
 * corridor of polygons, then pulls it straight into corner points.
 */
#include "platform/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace ragbox {
namespace {

// Nodes the path search may open; enough for levels of a few hundred polygons across.
constexpr int kSearchNodes = 2048;
constexpr int kMaxPathPolygons = 256;

}  // namespace

NavMesh::NavMesh() : filter_(std::make_unique<dtQueryFilter>()) {}

// The query points into the mesh, so it goes first. Both calls accept null, which a half-built
// object from fromTileData relies on.
NavMesh::~NavMesh() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

std::unique_ptr<NavMesh> NavMesh::fromTileData(unsigned char* data, int size) {
    std::unique_ptr<NavMesh> mesh(new NavMesh());
    mesh->mesh_ = dtAllocNavMesh();
    // On failure the mesh did not take the data, so it is freed here.
    if (!mesh->mesh_ || dtStatusFailed(mesh->mesh_->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    mesh->query_ = dtAllocNavMeshQuery();
    // The mesh owns the tile data from here on (DT_TILE_FREE_DATA), so on failure the destructor
    // releases it; a dtFree here would free it twice.
    if (!mesh->query_ || dtStatusFailed(mesh->query_->init(mesh->mesh_, kSearchNodes)))
        return nullptr;
    return mesh;
}

std::optional<NavMesh::MeshPoint> NavMesh::nearestPoint(const Vector3& point,
                                                        const Vector3& extents) const {
    MeshPoint found{0, Vector3(0)};
    dtStatus status = query_->findNearestPoly(&point.x, &extents.x, filter_.get(), &found.polygon,
                                              &found.position.x);
    // Detour reports success with polygon 0 when nothing lies within the box, so the status alone
    // is not enough.
    if (dtStatusFailed(status) || !found.polygon) return std::nullopt;
    return found;
}

std::vector<Vector3> NavMesh::findPath(const Vector3& from, const Vector3& to) const {
    const Vector3 extents(2, 4, 2);
    dtPolyRef start = 0, end = 0;
    Vector3 startPoint, endPoint;
    query_->findNearestPoly(&from.x, &extents.x, filter_.get(), &start, &startPoint.x);
    query_->findNearestPoly(&to.x, &extents.x, filter_.get(), &end, &endPoint.x);
    // A reference stays 0 when no polygon lies within 2 units sideways and 4 units up or down of
    // that end.
    if (!start || !end) return {};
    dtPolyRef path[kMaxPathPolygons];
    int count = 0;
    query_->findPath(start, end, &startPoint.x, &endPoint.x, filter_.get(), path, &count,
                     kMaxPathPolygons);
    if (count == 0) return {};
    Vector3 corners[kMaxPathPolygons];
    int cornerCount = 0;
    query_->findStraightPath(&startPoint.x, &endPoint.x, path, count, &corners[0].x, nullptr,
                             nullptr, &cornerCount, kMaxPathPolygons);
    return std::vector<Vector3>(corners, corners + cornerCount);
}

int NavMesh::polygonCount() const {
    const dtNavMesh& mesh = *mesh_;
    int count = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        // Tile slots without a header are empty.
        if (tile && tile->header) count += tile->header->polyCount;
    }
    return count;
}

}  // namespace ragbox
