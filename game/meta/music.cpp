/*
 * Finds the audio source once at start, replacing any scene-set one, then copies the stored volume
 * to it every frame.
 */
#include "game/meta/music.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/settings/SettingsStore.h"

namespace ragbox {

void music::onStart() {
    AS = gameObject().getComponent<AudioSource>();
}

void music::onFrame() {
    require(AS, "AS").setVolume(settings().getFloat(SettingsKeyName, 0));
}

void music::describe(TypeBuilder<music>& t) {
    t.field("SettingsKeyName", &music::SettingsKeyName).field("AS", &music::AS);
}

}  // namespace ragbox
