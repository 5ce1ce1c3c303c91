#pragma once

namespace ragbox {

/// Registers the spawning, destruction and procedural construction helpers of the behaviour
/// library (and the platform layers they use) with the type registry. Safe to call more than
/// once.
void registerSpawningLibraryTypes();

}  // namespace ragbox
