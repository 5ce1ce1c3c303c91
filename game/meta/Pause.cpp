/*
 * Both operations overwrite the shared time scale outright, so pauses do not nest: one Resume
 * undoes several.
 */
#include "game/meta/Pause.h"

#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void Pause::PauseGame() {
    time().setTimeScale(0);
}

void Pause::Resume() {
    time().setTimeScale(1);
}

void Pause::describe(TypeBuilder<Pause>& t) {
    t.op("PauseGame", &Pause::PauseGame).op("Resume", &Pause::Resume);
}

}  // namespace ragbox
