#pragma once
// Marks an object that PickupObject may carry; it has no behaviour of its own.
#include "platform/core/Behaviour.h"

namespace ragbox {

class Pickupable : public Behaviour {
public:
    ~Pickupable() override;
};

}  // namespace ragbox
