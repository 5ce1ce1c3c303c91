#pragma once
// A playlist that advances on an input button: each press of `buttonName` moves
// `currentTrack` on by one (wrapping to 0 at the end of `tracks`) and crossfades the music
// player (MusicManager::Instance) to that track over `fadeTime`. The first press plays the
// second track, since the first is what the player's own source already plays.
// An empty playlist logs an error once and presses do nothing; a `currentTrack` outside the
// playlist restarts it at 0.
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class CrossfadeOnButton : public Behaviour {
public:
    /// The playlist.
    std::vector<AudioClip> tracks;
    /// Input button that advances the playlist.
    std::string buttonName = "Fire1";
    /// Crossfade length, seconds.
    float fadeTime = 1;
    /// Index into `tracks` of the track playing now.
    int currentTrack = 0;

    void onFrame() override;
    static void describe(TypeBuilder<CrossfadeOnButton>& t);

private:
    void advance();
    bool warnedEmpty_ = false;
};

}  // namespace ragbox
