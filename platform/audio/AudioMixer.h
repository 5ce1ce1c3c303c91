#pragma once
// A mixer: named groups that sources route to (AudioSource::outputGroup) under the implicit
// "Master" group, and exposed parameters, each a fader in decibels on one group. A group's
// gain is the sum of its faders and Master's, converted to linear: 10^(dB / 20), with
// kMinDecibels (-80 dB) and below meaning silence. Values are kept in [-80, +20] dB.
// Sources with no output group bypass every mixer, unless an enabled mixer names a default
// group: then they play through that group (a scene's sound effects, which come from many
// templates, follow one fader without each naming it).
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/MixerParameter.h"
#include "platform/core/Component.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class AudioMixer : public Component {
public:
    static constexpr float kMinDecibels = -80.0f;
    static constexpr float kMaxDecibels = 20.0f;
    static constexpr std::string_view kMasterGroup = "Master";

    /// Group names besides Master.
    std::vector<std::string> groups;
    /// The exposed parameters with their starting values.
    std::vector<MixerParameter> parameters;
    /// The group (one of `groups`, or Master) that sources with no output group play
    /// through; empty leaves them unmixed.
    std::string defaultGroup;

    /// Sets the exposed parameter `name` (decibels, clamped); false, with a warning the first
    /// time, when there is no such parameter or the value is not finite.
    bool setFloat(std::string_view name, float decibels);
    /// Reads the exposed parameter `name`; false when there is none.
    bool getFloat(std::string_view name, float& decibels) const;
    bool hasGroup(std::string_view group) const;
    /// Linear gain of `group` (an unknown group reads as Master).
    float groupGain(std::string_view group) const;
    /// 10^(dB / 20), and 0 at or below kMinDecibels.
    static float decibelsToGain(float decibels);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    static void describe(TypeBuilder<AudioMixer>& t);

private:
    MixerParameter* find(std::string_view name);
    const MixerParameter* find(std::string_view name) const;
    float groupDecibels(std::string_view group) const;
    void warnOnce(const std::string& text);

    std::set<std::string, std::less<>> warned_;
};

}  // namespace ragbox
