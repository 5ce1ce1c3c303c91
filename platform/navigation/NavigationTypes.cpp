/*
 * Registers the agent component with Component as its base, once the core types are registered.
 */
#include "platform/navigation/NavigationTypes.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/TypeBuilder.h"
#include "platform/navigation/NavMeshAgent.h"

namespace ragbox {

void registerNavigationTypes() {
    registerCoreTypes();
    registerType<NavMeshAgent, Component>("NavMeshAgent");
}

}  // namespace ragbox
