#pragma once
// The look-and-press interaction ray. Each frame tick casts a ray of `distance` along the
// object's forward axis; while it sees something (and interaction is not blocked) the GUI
// shows "Press Fire1 to Interact", and a press of `buttonName` sends "InteractEvent" to the
// struck collider's object and its ancestors. Nobody answering is the engine's logged
// missing-receiver error, so everything the ray can reach should be an interactable.
//
// The last Interact started is `Instance`; DisableControl() and EnableControl() act on it
// (an open message box blocks interaction and freezes the listed controls). Interaction
// comes back `reinteractDelay` seconds after EnableControl(), so the press that closed the
// box does not open it again.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Interact : public Behaviour {
public:
    /// The interaction ray in use: the last one started.
    static inline Ref<Interact> Instance;

    /// Reach of the ray in scene units.
    float distance = 1;
    /// Layers the ray hits.
    LayerMask layerMask{-1};
    /// Virtual button that interacts.
    std::string buttonName = "Fire1";
    /// Disabled while a message box is open.
    std::vector<Ref<Behaviour>> controlsToDisableDuringInteract;
    /// Seconds before interaction works again after EnableControl().
    float reinteractDelay = 0.1f;
    /// The ray sees something this frame (internal state).
    bool displayInteract = false;
    /// Interaction is blocked (internal state).
    bool interactDisabled = false;

    void onStart() override;
    void onFrame() override;
    void onGui() override;

    /// Blocks interaction on Instance and disables its listed controls.
    static void DisableControl();
    /// Enables Instance's listed controls again; interaction returns after its delay.
    static void EnableControl();
    /// Unblocks interaction on Instance (the delayed call of EnableControl()).
    void InteractDisabledFalse();

    static void describe(TypeBuilder<Interact>& t);

private:
    // Scene events bind operations of a component; these reach the class-wide ones.
    void disableControlOperation() { DisableControl(); }
    void enableControlOperation() { EnableControl(); }
};

}  // namespace ragbox
