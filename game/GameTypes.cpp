#include "game/GameTypes.h"

#include "platform/core/CoreTypes.h"

namespace ragbox {

void registerGameTypes() {
    registerCoreTypes();
    // Each subsystem of game/ adds its register function here as it arrives.
}

}  // namespace ragbox
