#pragma once
// An exposed parameter of an AudioMixer: a named fader in decibels on one of its groups.
// In scene files: {"name": "MusicVolume", "group": "Music", "value": 0}; "group" may be left
// out (or empty) for a parameter that only stores a value.
#include <string>

#include "platform/core/FieldCodecFwd.h"

namespace ragbox {

struct MixerParameter {
    std::string name;
    std::string group;
    /// Level in decibels.
    float value = 0;
};

template <>
struct FieldCodec<MixerParameter> {
    static void load(const Json& j, MixerParameter& out, LoadContext& ctx);
    static Json save(const MixerParameter& p);
    static void copy(const MixerParameter& from, MixerParameter& to, const RefRemap&) { to = from; }
};

}  // namespace ragbox
