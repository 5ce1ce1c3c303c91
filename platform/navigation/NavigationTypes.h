#pragma once

namespace ragbox {

/// Registers the navigation component types (NavMeshAgent). Safe to call more than once.
void registerNavigationTypes();

}  // namespace ragbox
