#pragma once
// The music player that crossfades: Crossfade() adds a second audio source on the player's
// object with the new track, fades it in while the first source (the old track) fades out,
// then removes the old source. A crossfade started during another cancels the running one,
// removes the older source and fades from the remaining one. The last MusicManager created
// is the class-wide Instance that the class-level operations act on.
// The scene gives the player's object one audio source (the current track) beforehand. The
// added source copies the old one's loop flag, mixer group and spatial blend, so a looping
// track routed through a mixer group stays so after the change. Without an old source the
// new track simply fades in.
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class AudioSource;

class MusicManager : public Behaviour {
public:
    /// Crossfade length of the one-argument forms, seconds.
    static constexpr float kDefaultFadeTime = 1.0f;

    /// The player the class-level operations act on (the last one created).
    static Ref<MusicManager> Instance;

    /// Crossfades `Instance` to `newTrack` over one second.
    static void Crossfade(const AudioClip& newTrack);
    /// Crossfades `Instance` to `newTrack` over `fadeTime` seconds of game time.
    static void Crossfade(const AudioClip& newTrack, float fadeTime);
    /// Crossfade(newTrack), for binding to a button.
    void ButtonCrossfade(const AudioClip& newTrack);

    void onCreate() override;
    static void describe(TypeBuilder<MusicManager>& t);

private:
    void startCrossfade(const AudioClip& newTrack, float fadeTime);
    AudioSource& addTrackSource(const AudioClip& newTrack);
    /// The first audio source of the object still in use, other than `except`.
    AudioSource* oldTrackSource(const AudioSource* except) const;
    Routine ActuallyCrossfade(Ref<AudioSource> newSource, float fadeTime);
    /// Bound-event forms: the clip comes as its reference text ("synth:theme:2").
    void ButtonCrossfadeByName(std::string clipReference);
    void CrossfadeByName(std::string clipReference);
    AudioClip findClip(const std::string& clipReference);
};

}  // namespace ragbox
