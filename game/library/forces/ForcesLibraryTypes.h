#pragma once

namespace ragbox {

/// Registers the force and motion helpers of the behaviour library (and the platform layers
/// they use) with the type registry. Safe to call more than once.
void registerForcesLibraryTypes();

}  // namespace ragbox
