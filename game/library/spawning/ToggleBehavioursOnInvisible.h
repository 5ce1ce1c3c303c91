#pragma once
// Swaps two sets of behaviours depending on whether the main camera really sees the object:
// seen means its renderer is on screen and a ray from the object towards the main camera
// strikes first a collider tagged "MainCamera" (so the camera needs one on its own object,
// and anything in between hides the object). While seen, `behavioursEnabledOnInvisible` are
// disabled and `behavioursDisabledOnInvisible` enabled; otherwise the other way round. The
// states are applied every frame, overriding anyone else who changed them. Without a main
// camera nothing can see the object.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class ToggleBehavioursOnInvisible : public Behaviour {
public:
    /// Enabled while not seen.
    std::vector<Ref<Behaviour>> behavioursEnabledOnInvisible;
    /// Disabled while not seen.
    std::vector<Ref<Behaviour>> behavioursDisabledOnInvisible;

    void onBecameVisible() override { visible = true; }
    void onBecameInvisible() override { visible = false; }
    void onFrame() override;
    static void describe(TypeBuilder<ToggleBehavioursOnInvisible>& t);

    /// Whether the renderer is on screen (from the visibility callbacks).
    bool isVisible() const { return visible; }
    /// Whether the last frame's ray reached the main camera unobstructed.
    bool isRaycastable() const { return raycastable; }

private:
    bool cameraInSight() const;
    static void setAll(const std::vector<Ref<Behaviour>>& behaviours, bool enabled);

    bool visible = false;
    bool raycastable = false;
};

}  // namespace ragbox
