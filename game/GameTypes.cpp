#include "game/GameTypes.h"

#include "game/bodies/BodyTypes.h"
#include "game/library/audio/AudioLibraryTypes.h"
#include "game/library/forces/ForcesLibraryTypes.h"
#include "game/library/persistence/PersistenceLibraryTypes.h"
#include "game/library/spawning/SpawningLibraryTypes.h"
#include "game/meta/MetaTypes.h"
#include "platform/core/CoreTypes.h"

namespace ragbox {

void registerGameTypes() {
    registerCoreTypes();
    // Each subsystem of game/ adds its register function here as it arrives.
    registerBodyTypes();
    registerAudioLibraryTypes();
    registerForcesLibraryTypes();
    registerPersistenceLibraryTypes();
    registerSpawningLibraryTypes();
    registerMetaTypes();
}

}  // namespace ragbox
