#pragma once

namespace ragbox {

/// Registers the profile, economy and menu behaviours (and the platform layers they use) with
/// the type registry. Safe to call more than once.
void registerMetaTypes();

}  // namespace ragbox
