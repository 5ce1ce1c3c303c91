#pragma once
// A loose piece of a body that drips blood decals onto the ground below it, with the same
// drop steps as a body part but on its own clock and without a Character to drain.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/math/Types.h"

namespace ragbox {

class GameObject;

class Gib : public Behaviour {
public:
    /// Layers that the blood ray hits.
    LayerMask Mask = kDefaultRaycastLayers;
    /// Index of the blood template of the current drop.
    int ranNum = 0;
    /// Upper bound of the interval (the scene's bleedInterval, taken at the start step).
    float startBleedInterval = 10;
    /// Base wait between drops in seconds; 0.05 from the start step.
    float bleedInterval = 10;
    /// A Bleed routine is pending; cleared by the routine.
    bool bleedCoroutine = false;
    /// Blood decal templates.
    std::vector<Ref<GameObject>> bloodObjects;
    /// Drops still to fall: the frame tick starts one Bleed at a time until none are left
    /// (0, the default, leaves the routine to whoever else starts it).
    int drops = 0;

    /// One blood drop.
    Routine Bleed();

    void onStart() override;
    void onFrame() override;
    static void describe(TypeBuilder<Gib>& t);

private:
    void holdIntervalInBounds();
    void startNextDrop();
};

}  // namespace ragbox
