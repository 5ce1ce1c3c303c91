/*
 * Ties a slider to one settings key. Enabling loads the stored volume into the slider, or sets and
 * stores the default when the key is absent; later slider changes come in through VolumeUpdate.
 */
#include "game/meta/MusicMaster.h"

#include "game/library/spawning/ReportMissing.h"
#include "platform/core/TypeBuilder.h"
#include "platform/settings/SettingsStore.h"

namespace ragbox {

void MusicMaster::onEnable() {
    Slider& control = require(slider, "slider");
    if (settings().hasKey(SettingsKeyName)) {
        control.setValue(settings().getFloat(SettingsKeyName, defaultVolume));
        return;
    }
    control.setValue(defaultVolume);
    // Stores the default at once, so the next enable finds the key.
    VolumeUpdate();
}

void MusicMaster::VolumeUpdate() {
    // Reached from the slider's event, outside the tick guard.
    reportMissing(*this, [this] { storeSliderValue(); });
}

void MusicMaster::storeSliderValue() {
    // Read back from the slider, so the stored figure is the one the control holds.
    Volume = require(slider, "slider").value();
    settings().setFloat(SettingsKeyName, Volume);
}

void MusicMaster::describe(TypeBuilder<MusicMaster>& t) {
    t.field("defaultVolume", &MusicMaster::defaultVolume)
        .field("Volume", &MusicMaster::Volume)
        .field("slider", &MusicMaster::slider)
        .field("SettingsKeyName", &MusicMaster::SettingsKeyName)
        .op("VolumeUpdate", &MusicMaster::VolumeUpdate);
}

}  // namespace ragbox
