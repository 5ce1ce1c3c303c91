/*
 * Casts a ray along the main camera's view in each late frame, remembers what it hits and fits a
 * UI panel over that object on screen. Picking runs before the depth test, so a new hit is framed
 * in the same frame. A miss leaves the remembered target alone, and parking moves only the panel,
 * so a target that was behind the camera is framed again once it is ahead.
 */
#include "game/library/targeting/TargetManager.h"

#include <algorithm>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>

#include "game/library/targeting/TargetingRequire.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace ragbox {

namespace {

// With 2 decimals, 7.5 reads "7.50", or "7,50" under a locale with a decimal comma.
std::string fixed(float value, int decimals) {
    std::ostringstream out;
    out.imbue(std::locale());
    out << std::fixed << std::setprecision(decimals) << value;
    return out.str();
}

}  // namespace

void TargetManager::onStart() {
    // Must come before park(), which requires the rectangle.
    rectTransform = gameObject().getComponent<UiRect>();
    park();
}

void TargetManager::onLateFrame() {
    const Camera& camera = targeting::requireMainCamera(engine());
    pickTarget(camera);
    Transform* trans = target.get();
    const Transform& eye = camera.transform();
    // The dot product is the target's depth along the view: 5 when five units ahead, -5 when five
    // behind, 0 when level with the camera. Points behind the camera can still project onto the
    // screen, so only a positive depth is shown.
    if (trans && glm::dot(trans->position() - eye.position(), eye.forward()) > 0) {
        showPanel(*trans, camera);
    } else {
        park();
    }
}

void TargetManager::pickTarget(const Camera& camera) {
    RaycastHit hit;
    const Transform& eye = camera.transform();
    if (Physics::raycast(engine(), eye.position(), eye.forward(), hit, Physics::kInfinity,
                         targetMask)) {
        target = hit.transform();
    }
}

void TargetManager::showPanel(Transform& trans, const Camera& camera) {
    UiRect& panel = require(rectTransform, "rectTransform");
    Vector3 screen = camera.worldToScreenPoint(trans.position());
    panel.setScreenPosition(Vector2(screen.x, screen.y));
    UiScreenRect r = GUIRectWithObject(trans);
    panel.setSize(Vector2(r.width, r.height) * scaleMultiplier);
    require(targetInfo, "targetInfo").text = describeTarget(trans, camera);
}

void TargetManager::park() {
    require(rectTransform, "rectTransform").setScreenPosition(Vector2(kParked, kParked));
}

UiScreenRect TargetManager::GUIRectWithObject(Transform& trans) {
    const Camera& camera = targeting::requireMainCamera(engine());
    Bounds bounds = targeting::requireComponent<Renderer>(trans.gameObject(), "Renderer").bounds();
    // Starting from opposite infinities lets the first projected corner set both limits.
    Vector2 lo(std::numeric_limits<float>::infinity()), hi(-std::numeric_limits<float>::infinity());
    for (int corner = 0; corner < 8; ++corner) {
        // The three low bits of `corner` pick the signs: 5 (binary 101) gives (1, -1, 1), so
        // extents (1, 2, 3) offset the centre by (1, -2, 3).
        Vector3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
        Vector2 point(camera.worldToScreenPoint(bounds.center + bounds.extents * sign));
        lo = glm::min(lo, point);
        hi = glm::max(hi, point);
    }
    return UiScreenRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::string TargetManager::describeTarget(const Transform& trans, const Camera& camera) {
    Vector3 p = trans.position();
    float distance = glm::length(camera.transform().position() - p);
    return trans.gameObject().name() + "\nX:" + fixed(p.x, 1) + " Y:" + fixed(p.y, 1) +
           " Z:" + fixed(p.z, 1) + "\nDistance: " + fixed(distance, 2);
}

void TargetManager::describe(TypeBuilder<TargetManager>& t) {
    t.field("scaleMultiplier", &TargetManager::scaleMultiplier)
        .field("targetMask", &TargetManager::targetMask)
        .field("targetInfo", &TargetManager::targetInfo)
        .field("rectTransform", &TargetManager::rectTransform)
        .field("target", &TargetManager::target);
}

}  // namespace ragbox
