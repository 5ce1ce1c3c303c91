#pragma once

namespace ragbox {

/// Registers the targeting, ballistics and sight helpers of the behaviour library (and the
/// platform layers they use) with the type registry. Safe to call more than once.
void registerTargetingLibraryTypes();

}  // namespace ragbox
