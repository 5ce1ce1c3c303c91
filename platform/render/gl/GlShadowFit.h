#pragma once
// Places the sun's shadow camera: an orthographic box around the part of the view within
// the shadow distance, seen along the sunlight, moved only in whole shadow-map texels so
// shadow edges do not crawl as the camera moves.
#include "platform/math/Types.h"

namespace ragbox {

class Camera;

struct GlShadowFit {
    Matrix4 viewProjection{1};
    /// viewProjection followed by the map from clip space to shadow-map coordinates.
    Matrix4 textureMatrix{1};
    Vector3 center{0};
    float radius = 0;
    /// World size of one shadow-map texel.
    float texel = 0;

    /// Fits the shadow camera for `camera` and sunlight arriving from `toSun`.
    static GlShadowFit fit(const Camera& camera, const Vector3& toSun, float shadowDistance,
                           int mapSize);
};

}  // namespace ragbox
