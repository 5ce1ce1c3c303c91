#pragma once
// The world bounds of the registered renderers, kept in one packed array beside the render
// module's list (same slots) so that the visibility step walks contiguous memory and works
// out again only the boxes of renderers that moved. A kept box is reused while its
// transform's world version and the renderer's local box are unchanged: the box is a pure
// function of those two, so the reused box is the one Renderer::bounds() would give, to the
// bit. Renderers whose bounds are already in world space (particles, lines) are never kept.
#include <cstdint>
#include <vector>

#include "platform/math/Bounds.h"

namespace ragbox {

class Renderer;
class Transform;

class WorldBoundsCache {
public:
    /// A renderer joined the list at `slot` (the end).
    void added(size_t slot, Renderer& renderer);
    /// The renderer at `slot` left; the last slot's renderer moved into it.
    void removed(size_t slot);
    /// Equal to renderer.bounds() for the renderer registered at `slot`.
    const Bounds& bounds(size_t slot, const Renderer& renderer);

private:
    struct Entry {
        Transform* transform = nullptr;
        bool kept = false;
        uint32_t worldVersion = 0;
        Bounds local;
        Bounds world;
    };
    std::vector<Entry> entries_;
};

}  // namespace ragbox
