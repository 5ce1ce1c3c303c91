/*
 * Collects the triangles of standalone colliders that are solid and have no rigid body, as input
 * for the navigation mesh.
 */
#include "platform/navigation/NavMeshGeometry.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace ragbox {
namespace {

bool isLevelGeometry(const Collider& c) {
    return !c.attachedRigidbody() && !c.isTrigger() && !c.isCharacterController();
}

}  // namespace

NavMeshGeometry NavMeshGeometry::fromStaticColliders(const PhysicsWorld& physics) {
    NavMeshGeometry geometry;
    for (const Collider* c : physics.colliders().standalone()) {
        if (!isLevelGeometry(*c)) continue;
        size_t first = geometry.indices.size();
        c->appendTriangles(geometry.vertices, geometry.indices);
        // Colliders append differing numbers of triangles, so the growth is measured: 36 new
        // indices give 12 copies of the flag.
        size_t added = (geometry.indices.size() - first) / 3;
        geometry.walkable.insert(geometry.walkable.end(), added, c->walkable);
    }
    return geometry;
}

}  // namespace ragbox
