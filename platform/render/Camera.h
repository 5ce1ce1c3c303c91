#pragma once
// A view of the scene: a perspective (or orthographic) projection placed at its object's
// position and rotation, looking along the object's forward axis. Every conversion here is
// plain math over the transform and the screen size, so it works headless.
//
// Matrices follow the GL convention: camera space looks down -Z (worldToCameraMatrix flips
// the engine's forward axis), clip depth runs -1..1, and Matrix4 is GLM's, indexed
// [column][row] — element (row 0, column 2) is m[2][0].
#include <vector>

#include "platform/core/TypeBuilderFwd.h"
#include "platform/render/Frustum.h"
#include "platform/render/Ray.h"

namespace ragbox {

class Engine;

/// What a camera fills its view with before drawing: the sky gradient, its background
/// colour, only a cleared depth buffer (a weapon camera drawn over the world), or nothing.
enum class CameraClearFlags { Sky, SolidColor, Depth, Nothing };

template <>
struct EnumNames<CameraClearFlags> {
    static constexpr std::array<std::pair<CameraClearFlags, std::string_view>, 4> entries{{
        {CameraClearFlags::Sky, "sky"},
        {CameraClearFlags::SolidColor, "solidColor"},
        {CameraClearFlags::Depth, "depth"},
        {CameraClearFlags::Nothing, "nothing"},
    }};
};

class Camera : public Component {
public:
    static void describe(TypeBuilder<Camera>& t);

    /// The enabled camera, on an active object tagged "MainCamera", that was enabled first;
    /// null when there is none.
    static Camera* main(Engine& engine);
    /// The camera being drawn: set while the renderer draws each camera and through the GUI
    /// pass that follows, null at other times and in headless frames without a renderer.
    static Camera* current(Engine& engine);
    /// Every enabled camera on an active object, in drawing order (by depth).
    static std::vector<Camera*> allCameras(Engine& engine);

    /// Vertical field of view in degrees, clamped to [0.01, 179].
    float fieldOfView() const { return fieldOfView_; }
    /// Degrees added to fieldOfView() when projecting: the player's wider or narrower view,
    /// kept apart so that what behaviours do to the field of view (a shot's kick) stays theirs.
    float fieldOfViewWidening() const { return fieldOfViewWidening_; }
    void setFieldOfViewWidening(float degrees);
    void setFieldOfView(float degrees);
    float nearClipPlane() const { return near_; }
    void setNearClipPlane(float distance);
    float farClipPlane() const { return far_; }
    void setFarClipPlane(float distance);
    /// Width over height: the screen's unless set, until resetAspect().
    float aspect() const;
    void setAspect(float aspect);
    void resetAspect() { fixedAspect_ = 0; }

    /// The projection: built from field of view, aspect and clip planes, or the custom
    /// matrix last written, which stays until resetProjectionMatrix() whatever else changes.
    Matrix4 projectionMatrix() const;
    void setProjectionMatrix(const Matrix4& matrix);
    void resetProjectionMatrix() { customProjection_ = false; }
    bool hasCustomProjection() const { return customProjection_; }
    /// World to camera space (camera space looks down -Z).
    Matrix4 worldToCameraMatrix() const;
    Matrix4 cameraToWorldMatrix() const;
    /// Projection times world-to-camera.
    Matrix4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }
    Frustum frustum() const { return Frustum(viewProjectionMatrix()); }

    /// Pixels (origin at the bottom left) with z the depth in world units along the viewing
    /// direction (negative behind the camera).
    Vector3 worldToScreenPoint(const Vector3& world) const;
    /// The world point at screen pixel (x, y) and depth z along the viewing direction.
    Vector3 screenToWorldPoint(const Vector3& screen) const;
    /// From the near plane through the screen pixel (x, y); z is ignored.
    Ray screenPointToRay(const Vector3& screen) const;
    /// As the screen versions, with x and y in [0, 1] across the view.
    Vector3 worldToViewportPoint(const Vector3& world) const;
    Vector3 viewportToWorldPoint(const Vector3& viewport) const;
    Ray viewportPointToRay(const Vector3& viewport) const;

    /// The view's size in pixels (the screen's).
    int pixelWidth() const;
    int pixelHeight() const;

    /// Cameras draw in increasing depth; a higher one draws over a lower one.
    float depth = 0;
    CameraClearFlags clearFlags = CameraClearFlags::Sky;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    /// Layers this camera draws.
    LayerMask cullingMask;
    bool orthographic = false;
    /// Half the view's height in world units when orthographic.
    float orthographicSize = 5;

    void onEnable() override;
    void onDisable() override;

private:
    /// The camera-space point on the line through viewport (x, y) at `depth`.
    Vector3 viewportToCameraSpace(float x, float y, float depth) const;

    float fieldOfView_ = 60;
    float fieldOfViewWidening_ = 0;
    float near_ = 0.3f;
    float far_ = 1000;
    float fixedAspect_ = 0;  // 0: follow the screen
    bool customProjection_ = false;
    Matrix4 customMatrix_{1};
};

}  // namespace ragbox
