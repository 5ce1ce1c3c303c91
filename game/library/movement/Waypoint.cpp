#include "game/library/movement/Waypoint.h"

namespace ragbox {

// Out of line so that the type's virtual table is emitted here, once.
Waypoint::~Waypoint() = default;

}  // namespace ragbox
