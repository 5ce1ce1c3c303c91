#pragma once
// An audio source whose volume follows a volume stored by a MusicMaster, every frame (0 while
// nothing is stored), so a slider change reaches it on the next frame in any scene.
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class music : public Behaviour {
public:
    /// Settings key to follow.
    std::string SettingsKeyName;
    /// The audio source on this object (found at start).
    Ref<AudioSource> AS;

    void onStart() override;
    void onFrame() override;
    static void describe(TypeBuilder<music>& t);
};

}  // namespace ragbox
