#include "game/control/FirstPersonController.h"

namespace ragbox {

void FirstPersonController::describe(TypeBuilder<FirstPersonController>& t) {
    t.field("Stamina", &FirstPersonController::Stamina)
        .field("OnConcrete", &FirstPersonController::OnConcrete);
}

}  // namespace ragbox
