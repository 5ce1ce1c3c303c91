#include "game/weapons/eventGun.h"

namespace ragbox {

void eventGun::describe(TypeBuilder<eventGun>& t) {
    t.field("UseAble", &eventGun::UseAble)
        .field("forceFire", &eventGun::forceFire)
        .field("range", &eventGun::range)
        .field("fireRate", &eventGun::fireRate);
}

}  // namespace ragbox
