/*
 * Makes a fixed number of independent attempts at the start step, each drawing a template and a
 * start point, casting a ray down and spawning at the hit. Attempts do not know of each other, so
 * copies may overlap.
 */
#include "game/library/spawning/RandomlyPlaceObjectsOnSurface.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Physics.h"

namespace ragbox {

void RandomlyPlaceObjectsOnSurface::onStart() {
    if (objectsToSpawn.empty()) throw MissingReference("no entries in 'objectsToSpawn'");
    for (int n = 0; n < numberOfObjects; ++n) placeOne();
}

void RandomlyPlaceObjectsOnSurface::placeOne() {
    int pick = random().range(0, static_cast<int>(objectsToSpawn.size()));
    // Checked before the ray is cast, so an empty entry stops the step even where the ray would
    // miss; copies from earlier attempts stay.
    GameObject& original = require(objectsToSpawn[pick], "objectsToSpawn");
    Vector2 c = random().insideUnitCircle() * spawnRadius;
    // The circle's y becomes world z, so the disc stays horizontal however this object is tilted.
    Vector3 origin = transform().position() + Vector3(c.x, 0, c.y);
    RaycastHit hit;
    if (!Physics::raycast(engine(), origin, -axis::up, hit)) return;
    spawn(original, hit.point, rotationFor(original, hit.normal));
}

Quaternion RandomlyPlaceObjectsOnSurface::rotationFor(const GameObject& original,
                                                      const Vector3& normal) {
    // Order sets the priority: with both flags on, the random rotation wins and the surface normal
    // is ignored.
    if (randomOrientation) return random().rotationUniform();
    if (orientToSurface) return rotation::lookRotation(normal);
    return original.transform().rotation();
}

void RandomlyPlaceObjectsOnSurface::describe(TypeBuilder<RandomlyPlaceObjectsOnSurface>& t) {
    t.field("objectsToSpawn", &RandomlyPlaceObjectsOnSurface::objectsToSpawn)
        .field("spawnRadius", &RandomlyPlaceObjectsOnSurface::spawnRadius)
        .field("numberOfObjects", &RandomlyPlaceObjectsOnSurface::numberOfObjects)
        .field("randomOrientation", &RandomlyPlaceObjectsOnSurface::randomOrientation)
        .field("orientToSurface", &RandomlyPlaceObjectsOnSurface::orientToSurface);
}

}  // namespace ragbox
