#pragma once
// Holds the cursor in the wanted state every frame: locked and hidden, or free and shown.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Mouse : public Behaviour {
public:
    /// Wanted cursor state: locked and hidden when set. Scene-set.
    bool Lock = false;

    void onFrame() override;
    static void describe(TypeBuilder<Mouse>& t);
};

}  // namespace ragbox
