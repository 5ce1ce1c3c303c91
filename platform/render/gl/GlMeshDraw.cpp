/*
 * Packs a world matrix and a material into the vectors that travel with each drawn instance,
 * tucking single numbers into unused w components. GlMeshDraw reads some of these back to choose a
 * program and to compare batches.
 */
#include "platform/render/gl/GlMeshDraw.h"

namespace ragbox {

GlMeshInstance makeMeshInstance(const Matrix4& world, const Material& material,
                                bool receiveShadows) {
    GlMeshInstance out;
    for (int c = 0; c < 4; ++c) out.model[c] = world[c];
    // The inverse transpose keeps normals at right angles to stretched surfaces: a scale of 2
    // along x scales a normal's x by 0.5.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(world)));
    float gloss = glm::clamp(material.getFloat(Material::kGlossiness), 0.0f, 1.0f);
    out.normal[0] = Vector4(normalMatrix[0], receiveShadows ? 1.0f : 0.0f);
    out.normal[1] = Vector4(normalMatrix[1], gloss);
    out.normal[2] = Vector4(normalMatrix[2], material.doubleSided ? 1.0f : 0.0f);
    Color c = material.color();
    out.color = Vector4(c.r, c.g, c.b, c.a);
    out.uv = Vector4(material.mainTextureOffset(), material.mainTextureScale());
    Color e = material.getColor(Material::kEmissionColor);
    // "_Cutoff" cuts out in any mode; a cut-out material without one uses the usual 0.5.
    float cutoff = material.hasProperty(Material::kCutoff)     ? material.alphaCutoff()
                   : material.renderMode == RenderMode::Cutout ? 0.5f
                                                               : 0.0f;
    out.emission = Vector4(e.r, e.g, e.b, cutoff);
    return out;
}

bool cutsOutEverything(const Material& material) {
    return material.hasProperty(Material::kCutoff) && material.alphaCutoff() >= 1.0f;
}

}  // namespace ragbox
