/*
 * Turns collider triangles into a NavMesh, or returns null and puts the reason in `problem`. A
 * build first looks for a kept tile under a key made from the geometry and settings; otherwise
 * Recast voxelises the triangles, shrinks the walkable space by the agent's radius, splits it into
 * regions and outlines those as polygons. Detour packs the polygons into one tile, which is stored
 * in the cache and then handed to the NavMesh. Each stage needs the result of the one before, and
 * a failed stage ends the build.
 */
#include "platform/navigation/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshCache.h"

namespace ragbox {
namespace {

// Polygon flag every walkable polygon carries; the default query filter includes it.
constexpr unsigned short kWalkFlag = 1;

// The free function is a template argument, so the deleter holds no state and early returns
// release Recast objects without extra code.
template <class T, void (*Free)(T*)>
struct RecastDeleter {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastDeleter<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield,
                                RecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, RecastDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastDeleter<rcPolyMesh, rcFreePolyMesh>>;
using Detail =
    std::unique_ptr<rcPolyMeshDetail, RecastDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Converts world units into whole cells, rounding to the cautious side: height and radius up,
// climb down. With cellHeight 0.25, a height of 1.8 is 7.2 cells and becomes 8, while a climb of
// 0.4 is 1.6 cells and becomes 1.
rcConfig makeConfig(const NavMeshSettings& s, const float* bmin, const float* bmax) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    // Detour polygons hold at most 6 vertices, so a larger value would make the tile creation
    // fail.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = 6 * s.cellSize;
    cfg.detailSampleMaxError = s.cellHeight;
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    // Needs the bounds and cell size set above.
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

/// Walkable triangles flat enough get the walkable area; everything else blocks.
std::vector<unsigned char> triangleAreas(const NavMeshGeometry& g, float slope) {
    std::vector<unsigned char> areas(g.triangleCount(), RC_NULL_AREA);
    const float* verts = &g.vertices[0].x;
    for (int t = 0; t < g.triangleCount(); ++t) {
        if (!g.walkable[t]) continue;
        // Marks one triangle per call so that non-walkable ones can be skipped. Recast writes an
        // area only if the upward normal is within the slope limit, so steep and downward-facing
        // triangles keep RC_NULL_AREA.
        rcMarkWalkableTriangles(nullptr, slope, verts, static_cast<int>(g.vertices.size()),
                                &g.indices[3 * t], 1, &areas[t]);
    }
    return areas;
}

Heightfield rasterise(rcContext& ctx, const rcConfig& cfg, const NavMeshGeometry& g) {
    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                       cfg.cs, cfg.ch)) {
        return nullptr;
    }
    std::vector<unsigned char> areas = triangleAreas(g, cfg.walkableSlopeAngle);
    // Triangles with the null area are rasterised as well; that is how walls and other
    // non-walkable colliders come to block the space.
    if (!rcRasterizeTriangles(&ctx, &g.vertices[0].x, static_cast<int>(g.vertices.size()),
                              g.indices.data(), areas.data(), g.triangleCount(), *solid,
                              cfg.walkableClimb)) {
        return nullptr;
    }
    // This filter can make low obstacles such as kerbs walkable again, so it has to run before the
    // ledge filter, whose result it would otherwise override.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
    return solid;
}

// Erosion comes before the regions so that an agent's centre can follow a polygon edge without its
// body entering a wall. The distance field must exist before rcBuildRegions, which grows regions
// from it.
Compact compact(rcContext& ctx, const rcConfig& cfg, rcHeightfield& solid) {
    Compact chf(rcAllocCompactHeightfield());
    if (!chf ||
        !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, solid, *chf) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        return nullptr;
    }
    return chf;
}

