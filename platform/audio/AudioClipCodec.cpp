/*
 * Turns a clip field into text and back: loading passes the JSON string to the engine's
 * AudioClipLibrary and reports that library's error together with the reference, while saving
 * writes only the clip's name.
 */
#include "platform/audio/AudioClipCodec.h"

#include "platform/audio/AudioClipLibrary.h"
#include "platform/core/FieldCodec.h"

namespace ragbox {

void FieldCodec<AudioClip>::load(const Json& j, AudioClip& out, LoadContext& ctx) {
    if (j.is_null()) {
        out = {};
        return;
    }
    if (!j.is_string()) ctx.fail(std::string("expected a clip name or null, got ") + jsonKind(j));
    std::string error;
    out = ctx.service<AudioClipLibrary>().find(j.get<std::string>(), error);
    if (!out) ctx.fail("audio clip '" + j.get<std::string>() + "': " + error);
}

Json FieldCodec<AudioClip>::save(const AudioClip& clip) {
    if (!clip) return nullptr;
    return clip.name();
}

}  // namespace ragbox
