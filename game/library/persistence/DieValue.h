#pragma once
// Marks one face collider of a die with the number on that face; DisplayCurrentDieValue
// reads it off the collider its upward ray strikes.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class DieValue : public Behaviour {
public:
    /// The number of this face.
    int value = 1;

    static void describe(TypeBuilder<DieValue>& t);
};

}  // namespace ragbox
