/*
 * Hands this button's level index to the shared quality settings, stores the level that results
 * and keeps the marker in step by comparing indices on every frame.
 */
#include "game/meta/QualityChanger.h"

#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/QualitySettings.h"
#include "platform/settings/SettingsStore.h"

namespace ragbox {

void QualityChanger::ChangeQuality() {
    QualitySettings& quality = services().get<QualitySettings>();
    const bool valid = quality.setLevel(QualityLevel);
    // Stores the level read back from the settings, not QualityLevel, so a rejected index is not
    // what the next run starts from.
    settings().setInt(QualitySettings::kSettingsKey, quality.level());
    if (valid) return;
    log().error("QualityChanger on '" + gameObject().path() + "': QualityLevel " +
                std::to_string(QualityLevel) + " is not a level (0 to " +
                std::to_string(QualitySettings::levels().size() - 1) + "); using level " +
                std::to_string(quality.level()));
}

void QualityChanger::onEnable() {
    onFrame();
}

// Every frame, since another button (or a stored choice) may change the level at any time.
void QualityChanger::onFrame() {
    GameObject* shown = marker.get();
    if (!shown) return;
    // An index outside the list equals no level in use, so the marker of such a button stays
    // hidden.
    const bool chosen = services().get<QualitySettings>().level() == QualityLevel;
    if (shown->activeSelf() != chosen) shown->setActive(chosen);
}

void QualityChanger::describe(TypeBuilder<QualityChanger>& t) {
    t.field("QualityLevel", &QualityChanger::QualityLevel)
        .field("marker", &QualityChanger::marker)
        .op("ChangeQuality", &QualityChanger::ChangeQuality);
}

}  // namespace ragbox
