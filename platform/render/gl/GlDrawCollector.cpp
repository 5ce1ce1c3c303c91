/*
 * Turns the frame's renderers into draw lists, one set per view. prepare() must run first each
 * frame: it stores world matrices and bounds that collect() and collectShadowCasters() then only
 * read, so several views can share them. The entries and the particle and line lists hold plain
 * pointers, so the renderers must outlive their use in the frame. Meshes and decals become
 * GlMeshDraw records, sorted to suit their pass.
 */
#include "platform/render/gl/GlDrawCollector.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Decal.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextureRecipes.h"

namespace ragbox {
namespace {

// The unit square of a decal, facing +Z (the primitive quad faces -Z).
std::shared_ptr<Mesh> makeDecalQuad() {
    std::shared_ptr<Mesh> quad = MeshPrimitives::build(PrimitiveType::Quad);
    // Normals and winding are turned together: swapping two corners of each triangle, (0, 1, 2) to
    // (0, 2, 1), reverses the side it faces. Changing just one would leave lighting and face
    // culling in disagreement.
    for (Vector3& n : quad->normals) n = axis::forward;
    for (size_t i = 0; i + 2 < quad->indices.size(); i += 3)
        std::swap(quad->indices[i + 1], quad->indices[i + 2]);
    quad->setName("decal quad");
    quad->markChanged();
    return quad;
}

// Below this ratio of size to distance a shape covers a few dozen pixels across: its coarse
// stand-in looks the same there.
constexpr float kCoarseBelow = 0.035f;

// Batches, solid surfaces before cut-out ones and matte before glossy; near to far within a
// batch, so the depth test spares the shading of what is hidden.
bool batchOrder(const GlMeshDraw& a, const GlMeshDraw& b) {
    // Each test decides only when all before it are equal, so distance matters just among draws
    // that agree in everything else. Returning b's flag puts the draw without the property first.
    if (a.mode != b.mode) return a.mode < b.mode;
    if (a.cutsOut() != b.cutsOut()) return b.cutsOut();
    if (a.glossy() != b.glossy()) return b.glossy();
    // Compares addresses: the order itself means nothing, but it brings equal meshes together, and
    // equal textures within them.
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    if (a.texture != b.texture) return a.texture < b.texture;
    if (a.doubleSided != b.doubleSided) return b.doubleSided;
    return a.distance < b.distance;
}

}  // namespace

GlDrawCollector::GlDrawCollector()
    : decalQuad_(makeDecalQuad()),
      defaultMaterial_(std::make_shared<Material>("Default")),
      defaultDecalMaterial_(std::make_shared<Material>("Default decal")) {
    defaultMaterial_->setColor({0.8f, 0.8f, 0.8f, 1.0f});
    // Made once here and shared by all decals without a material; the fixed seed gives the same
    // splash on each run.
    defaultDecalMaterial_->setMainTexture(TextureRecipes::splat(64, {110, 8, 8, 235}, 3));
    defaultDecalMaterial_->renderMode = RenderMode::Transparent;
}

void GlDrawCollector::prepare(const std::vector<Renderer*>& renderers) {
    entries_.clear();
    entries_.reserve(renderers.size());
    for (Renderer* r : renderers) {
        Matrix4 world = r->transform().localToWorldMatrix();
        Bounds local = r->localBounds();
        // Bounds already in world space must not go through the matrix, which would move them a
        // second time.
        entries_.push_back({r, world, r->boundsInWorldSpace() ? local : local.transformed(world)});
    }
}

bool GlDrawCollector::sees(const GlView& view, const Entry& e) const {
    if (!view.layers.contains(e.renderer->gameObject().layer())) return false;
    // Adds the box's half diagonal, so a large object whose centre is too far away still counts
    // while part of it may be in range.
    float reach = view.drawDistance + glm::length(e.bounds.extents);
    if (glm::length(e.bounds.center - view.position) > reach) return false;
    return view.frustum.intersects(e.bounds);
}

const std::shared_ptr<Mesh>& GlDrawCollector::detailFor(const std::shared_ptr<Mesh>& mesh,
                                                        const Bounds& bounds, float distance) {
    if (!mesh->coarse) return mesh;
    // A half diagonal of 0.5 switches at 0.5 / 0.035, about 14.3 units: at distance 10 the full
    // mesh is used, at 20 the coarse one.
    return glm::length(bounds.extents) < distance * kCoarseBelow ? mesh->coarse : mesh;
}

void GlDrawCollector::addMesh(const Entry& e, const GlView& view, GlViewDraws& out) const {
    // The cast relies on collect() calling this for RendererKind::Mesh alone.
    auto* renderer = static_cast<MeshRenderer*>(e.renderer);
    if (!renderer->mesh) return;
    // Held in a local so that the material stays alive while `m` refers to it.
    std::shared_ptr<Material> material = renderer->sharedMaterial();
    const Material& m = material ? *material : *defaultMaterial_;
    if (cutsOutEverything(m)) return;
    float distance = glm::length(e.bounds.center - view.position);
    GlMeshDraw draw{detailFor(renderer->mesh, e.bounds, distance),
                    m.mainTexture(),
                    m.renderMode,
                    m.doubleSided,
                    false,
                    distance,
                    makeMeshInstance(e.world, m, renderer->receiveShadows)};
    bool seeThrough =
        m.renderMode == RenderMode::Transparent || m.renderMode == RenderMode::Additive;
    (seeThrough ? out.transparent : out.opaque).push_back(std::move(draw));
}

void GlDrawCollector::addDecal(const Entry& e, const GlView& view, GlViewDraws& out) const {
    std::shared_ptr<Material> material = e.renderer->sharedMaterial();
    const Material& m = material ? *material : *defaultDecalMaterial_;
    // A decal is blended whatever its material says: Opaque and Cutout are treated as Transparent
    // here.
    RenderMode mode =
        m.renderMode == RenderMode::Additive ? RenderMode::Additive : RenderMode::Transparent;
    GlMeshInstance instance = makeMeshInstance(e.world, m, e.renderer->receiveShadows);
    instance.normal[2].w = 1.0f;  // decals are seen from either side
    out.decals.push_back({decalQuad_, m.mainTexture(), mode, true, true,
                          glm::length(e.bounds.center - view.position), instance});
}

void GlDrawCollector::collect(const GlView& view, GlViewDraws& out) const {
    // Empties every list first, so the caller can reuse one GlViewDraws for view after view.
    out = {};
    for (const Entry& e : entries_) {
        if (!sees(view, e)) continue;
        switch (e.renderer->kind()) {
            case RendererKind::Mesh:
                addMesh(e, view, out);
                break;
            case RendererKind::Decal:
                addDecal(e, view, out);
                break;
            case RendererKind::Particles:
                // Particle systems and lines are not sorted; they stay in the order given to
                // prepare().
                out.particles.push_back(static_cast<ParticleSystem*>(e.renderer));
                break;
            case RendererKind::Line:
                out.lines.push_back(static_cast<LineRenderer*>(e.renderer));
                break;
        }
    }
    std::sort(out.opaque.begin(), out.opaque.end(), batchOrder);
    // Decals keep their order of appearance within a texture, so newer blood lies on top.
    std::stable_sort(out.decals.begin(), out.decals.end(),
                     [](auto& a, auto& b) { return a.texture < b.texture; });
    // Farthest first, since blending needs what lies behind to be drawn already. This gives up
    // grouping by mesh and texture.
    std::sort(out.transparent.begin(), out.transparent.end(),
              [](auto& a, auto& b) { return a.distance > b.distance; });
}

void GlDrawCollector::collectShadowCasters(const GlView& view, float coarseBelow,
                                           std::vector<GlMeshDraw>& out) const {
    out.clear();
    for (const Entry& e : entries_) {
        // sees() tests layers, position and draw distance as well as the frustum, so the sun's
        // view has to fill in all of them.
        if (e.renderer->kind() != RendererKind::Mesh || !e.renderer->castShadows || !sees(view, e))
            continue;
        auto* renderer = static_cast<MeshRenderer*>(e.renderer);
        std::shared_ptr<Material> material = renderer->sharedMaterial();
        // A mesh without a material counts as opaque and casts a shadow, while blended materials
        // cast none.
        RenderMode mode = material ? material->renderMode : RenderMode::Opaque;
        if (!renderer->mesh || (mode != RenderMode::Opaque && mode != RenderMode::Cutout)) continue;
        if (material && cutsOutEverything(*material)) continue;
        GlMeshDraw draw;
        // Compared with size alone and not with distance, unlike detailFor(). A small caster
        // without a coarse mesh keeps its full one.
        bool small = glm::length(e.bounds.extents) < coarseBelow;
        draw.mesh = small && renderer->mesh->coarse ? renderer->mesh->coarse : renderer->mesh;
        // Copies the four matrix columns and sets nothing else but the mesh, so these draws carry
        // no material data for shading.
        for (int c = 0; c < 4; ++c) draw.instance.model[c] = e.world[c];
        out.push_back(std::move(draw));
    }
    // Depth is all that matters here, so grouping by mesh is enough and distance plays no part.
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.mesh < b.mesh; });
}

}  // namespace ragbox
