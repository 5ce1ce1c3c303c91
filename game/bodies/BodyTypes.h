#pragma once

namespace ragbox {

/// Registers the behaviours of the ragdoll human (and the platform layers they use) with the
/// type registry. Safe to call more than once.
void registerBodyTypes();

}  // namespace ragbox
