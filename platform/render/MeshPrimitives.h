#pragma once
// Generates the primitive shapes (each engine shares one of each through RenderAssets::primitive).
#include <memory>

#include "platform/render/Mesh.h"

namespace ragbox {

class MeshPrimitives {
public:
    static std::shared_ptr<Mesh> build(PrimitiveType type);

    static std::shared_ptr<Mesh> cube();
    /// `segments` around the Y axis, `rings` from pole to pole.
    static std::shared_ptr<Mesh> sphere(int segments = 16, int rings = 12);
    static std::shared_ptr<Mesh> capsule(int segments = 16, int capRings = 5);
    static std::shared_ptr<Mesh> cylinder(int segments = 24);
    static std::shared_ptr<Mesh> plane(int cells = 10);
    static std::shared_ptr<Mesh> quad();
};

}  // namespace ragbox
