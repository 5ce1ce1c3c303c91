#pragma once
// Whether a ray hits anything, asked again and again (a ground check every frame), answered as
// Physics::raycast without a hit answers it. A yes found on a static collider is remembered:
// while the ray is the very same and that collider's Bullet object has not changed, the
// collider is still hit by the same test (what else the world holds cannot take that hit away,
// only add others), so the answer is yes without casting.
#include <cstdint>

#include "platform/core/Ref.h"
#include "platform/math/Types.h"

namespace ragbox {

class Collider;
class Engine;

class RememberedRay {
public:
    bool hitsAnything(Engine& engine, const Vector3& origin, const Vector3& direction,
                      float maxDistance, LayerMask layers = kDefaultRaycastLayers);

private:
    bool sameRay(const Vector3& origin, const Vector3& direction, float maxDistance,
                 LayerMask layers) const;
    bool stillHit() const;
    void remember(Collider* hit, const Vector3& origin, const Vector3& direction, float maxDistance,
                  LayerMask layers);

    Ref<Collider> collider_;
    uint32_t version_ = 0;
    int layer_ = 0;
    Vector3 origin_{0}, direction_{0};
    float maxDistance_ = 0;
    LayerMask layers_;
};

}  // namespace ragbox
