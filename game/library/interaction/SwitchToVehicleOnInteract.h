#pragma once
// An interactable vehicle. At start it finds the object tagged "Player" and switches the
// vehicle's controls off; "InteractEvent" switches them on and deactivates the player; a
// press of `escapeKey` switches them off again and brings the player back, activated, at the
// pose of `exitPoint`.
//
// Leaving needs `exitPoint`: without one the press is refused (a logged missing reference)
// and the player stays in the vehicle, rather than being left deactivated with the controls
// off. Entering without a player is refused the same way. The press that enters never
// leaves in the same frame (and the reverse): see StateChangeFrame.
#include <string>
#include <vector>

#include "game/library/interaction/StateChangeFrame.h"
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class SwitchToVehicleOnInteract : public Behaviour {
public:
    /// The vehicle's controls, on only while the player is inside.
    std::vector<Ref<Behaviour>> vehicleBehaviours;
    /// Where the player comes back out (required to leave).
    Ref<Transform> exitPoint;
    /// Virtual button that leaves the vehicle.
    std::string escapeKey = "Fire1";
    /// The player is in the vehicle (internal state).
    bool activeNow = false;
    /// The object tagged "Player", found at the start step.
    Ref<GameObject> player;

    void onStart() override;
    void onFrame() override;
    void InteractEvent();

    static void describe(TypeBuilder<SwitchToVehicleOnInteract>& t);

private:
    void leave();
    StateChangeFrame changed_;
};

}  // namespace ragbox
