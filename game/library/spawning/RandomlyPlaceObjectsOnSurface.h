#pragma once
// Scatters copies of templates onto whatever lies below a disc around it, once at the start
// step: `numberOfObjects` times it picks a template at random, drops a ray straight down from
// a random point of the disc of `spawnRadius` and places the copy where the ray lands. An
// attempt whose ray finds nothing places nothing, so fewer copies may result. The copy is
// turned at random (`randomOrientation`), or with its forward axis out of the surface
// (`orientToSurface`), or keeps its template's rotation.
//
// An empty `objectsToSpawn` offers no template to pick: the step places nothing and the
// engine logs "RandomlyPlaceObjectsOnSurface on '...': no entries in 'objectsToSpawn'" once;
// a picked entry that is empty stops the step the same way, as any missing reference does.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class RandomlyPlaceObjectsOnSurface : public Behaviour {
public:
    /// The templates picked from, uniformly.
    std::vector<Ref<GameObject>> objectsToSpawn;
    /// Radius of the disc the rays start from, around the own position.
    float spawnRadius = 10;
    /// Attempts made.
    int numberOfObjects = 10;
    /// Copies get a uniformly random rotation.
    bool randomOrientation = false;
    /// Copies face out of the surface (when not turned at random).
    bool orientToSurface = false;

    void onStart() override;
    static void describe(TypeBuilder<RandomlyPlaceObjectsOnSurface>& t);

private:
    void placeOne();
    Quaternion rotationFor(const GameObject& original, const Vector3& normal);
};

}  // namespace ragbox
