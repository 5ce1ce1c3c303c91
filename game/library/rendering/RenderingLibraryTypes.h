#pragma once

namespace ragbox {

/// Registers the rendering, camera and HUD helpers of the behaviour library (and the platform
/// layers they use) with the type registry. Safe to call more than once.
void registerRenderingLibraryTypes();

}  // namespace ragbox
