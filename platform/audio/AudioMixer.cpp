/*
 * Keeps the faders of one mixer and turns them into a linear gain for a group. Faders change by
 * name through setFloat(), and groupGain() sums them afresh on each call, so there is no cached
 * gain to refresh. Enabling registers the mixer with its engine's audio module and disabling takes
 * it out; without that module both do nothing. onCreate() clamps the starting values and logs
 * names that match no group, but leaves those entries in place.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioModule.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

float AudioMixer::decibelsToGain(float decibels) {
    // 0 dB gives 1, 20 dB gives 10 and -20 dB gives 0.1. The formula would still give 0.0001 at
    // -80 dB, so true silence needs this case.
    if (decibels <= kMinDecibels) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

MixerParameter* AudioMixer::find(std::string_view name) {
    auto it = std::find_if(parameters.begin(), parameters.end(),
                           [&](const MixerParameter& p) { return p.name == name; });
    return it == parameters.end() ? nullptr : &*it;
}

const MixerParameter* AudioMixer::find(std::string_view name) const {
    return const_cast<AudioMixer*>(this)->find(name);
}

bool AudioMixer::setFloat(std::string_view name, float decibels) {
    MixerParameter* parameter = find(name);
    if (!parameter) {
        warnOnce("AudioMixer on '" + this->name() + "' has no exposed parameter '" +
                 std::string(name) + "'");
        return false;
    }
    if (!std::isfinite(decibels)) return false;
    parameter->value = std::clamp(decibels, kMinDecibels, kMaxDecibels);
    return true;
}

bool AudioMixer::getFloat(std::string_view name, float& decibels) const {
    const MixerParameter* parameter = find(name);
    if (parameter) decibels = parameter->value;
    return parameter != nullptr;
}

bool AudioMixer::hasGroup(std::string_view group) const {
    return group == kMasterGroup || std::find(groups.begin(), groups.end(), group) != groups.end();
}

float AudioMixer::groupDecibels(std::string_view group) const {
    float sum = 0;
    for (const MixerParameter& p : parameters) {
        // A parameter with no group can be set and read, but adds to no gain.
        if (!p.group.empty() && p.group == group) sum += p.value;
    }
    return sum;
}

float AudioMixer::groupGain(std::string_view group) const {
    float decibels = groupDecibels(kMasterGroup);
    // Master is already in the sum, so it is not added twice. With Master at -6 dB and the group
    // at -10 dB the sum is -16 dB, a gain of about 0.158.
    if (group != kMasterGroup && hasGroup(group)) decibels += groupDecibels(group);
    // Each fader is clamped, but their sum is not: two at +15 dB make 30, which is held to 20
    // here.
    return decibelsToGain(std::min(decibels, kMaxDecibels));
}

void AudioMixer::warnOnce(const std::string& text) {
    if (warned_.insert(text).second) log().warning(text);
}

void AudioMixer::onCreate() {
    if (!defaultGroup.empty() && !hasGroup(defaultGroup)) {
        log().error("AudioMixer on '" + name() + "': defaultGroup '" + defaultGroup +
                    "' is not one of its groups");
    }
    for (MixerParameter& p : parameters) {
        p.value = std::clamp(p.value, kMinDecibels, kMaxDecibels);
        if (!p.group.empty() && !hasGroup(p.group)) {
            log().error("AudioMixer on '" + name() + "': parameter '" + p.name +
                        "' names no group '" + p.group + "'");
        }
    }
}

void AudioMixer::onEnable() {
    if (AudioModule* audio = engine().module<AudioModule>()) audio->addMixer(*this);
}

void AudioMixer::onDisable() {
    if (AudioModule* audio = engine().module<AudioModule>()) audio->removeMixer(*this);
}

void AudioMixer::describe(TypeBuilder<AudioMixer>& t) {
    t.field("groups", &AudioMixer::groups)
        .field("parameters", &AudioMixer::parameters)
        .field("defaultGroup", &AudioMixer::defaultGroup);
}

}  // namespace ragbox
