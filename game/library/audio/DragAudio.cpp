/*
 * Couples a body's speed to a source's volume, without starting or stopping the sound.
 */
#include "game/library/audio/DragAudio.h"

#include <glm/geometric.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox {

void DragAudio::onStart() {
    // A scene-set body is kept; only an unset one is looked up.
    if (!rigidbody) rigidbody = gameObject().getComponent<Rigidbody>();
}

void DragAudio::onFrame() {
    const float speed = glm::length(require(rigidbody, "rigidbody").velocity());
    // Speed 1 gives 0.5, and speed 2 already reaches full volume.
    require(audio, "audio").setVolume(speed * kVolumePerSpeed);
}

void DragAudio::describe(TypeBuilder<DragAudio>& t) {
    t.field("rigidbody", &DragAudio::rigidbody).field("audio", &DragAudio::audio);
}

}  // namespace ragbox
