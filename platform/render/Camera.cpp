/*
 * Builds view and projection matrices from the transform, the lens settings and the screen size,
 * and uses them to convert points and rays between world, viewport and pixels. Matrices are
 * computed on demand, except a custom projection, which is returned as stored. The pixel versions
 * only rescale by the screen size and leave the rest to the viewport versions. Enabling and
 * disabling register the camera with the render module, which the static lookups consult.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/RenderModule.h"

namespace ragbox {

void Camera::describe(TypeBuilder<Camera>& t) {
    t.property("fieldOfView", &Camera::fieldOfView, &Camera::setFieldOfView)
        .property("nearClipPlane", &Camera::nearClipPlane, &Camera::setNearClipPlane)
        .property("farClipPlane", &Camera::farClipPlane, &Camera::setFarClipPlane)
        .field("depth", &Camera::depth)
        .field("clearFlags", &Camera::clearFlags)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("cullingMask", &Camera::cullingMask)
        .field("orthographic", &Camera::orthographic)
        .field("orthographicSize", &Camera::orthographicSize);
}

Camera* Camera::main(Engine& engine) {
    // When the module exists its answer is final, even if it is null.
    if (RenderModule* module = engine.module<RenderModule>()) return module->mainCamera();
    // Without the module (bare tests) the scene is searched instead.
    for (GameObject* object : engine.scene().findAllWithTag("MainCamera")) {
        for (Camera* camera : object->getComponents<Camera>()) {
            if (camera->isActiveAndEnabled()) return camera;
        }
    }
    return nullptr;
}

Camera* Camera::current(Engine& engine) {
    RenderModule* module = engine.module<RenderModule>();
    return module ? module->currentCamera() : nullptr;
}

std::vector<Camera*> Camera::allCameras(Engine& engine) {
    RenderModule* module = engine.module<RenderModule>();
    return module ? module->camerasInDrawingOrder() : std::vector<Camera*>{};
}

void Camera::setFieldOfViewWidening(float degrees) {
    // Stored unclamped, and may be negative, because only the sum with the field of view has to
    // stay in range.
    if (std::isfinite(degrees)) fieldOfViewWidening_ = degrees;
}

void Camera::setFieldOfView(float degrees) {
    if (std::isfinite(degrees)) fieldOfView_ = std::clamp(degrees, 0.01f, 179.0f);
}

void Camera::setNearClipPlane(float distance) {
    // A perspective projection needs a near distance above zero.
    if (std::isfinite(distance)) near_ = std::max(distance, 1e-4f);
}

void Camera::setFarClipPlane(float distance) {
    if (std::isfinite(distance)) far_ = std::max(distance, 2e-4f);
}

float Camera::aspect() const {
    // The casts come before the division, since whole-number division would turn 1920 by 1080 into
    // 1.
    return fixedAspect_ > 0 ? fixedAspect_ : float(pixelWidth()) / float(pixelHeight());
}

void Camera::setAspect(float aspect) {
    if (std::isfinite(aspect) && aspect > 0) fixedAspect_ = aspect;
}

Matrix4 Camera::projectionMatrix() const {
    if (customProjection_) return customMatrix_;
    // Keep the far plane beyond the near one whatever order they were set in.
    float farPlane = std::max(far_, near_ * 1.001f);
    if (orthographic) {
        // Half extents: a size of 5 with an aspect of 2 shows 20 by 10 world units.
        float h = orthographicSize, w = h * aspect();
        return glm::ortho(-w, w, -h, h, near_, farPlane);
    }
    // The sum is clamped again, as two valid parts can exceed the limit: 170 plus 20 is cut to
    // 179.
    const float degrees = std::clamp(fieldOfView_ + fieldOfViewWidening_, 0.01f, 179.0f);
    return glm::perspective(glm::radians(degrees), aspect(), near_, farPlane);
}

void Camera::setProjectionMatrix(const Matrix4& matrix) {
    customMatrix_ = matrix;
    customProjection_ = true;
}

Matrix4 Camera::cameraToWorldMatrix() const {
    Matrix4 pose =
        glm::translate(Matrix4(1), transform().position()) * glm::mat4_cast(transform().rotation());
    // Mirrors z so that camera-space (0, 0, -5) lands 5 units along the forward axis. The object's
    // own scale is left out, so it cannot distort the view.
    return pose * glm::scale(Matrix4(1), Vector3(1, 1, -1));
}

Matrix4 Camera::worldToCameraMatrix() const {
    return glm::inverse(cameraToWorldMatrix());
}

Vector3 Camera::worldToViewportPoint(const Vector3& world) const {
    Vector4 view = worldToCameraMatrix() * Vector4(world, 1);
    Vector4 clip = projectionMatrix() * view;
    // A point in the camera's plane has no projection; report it at infinity, not NaN.
    float w = std::abs(clip.w) > 1e-20f ? clip.w : 1e-20f;
    // Maps -1..1 to 0..1, so the centre of the view gives 0.5. The depth comes from camera space
    // rather than clip space, which keeps it linear in world units.
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, -view.z};
}

Vector3 Camera::viewportToCameraSpace(float x, float y, float depth) const {
    Matrix4 inverseProjection = glm::inverse(projectionMatrix());
    // Unprojects the same viewport point at both ends of the clip depth range; the division by w
    // below is what makes the results real positions.
    Vector4 nearPoint = inverseProjection * Vector4(x * 2 - 1, y * 2 - 1, -1, 1);
    Vector4 farPoint = inverseProjection * Vector4(x * 2 - 1, y * 2 - 1, 1, 1);
    Vector3 a = Vector3(nearPoint) / nearPoint.w, b = Vector3(farPoint) / farPoint.w;
    // The point on the line a-b whose camera-space z is -depth (the depth along the view).
    float span = b.z - a.z;
    // With a.z = -1, b.z = -101 and depth 51, t is -50 / -100 = 0.5. It is not clamped, so depths
    // outside the clip planes extend the line.
    float t = std::abs(span) > 1e-20f ? (-depth - a.z) / span : 0.0f;
    return a + (b - a) * t;
}

Vector3 Camera::viewportToWorldPoint(const Vector3& viewport) const {
    Vector3 view = viewportToCameraSpace(viewport.x, viewport.y, viewport.z);
    return Vector3(cameraToWorldMatrix() * Vector4(view, 1));
}

Ray Camera::viewportPointToRay(const Vector3& viewport) const {
    Vector3 from = viewportToWorldPoint({viewport.x, viewport.y, near_});
    // The far point must lie beyond the near one or the direction would vanish or reverse: near 10
    // and far 5 use 20 instead.
    Vector3 to = viewportToWorldPoint({viewport.x, viewport.y, std::max(far_, near_ * 2)});
    return Ray(from, to - from);
}

Vector3 Camera::worldToScreenPoint(const Vector3& world) const {
    Vector3 v = worldToViewportPoint(world);
    return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}

Vector3 Camera::screenToWorldPoint(const Vector3& screen) const {
    // Only x and y are rescaled; z is already a depth in world units.
    return viewportToWorldPoint({screen.x / pixelWidth(), screen.y / pixelHeight(), screen.z});
}

Ray Camera::screenPointToRay(const Vector3& screen) const {
    return viewportPointToRay({screen.x / pixelWidth(), screen.y / pixelHeight(), 0});
}

int Camera::pixelWidth() const {
    return engine().screen().width();
}

int Camera::pixelHeight() const {
    return engine().screen().height();
}

void Camera::onEnable() {
    if (RenderModule* module = engine().module<RenderModule>()) module->addCamera(*this);
}

void Camera::onDisable() {
    if (RenderModule* module = engine().module<RenderModule>()) module->removeCamera(*this);
}

}  // namespace ragbox
