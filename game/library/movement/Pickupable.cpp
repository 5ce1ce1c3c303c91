#include "game/library/movement/Pickupable.h"

namespace ragbox {

// Out of line so that the type's virtual table is emitted here, once.
Pickupable::~Pickupable() = default;

}  // namespace ragbox
