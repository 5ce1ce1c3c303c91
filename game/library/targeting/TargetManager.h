#pragma once
// A screen-space UI panel that frames what the main camera looks at and describes it: the
// panel (this object's UiRect) is moved onto the target's screen point and sized to the
// target renderer's screen rectangle, and `targetInfo` reads the target's name, world
// position and distance. The target is sticky: looking at the sky keeps the last one; a
// target behind the camera, or none at all, parks the panel off-screen.
//
// The target is the object carrying the rigid body the ray hit (or the struck collider's own
// object), and its renderer is looked for on that object only. Numbers are written in the
// current global locale (std::locale()), so a decimal comma shows where that is the
// player's setting.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/ui/UiScreenRect.h"

namespace ragbox {

class Camera;
class Text;
class UiRect;

class TargetManager : public Behaviour {
public:
    /// Where the panel waits while nothing valid is targeted.
    static constexpr float kParked = 10000;

    /// Scales the panel relative to the target's screen rectangle.
    float scaleMultiplier = 1;
    /// Layers the camera's ray can pick targets on.
    LayerMask targetMask{-1};
    /// The description text (required while a target is shown).
    Ref<Text> targetInfo;
    /// This object's UI rectangle, found at the start step (internal state; required).
    Ref<UiRect> rectTransform;
    /// The last object looked at.
    Ref<Transform> target;

    /// The screen rectangle (pixels) around the world bounds of the renderer on `trans`, as
    /// the main camera sees it.
    UiScreenRect GUIRectWithObject(Transform& trans);
    /// The text shown for `trans` seen by `camera`.
    static std::string describeTarget(const Transform& trans, const Camera& camera);

    void onStart() override;
    void onLateFrame() override;
    static void describe(TypeBuilder<TargetManager>& t);

private:
    void pickTarget(const Camera& camera);
    void showPanel(Transform& trans, const Camera& camera);
    void park();
};

}  // namespace ragbox
