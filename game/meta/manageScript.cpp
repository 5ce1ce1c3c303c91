/*
 * Applies the chosen enabled state to another behaviour each time this one is enabled; disabling
 * undoes nothing.
 */
#include "game/meta/manageScript.h"

#include "platform/core/TypeBuilder.h"

namespace ragbox {

void manageScript::onEnable() {
    require(Behavior, "Behavior").setEnabled(Enable);
}

void manageScript::describe(TypeBuilder<manageScript>& t) {
    t.field("Behavior", &manageScript::Behavior).field("Enable", &manageScript::Enable);
}

}  // namespace ragbox