bool polygons(rcContext& ctx, const rcConfig& cfg, rcCompactHeightfield& chf, PolyMesh& mesh,
              Detail& detail) {
    Contours contours(rcAllocContourSet());
    mesh.reset(rcAllocPolyMesh());
    detail.reset(rcAllocPolyMeshDetail());
    // The chain stops at the first failure. The contours are only an intermediate step and are
    // freed on return, while mesh and detail pass to the caller.
    return contours && mesh && detail &&
           rcBuildContours(&ctx, chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) &&
           rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh) &&
           rcBuildPolyMeshDetail(&ctx, *mesh, chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                                 *detail);
}

/// The Detour tile of the built mesh (allocated by Detour), or false.
bool toDetour(const rcConfig& cfg, rcPolyMesh& mesh, rcPolyMeshDetail& detail,
              const NavMeshSettings& s, unsigned char*& data, int& size) {
    // Recast leaves the flags at 0, and a polygon without flags is passed over by the query
    // filter, so skipping this would make every search come back empty.
    for (int i = 0; i < mesh.npolys; ++i)
        mesh.flags[i] = mesh.areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    // These three are in world units, unlike the cell counts of the same names in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    return dtCreateNavMeshData(&params, &data, &size);
}

/// A mesh over a copy of `tile` in memory of Detour's own, which the mesh then owns.
std::unique_ptr<NavMesh> fromKeptTile(const std::vector<unsigned char>& tile) {
    // The mesh releases its tile with dtFree, so the vector's own memory cannot be handed over.
    auto* data = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
    if (!data) return nullptr;
    std::memcpy(data, tile.data(), tile.size());
    return NavMesh::fromTileData(data, static_cast<int>(tile.size()));
}

bool hasWalkable(const NavMeshGeometry& g) {
    for (bool w : g.walkable) {
        if (w) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<NavMesh> NavMeshBuilder::build(const NavMeshGeometry& geometry,
                                               const NavMeshSettings& settings,
                                               std::string& problem) {
    return build(geometry, settings, problem, NavMeshCache());
}

std::unique_ptr<NavMesh> NavMeshBuilder::build(const NavMeshGeometry& geometry,
                                               const NavMeshSettings& settings,
                                               std::string& problem, const NavMeshCache& cache) {
    if (!hasWalkable(geometry)) {
        problem = "no static collider is marked walkable";
        return nullptr;
    }
    const std::string input = NavMeshCache::inputOf(geometry, settings);
    if (std::vector<unsigned char> kept = cache.load(input); !kept.empty()) {
        // A kept tile that Detour rejects is not an error: the build carries on from the geometry
        // and stores a new tile.
        if (std::unique_ptr<NavMesh> mesh = fromKeptTile(kept)) return mesh;
    }
    float bmin[3], bmax[3];
    rcCalcBounds(&geometry.vertices[0].x, static_cast<int>(geometry.vertices.size()), bmin, bmax);
    rcConfig cfg = makeConfig(settings, bmin, bmax);
    // false turns off Recast's logging and timers.
    rcContext ctx(false);
    Heightfield solid = rasterise(ctx, cfg, geometry);
    Compact chf = solid ? compact(ctx, cfg, *solid) : nullptr;
    PolyMesh mesh;
    Detail detail;
    if (!chf || !polygons(ctx, cfg, *chf, mesh, detail)) {
        problem = "Recast could not build the mesh";
        return nullptr;
    }
    // Recast can succeed and still yield nothing, for example when a floor is narrower than the
    // agent and erosion removes it all.
    if (mesh->npolys == 0) {
        problem = "the walkable colliders leave no room for an agent";
        return nullptr;
    }
    unsigned char* data = nullptr;
    int size = 0;
    std::unique_ptr<NavMesh> result;
    if (toDetour(cfg, *mesh, *detail, settings, data, size)) {
        // Must come before fromTileData, which takes over `data` and frees it on failure.
        cache.store(input, data, size);
        result = NavMesh::fromTileData(data, size);
    }
    // Covers both a failed tile creation and a tile the NavMesh could not load.
    if (!result) problem = "Detour refused the mesh";
    return result;
}

}  // namespace ragbox
