/*
 * Registers the mesh reference as the field described for this renderer.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/TypeBuilder.h"

namespace ragbox {

void MeshRenderer::describe(TypeBuilder<MeshRenderer>& t) {
    t.field("mesh", &MeshRenderer::mesh);
}

}  // namespace ragbox
