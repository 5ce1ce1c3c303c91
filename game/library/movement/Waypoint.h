#pragma once
// Marks a patrol point; it has no behaviour of its own. PatrolLayer lists them in order for
// whatever patrol logic a scene adds.
#include "platform/core/Behaviour.h"

namespace ragbox {

class Waypoint : public Behaviour {
public:
    ~Waypoint() override;
};

}  // namespace ragbox
