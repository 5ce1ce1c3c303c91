/*
 * Frames an object for a square picture and passes the drawing to a borrowed function, and
 * separately keeps textures by name. draw() gathers the enabled renderers, fits a camera around
 * their joint bounds and returns what the drawer gives. It does not store the result: a caller
 * makes a texture of the pixels and hands it to setTexture(). Without a drawer, draw() returns an
 * empty vector.
 */
#include "platform/render/ThumbnailStudio.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/math/Bounds.h"
#include "platform/math/Rotation.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"

namespace ragbox {

namespace {

constexpr float kFieldOfView = 30;

// The camera's matrices as Camera builds them (GL's camera space looks down -Z).
Matrix4 viewProjectionFrom(const Vector3& eye, const Vector3& target, float near, float far) {
    const Quaternion facing = rotation::lookRotation(target - eye, Vector3(0, 1, 0));
    const Matrix4 cameraToWorld = glm::translate(Matrix4(1), eye) * glm::mat4_cast(facing) *
                                  glm::scale(Matrix4(1), Vector3(1, 1, -1));
    // The aspect is 1 because the picture is square; draw() relies on the same angle across and
    // down when it fits the sphere.
    return glm::perspective(glm::radians(kFieldOfView), 1.0f, near, far) *
           glm::inverse(cameraToWorld);
}

}  // namespace

std::unique_ptr<ThumbnailStudio> ThumbnailStudio::createDefault(Log& log) {
    (void)log;
    return std::make_unique<ThumbnailStudio>();
}

std::vector<std::uint8_t> ThumbnailStudio::draw(const GameObject& root, int size) const {
    if (!drawer_ || size <= 0) return {};
    std::vector<Renderer*> renderers = root.getComponentsInChildren<Renderer>();
    std::erase_if(renderers, [](const Renderer* r) { return !r->enabled(); });
    if (renderers.empty()) return {};
    Bounds whole = renderers.front()->bounds();
    for (const Renderer* renderer : renderers) whole.encapsulate(renderer->bounds());
    // The floor keeps the distance and the depth range above zero for an object with no extent,
    // such as a single point.
    const float radius = std::max(glm::length(whole.extents), 0.05f);
    // Far enough that the bounding sphere fits the view's cone, seen from the front (+Z is the
    // object's forward), a little from the right and from above.
    const float distance = radius / std::sin(glm::radians(kFieldOfView * 0.5f)) * 1.05f;
    const Vector3 eye = whole.center + glm::normalize(Vector3(0.55f, 0.45f, 1)) * distance;
    const Matrix4 viewProjection = viewProjectionFrom(
        eye, whole.center, std::max(distance - radius * 1.5f, 0.01f), distance + radius * 1.5f);
    return drawer_(renderers, viewProjection, eye, size);
}

void ThumbnailStudio::setTexture(const std::string& name, std::shared_ptr<Texture2D> texture) {
    // Replaces an earlier texture of that name; whoever still holds the old pointer keeps it
    // alive.
    textures_[name] = std::move(texture);
}

std::shared_ptr<Texture2D> ThumbnailStudio::texture(const std::string& name) const {
    auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second;
}

}  // namespace ragbox
