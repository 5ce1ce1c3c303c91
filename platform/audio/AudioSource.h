#pragma once
// A sound emitter on a scene object. Play() plays `clip` from its start; PlayOneShot adds a
// clip over whatever already plays, as many times as it is called (up to kMaxOneShots at
// once; the oldest gives way). Sources play in real time, unaffected by the time scale: a
// behaviour that wants slowed sound sets the pitch. Pitch scales the playback speed (2 = an
// octave up, in half the time). Output is heard through the AudioListener, optionally
// attenuated by distance (StereoGain.h) and routed through an AudioMixer group.
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoice.h"
#include "platform/audio/StereoGain.h"
#include "platform/core/Component.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class AudioModule;

class AudioSource : public Component {
public:
    static constexpr int kMaxOneShots = 32;
    static constexpr float kMaxPitch = 3.0f;

    /// The clip Play() plays; a change takes effect at the next Play().
    AudioClip clip;
    bool loop = false;
    /// Play `clip` each time the source becomes enabled.
    bool playOnAwake = true;
    /// Silences the source; it keeps playing.
    bool mute = false;
    /// 0 = heard the same everywhere, 1 = fully attenuated and panned by position.
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    /// Inverse distance (held past maxDistance) or linear to silence at maxDistance.
    RolloffMode rolloffMode = RolloffMode::Logarithmic;
    /// Name of an AudioMixer group; empty bypasses the mixers.
    std::string outputGroup;

    /// Volume in [0, 1]; values outside are clamped, non-finite ones ignored.
    float volume() const { return volume_; }
    void setVolume(float volume);
    /// Pitch in [0, kMaxPitch]; 0 holds the sound still and silent.
    float pitch() const { return pitch_; }
    void setPitch(float pitch);

    void play();
    /// Stops the clip and every one-shot.
    void stop();
    /// Pauses everything playing; one-shots added while paused wait for UnPause().
    void pause();
    void unPause();
    void playOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    /// True while the clip or a one-shot plays (false while paused).
    bool isPlaying() const;
    /// Seconds into the clip Play() started (0 when none).
    float time() const;
    void setTime(float seconds);

    /// Whether anything is left to render (the audio module skips silent sources).
    bool hasVoices() const { return playing_ || !oneShots_.empty(); }
    /// Adds the next `frames` stereo frames of every voice into `stereo` and advances them.
    void renderVoices(float* stereo, int frames, int outputRate);
    /// Ear gains the mix applies this frame: volume, mute, position and group gain.
    StereoGain targetGain(const ListenerPose& listener, float groupGain) const;
    /// The gain applied at the end of the last mix, so the next one can ramp from it.
    bool hasAppliedGain() const { return hasAppliedGain_; }
    StereoGain appliedGain() const { return appliedGain_; }
    void setAppliedGain(StereoGain gain);

    void onEnable() override;
    void onDisable() override;

    static void describe(TypeBuilder<AudioSource>& t);

private:
    AudioModule* module() const;
    bool canPlay(const char* operation);
    double stepFor(const AudioClip& clip, int outputRate) const;

    AudioVoice main_;
    std::vector<AudioVoice> oneShots_;
    float volume_ = 1;
    float pitch_ = 1;
    bool playing_ = false;
    bool paused_ = false;
    bool warnedDisabled_ = false;
    StereoGain appliedGain_;
    bool hasAppliedGain_ = false;
};

}  // namespace ragbox
