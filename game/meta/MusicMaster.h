#pragma once
// A volume slider kept in the settings store: when enabled it shows the stored volume, or
// stores its default the first time; every change of the slider is stored at once.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/ui/Slider.h"

namespace ragbox {

class MusicMaster : public Behaviour {
public:
    /// Volume used when none is stored.
    float defaultVolume = 0;
    /// Current volume (mirror of the slider).
    float Volume = 0;
    /// The volume control.
    Ref<Slider> slider;
    /// Settings key of this volume.
    std::string SettingsKeyName;

    void onEnable() override;
    /// Copies the slider's value to Volume and stores it (bound to the slider's changes).
    void VolumeUpdate();
    static void describe(TypeBuilder<MusicMaster>& t);

private:
    void storeSliderValue();
};

}  // namespace ragbox
