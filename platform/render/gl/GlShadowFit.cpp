/*
 * Wraps the visible slice of the camera's frustum in a sphere and builds the light's view and
 * projection around it. A sphere keeps its size as the camera turns, which the texel snapping
 * depends on. toSun must be a unit vector.
 */
#include "platform/render/gl/GlShadowFit.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Camera.h"

namespace ragbox {
namespace {

// Casters this far behind the lit volume (towards the sun) still throw shadows into it.
constexpr float kCasterReach = 60.0f;

}  // namespace

GlShadowFit GlShadowFit::fit(const Camera& camera, const Vector3& toSun, float shadowDistance,
                             int mapSize) {
    // Twice the near distance is the least depth asked for, so a shadowDistance of 0 still leaves
    // a slice with volume.
    float farDepth =
        std::min(camera.farClipPlane(), std::max(shadowDistance, camera.nearClipPlane() * 2));
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) {
        Vector3 viewport(float(i & 1), float((i >> 1) & 1),
                         (i & 4) ? farDepth : camera.nearClipPlane());
        corners[i] = camera.viewportToWorldPoint(viewport);
    }
    GlShadowFit out;
    for (const Vector3& c : corners) out.center += c / 8.0f;
    for (const Vector3& c : corners) out.radius = std::max(out.radius, glm::length(c - out.center));
    // A radius rounded up to a step keeps the texel size fixed while the camera turns.
    out.radius = std::ceil(out.radius * 2.0f) * 0.5f;
    // lookAt fails when up is parallel to the view direction, so a nearly vertical sun uses z.
    Vector3 up = std::abs(toSun.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    Matrix4 view = glm::lookAt(out.center + toSun * (out.radius + kCasterReach), out.center, up);
    out.texel = 2 * out.radius / float(std::max(mapSize, 1));
    Vector4 origin = view * Vector4(0, 0, 0, 1);
    // The remainder of the world origin's position is taken off: with texel 0.1, x = 3.27 moves to
    // 3.2.
    Vector2 snap = Vector2(origin) - glm::floor(Vector2(origin) / out.texel) * out.texel;
    view = glm::translate(Matrix4(1), Vector3(-snap, 0)) * view;
    // For radius 20 the eye stands 80 from the centre and the depth range of 100 ends at the
    // sphere's far side.
    Matrix4 projection = glm::ortho(-out.radius, out.radius, -out.radius, out.radius, 0.0f,
                                    2 * out.radius + kCasterReach);
    out.viewProjection = projection * view;
    Matrix4 toTexture =
        glm::translate(Matrix4(1), Vector3(0.5f)) * glm::scale(Matrix4(1), Vector3(0.5f));
    out.textureMatrix = toTexture * out.viewProjection;
    return out;
}

}  // namespace ragbox
