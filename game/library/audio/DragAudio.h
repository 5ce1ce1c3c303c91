#pragma once
// A sound whose volume follows how fast a body moves: every frame tick `audio`'s volume is
// half the speed of `rigidbody` (units per second), limited by the source to [0, 1]. The
// start step fills `rigidbody` with the object's own rigid body when the scene left it unset.
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox {

class DragAudio : public Behaviour {
public:
    /// Volume per unit of speed.
    static constexpr float kVolumePerSpeed = 0.5f;

    /// Body whose speed drives the volume (own rigid body when unset).
    Ref<Rigidbody> rigidbody;
    /// Source whose volume follows.
    Ref<AudioSource> audio;

    void onStart() override;
    void onFrame() override;
    static void describe(TypeBuilder<DragAudio>& t);
};

}  // namespace ragbox
