/*
 * Holds the playback state of one scene sound: a main voice for the clip, a list of overlapping
 * one-shots, and the volume, pitch and pause flags they share. Play and playOneShot only set
 * voices up; samples appear when renderVoices adds them to a stereo buffer, advancing each voice
 * and discarding those that have ended. Gain is kept apart from rendering: targetGain computes it,
 * and setAppliedGain stores what was used. Enabling registers the source with the audio module,
 * and disabling stops it and unregisters it.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioModule.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void AudioSource::setVolume(float volume) {
    if (std::isfinite(volume)) volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::setPitch(float pitch) {
    if (std::isfinite(pitch)) pitch_ = std::clamp(pitch, 0.0f, kMaxPitch);
}

// Gate shared by play() and playOneShot(). The warning is logged once per source, so a behaviour
// that retries every frame does not flood the log.
bool AudioSource::canPlay(const char* operation) {
    if (isActiveAndEnabled()) return true;
    if (!warnedDisabled_) {
        log().warning(std::string("AudioSource on '") + name() +
                      "' is disabled or inactive: " + operation + " ignored");
        warnedDisabled_ = true;
    }
    return false;
}

void AudioSource::play() {
    if (!canPlay("Play") || !clip) return;
    // With nothing sounding, the stored gain belongs to an earlier sound and must not serve as a
    // ramp start. A source that is still sounding keeps it, so its level stays continuous.
    if (!hasVoices()) hasAppliedGain_ = false;
    main_ = AudioVoice(clip, 1.0f);
    playing_ = true;
    paused_ = false;
}

void AudioSource::stop() {
    main_ = AudioVoice();
    oneShots_.clear();
    playing_ = false;
    paused_ = false;
}

void AudioSource::pause() {
    // Pausing an idle source leaves it unpaused; otherwise a later one-shot would be held until
    // unPause().
    paused_ = hasVoices();
}

void AudioSource::unPause() {
    paused_ = false;
}

void AudioSource::playOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!canPlay("PlayOneShot") || !oneShot) return;
    if (!hasVoices()) hasAppliedGain_ = false;
    // One-shots are appended, so the front one is the oldest and makes room for the new one.
    if (static_cast<int>(oneShots_.size()) >= kMaxOneShots) oneShots_.erase(oneShots_.begin());
    oneShots_.emplace_back(oneShot,
                           std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f);
}

bool AudioSource::isPlaying() const {
    return hasVoices() && !paused_;
}

float AudioSource::time() const {
    if (!playing_) return 0.0f;
    return static_cast<float>(main_.position() / main_.clip().frequency());
}

void AudioSource::setTime(float seconds) {
    if (playing_ && std::isfinite(seconds)) main_.seek(seconds * main_.clip().frequency());
}

// Clip frames to move per output frame: a 22050 Hz clip at pitch 2 into 44100 Hz output gives 2 *
// 22050 / 44100 = 1.
double AudioSource::stepFor(const AudioClip& voiceClip, int outputRate) const {
    return static_cast<double>(pitch_) * voiceClip.frequency() / outputRate;
}

void AudioSource::renderVoices(float* stereo, int frames, int outputRate) {
    if (paused_) return;
    if (playing_) {
        main_.render(stereo, frames, stepFor(main_.clip(), outputRate), loop);
        // Clearing the flag at the clip's end makes time() return 0 and lets hasVoices() turn
        // false once the one-shots are done too.
        playing_ = !main_.finished();
    }
    for (AudioVoice& voice : oneShots_) {
        voice.render(stereo, frames, stepFor(voice.clip(), outputRate), false);
    }
    std::erase_if(oneShots_, [](const AudioVoice& voice) { return voice.finished(); });
}

StereoGain AudioSource::targetGain(const ListenerPose& listener, float groupGain) const {
    if (mute) return {0, 0};
    SpatialSettings spatial{spatialBlend, minDistance, maxDistance, rolloffMode};
    return spatialGain(transform().position(), spatial, listener).scaled(volume_ * groupGain);
}

void AudioSource::setAppliedGain(StereoGain gain) {
    appliedGain_ = gain;
    hasAppliedGain_ = true;
}

AudioModule* AudioSource::module() const {
    return engine().module<AudioModule>();
}

void AudioSource::onEnable() {
    if (AudioModule* audio = module()) audio->addSource(*this);
    if (playOnAwake) play();
}

void AudioSource::onDisable() {
    // Voices are dropped here, so enabling again does not resume the old sound; it starts afresh
    // only through playOnAwake.
    stop();
    if (AudioModule* audio = module()) audio->removeSource(*this);
}

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip)
        .property("volume", &AudioSource::volume, &AudioSource::setVolume)
        .property("pitch", &AudioSource::pitch, &AudioSource::setPitch)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("mute", &AudioSource::mute)
        .field("spatialBlend", &AudioSource::spatialBlend)
        .field("minDistance", &AudioSource::minDistance)
        .field("maxDistance", &AudioSource::maxDistance)
        .field("rolloffMode", &AudioSource::rolloffMode)
        .field("outputGroup", &AudioSource::outputGroup)
        .op("Play", &AudioSource::play)
        .op("Stop", &AudioSource::stop)
        .op("Pause", &AudioSource::pause)
        .op("UnPause", &AudioSource::unPause);
}

}  // namespace ragbox
