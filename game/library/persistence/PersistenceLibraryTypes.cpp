/*
 * Registers the core and physics layers first, then this library's behaviours, each with Behaviour
 * as its base and its class name as its registered name. A new behaviour in this library needs its
 * own line here. TestDataAsset is absent because it is no Behaviour: fields of that type are read
 * through its own FieldCodec.
 */
#include "game/library/persistence/PersistenceLibraryTypes.h"

#include "game/library/persistence/CubeSave.h"
#include "game/library/persistence/DataAssetReferenceExample.h"
#include "game/library/persistence/DieValue.h"
#include "game/library/persistence/DisplayCurrentDieValue.h"
#include "game/library/persistence/SelfSavingTimer.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/PhysicsTypes.h"

namespace ragbox {

void registerPersistenceLibraryTypes() {
    registerCoreTypes();
    registerPhysicsTypes();
    registerType<CubeSave, Behaviour>("CubeSave");
    registerType<SelfSavingTimer, Behaviour>("SelfSavingTimer");
    registerType<DieValue, Behaviour>("DieValue");
    registerType<DisplayCurrentDieValue, Behaviour>("DisplayCurrentDieValue");
    registerType<DataAssetReferenceExample, Behaviour>("DataAssetReferenceExample");
}

}  // namespace ragbox
