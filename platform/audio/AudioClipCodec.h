#pragma once
// Clip fields in scene files: a clip reference text ("synth:gunshot", "synth:footstep_grass:2",
// "sounds/door.wav") resolved through the engine's AudioClipLibrary, or null for no clip. State
// dumps write the clip's name back, so a dump reads as the scene that made it.
#include "platform/audio/AudioClip.h"
#include "platform/core/FieldCodecFwd.h"

namespace ragbox {

template <>
struct FieldCodec<AudioClip> {
    static void load(const Json& j, AudioClip& out, LoadContext& ctx);
    static Json save(const AudioClip& clip);
    static void copy(const AudioClip& from, AudioClip& to, const RefRemap&) { to = from; }
};

}  // namespace ragbox
