/*
 * Schedules one scene reload at start through a delayed call by name, which then asks the engine
 * for it.
 */
#include "game/library/interaction/Reload.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void Reload::onStart() {
    invoke("ReloadNow", 5);
}

void Reload::ReloadNow() {
    engine().requestReload();
}

void Reload::describe(TypeBuilder<Reload>& t) {
    t.op("ReloadNow", &Reload::ReloadNow);
}

}  // namespace ragbox
