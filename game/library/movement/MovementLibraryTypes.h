#pragma once

namespace ragbox {

/// Registers the movers, raycast announcers, pick-up and patrol markers of the behaviour
/// library (and the platform layers they use) with the type registry. Safe to call more than
/// once.
void registerMovementLibraryTypes();

}  // namespace ragbox
