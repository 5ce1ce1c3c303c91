/*
 * Enters the audio behaviours into the type registry under the names given as strings, so they can
 * be looked up by name. The public function runs the platform registrations first and then three
 * file-local groups, which split the list by what the behaviours do. A new behaviour of this
 * family needs its header included above and a line in one of the groups.
 */
#include "game/library/audio/AudioLibraryTypes.h"

#include "game/library/audio/AdjustAudioMixerParameter.h"
#include "game/library/audio/AdvancedFootsteps.h"
#include "game/library/audio/AudioDecay.h"
#include "game/library/audio/ChangePitchToTimeScale.h"
#include "game/library/audio/ChangeScaleBasedOnAudioVolume.h"
#include "game/library/audio/CrossfadeOnButton.h"
#include "game/library/audio/DragAudio.h"
#include "game/library/audio/FootstepMaterialProperties.h"
#include "game/library/audio/Footsteps.h"
#include "game/library/audio/LineVisualizer.h"
#include "game/library/audio/LineVisualizerUsingVisualizationManager.h"
#include "game/library/audio/LowPassEffect.h"
#include "game/library/audio/MusicManager.h"
#include "game/library/audio/PlayAfterDelay.h"
#include "game/library/audio/PlaySoundEvent.h"
#include "game/library/audio/PlaySoundOnCollision.h"
#include "game/library/audio/RandomPitch.h"
#include "game/library/audio/RandomSoundClip.h"
#include "game/library/audio/SpawnBasedOnAudio.h"
#include "game/library/audio/SpawnBasedOnVisualizationManager.h"
#include "game/library/audio/VisualizationManager.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"

namespace ragbox {

namespace {

// Behaviours that start sounds or mark what should sound. The template arguments are the type and
// its registered base; the string is a separate literal, so renaming the class does not change the
// registered name.
void registerSoundTriggers() {
    registerType<MusicManager, Behaviour>("MusicManager");
    registerType<CrossfadeOnButton, Behaviour>("CrossfadeOnButton");
    registerType<PlayAfterDelay, Behaviour>("PlayAfterDelay");
    registerType<PlaySoundEvent, Behaviour>("PlaySoundEvent");
    registerType<RandomSoundClip, Behaviour>("RandomSoundClip");
    registerType<RandomPitch, Behaviour>("RandomPitch");
    registerType<PlaySoundOnCollision, Behaviour>("PlaySoundOnCollision");
    registerType<FootstepMaterialProperties, Behaviour>("FootstepMaterialProperties");
    registerType<Footsteps, Behaviour>("Footsteps");
    // The registered base is Behaviour although the class derives from Footsteps, so the
    // registration does not state that link. Its describe therefore lists the inherited fields and
    // events itself, through describeFeet.
    registerType<AdvancedFootsteps, Behaviour>("AdvancedFootsteps");
    registerType<AudioDecay, Behaviour>("AudioDecay");
}

// Behaviours that adjust a running sound each frame, such as its pitch, volume, filter cutoff or a
// mixer parameter.
void registerSoundParameters() {
    registerType<ChangePitchToTimeScale, Behaviour>("ChangePitchToTimeScale");
    registerType<DragAudio, Behaviour>("DragAudio");
    registerType<AdjustAudioMixerParameter, Behaviour>("AdjustAudioMixerParameter");
    registerType<LowPassEffect, Behaviour>("LowPassEffect");
}

// The opposite direction to the groups above: here sound is the input, and scale, spawned objects
// or lines are the result.
void registerSoundDrivenEffects() {
    registerType<ChangeScaleBasedOnAudioVolume, Behaviour>("ChangeScaleBasedOnAudioVolume");
    registerType<SpawnBasedOnAudio, Behaviour>("SpawnBasedOnAudio");
    registerType<VisualizationManager, Behaviour>("VisualizationManager");
    registerType<SpawnBasedOnVisualizationManager, Behaviour>("SpawnBasedOnVisualizationManager");
    registerType<LineVisualizer, Behaviour>("LineVisualizer");
    registerType<LineVisualizerUsingVisualizationManager, Behaviour>(
        "LineVisualizerUsingVisualizationManager");
}

}  // namespace

// Platform types come before the library's own, since the behaviours' fields refer to them, for
// example Ref<Rigidbody> or Ref<LineRenderer>. Keep the three library groups last.
void registerAudioLibraryTypes() {
    registerCoreTypes();
    registerPhysicsTypes();
    registerRenderTypes();
    registerAudioTypes();
    registerSoundTriggers();
    registerSoundParameters();
    registerSoundDrivenEffects();
}

}  // namespace ragbox
