#pragma once

namespace ragbox {

/// Registers the render layer's components (cameras, renderers, lights, ...). Calls
/// registerCoreTypes() first; safe to call more than once.
void registerRenderTypes();

}  // namespace ragbox
