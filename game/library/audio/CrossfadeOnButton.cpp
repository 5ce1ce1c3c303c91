/*
 * Polls one button and hands the next playlist entry to the shared music player, so this class
 * holds no audio source itself.
 */
#include "game/library/audio/CrossfadeOnButton.h"

#include "game/library/audio/MusicManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"

namespace ragbox {

void CrossfadeOnButton::onFrame() {
    if (!input().getButtonDown(buttonName)) return;
    if (tracks.empty()) {
        // The flag limits the error to the first press; later presses return silently.
        if (!warnedEmpty_)
            log().error("CrossfadeOnButton on '" + gameObject().path() + "': no tracks");
        warnedEmpty_ = true;
        return;
    }
    // Advancing first guarantees a valid index for the lookup below, whatever value the scene
    // stored.
    advance();
    MusicManager::Crossfade(tracks[static_cast<size_t>(currentTrack)], fadeTime);
}

void CrossfadeOnButton::advance() {
    ++currentTrack;
    // With three tracks, 2 becomes 3 and wraps to 0; a stored -5 becomes -4 and also restarts at
    // 0.
    if (currentTrack < 0 || currentTrack >= static_cast<int>(tracks.size())) currentTrack = 0;
}

void CrossfadeOnButton::describe(TypeBuilder<CrossfadeOnButton>& t) {
    t.field("tracks", &CrossfadeOnButton::tracks)
        .field("buttonName", &CrossfadeOnButton::buttonName)
        .field("fadeTime", &CrossfadeOnButton::fadeTime)
        .field("currentTrack", &CrossfadeOnButton::currentTrack);
}

}  // namespace ragbox
