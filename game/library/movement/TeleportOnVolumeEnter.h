#pragma once
// A portal: whatever enters this trigger is moved to `target`, keeping its offset from this
// object's origin (an object entering one unit left of the portal's origin arrives one unit
// left of the target). Rotation and velocity are kept.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class TeleportOnVolumeEnter : public Behaviour {
public:
    /// Where entering objects go; required.
    Ref<Transform> target;

    void onTriggerEntered(Collider& other) override;
    static void describe(TypeBuilder<TeleportOnVolumeEnter>& t);
};

}  // namespace ragbox
