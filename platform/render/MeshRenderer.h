#pragma once
// Draws a mesh (a generated shape or a loaded file) with its material, lit by the sun and
// the sky, casting and receiving shadows.
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace ragbox {

class MeshRenderer : public Renderer {
public:
    static void describe(TypeBuilder<MeshRenderer>& t);
    MeshRenderer() : Renderer(RendererKind::Mesh) {}

    /// What is drawn; null draws nothing.
    std::shared_ptr<Mesh> mesh;

    Bounds localBounds() const override { return mesh ? mesh->bounds() : Bounds{}; }
};

}  // namespace ragbox
