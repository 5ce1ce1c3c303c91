#pragma once

namespace ragbox {

/// Registers the camera rigs, the cursor switch and the pointer drag of player control (and the
/// platform layers they use) with the type registry. Safe to call more than once.
void registerControlTypes();

}  // namespace ragbox
