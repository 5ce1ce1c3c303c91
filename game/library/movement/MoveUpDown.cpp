/*
 * The axis value scales the step directly: 0.5 held for two seconds rises one unit along own up.
 */
#include "game/library/movement/MoveUpDown.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"

namespace ragbox {

void MoveUpDown::onFrame() {
    Transform& own = transform();
    own.setPosition(own.position() + own.up() * input().getAxis("Vertical") * time().deltaTime());
}

}  // namespace ragbox
