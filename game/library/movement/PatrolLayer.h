#pragma once
// An ordered list of patrol points for a scene's own patrol logic; it moves nothing itself.
#include <vector>

#include "game/library/movement/Waypoint.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class PatrolLayer : public Behaviour {
public:
    /// The patrol points, in order.
    std::vector<Ref<Waypoint>> Waypoints;

    static void describe(TypeBuilder<PatrolLayer>& t);
};

}  // namespace ragbox
