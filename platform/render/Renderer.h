#pragma once
// Base of everything drawn: mesh renderers, decals, particle systems and lines. A renderer
// has a material (shared, or its own copy once material() is read), world bounds, an
// enabled flag, and a visibility state that the render module keeps from the cameras'
// frustum tests, telling the object's components when it becomes visible or invisible.
#include <memory>

#include "platform/core/TypeBuilderFwd.h"
#include "platform/math/Bounds.h"
#include "platform/render/Material.h"

namespace ragbox {

class RenderModule;

/// What a renderer is, so that the module keeps one list per kind for the GL passes.
enum class RendererKind { Mesh, Decal, Particles, Line };

class Renderer : public Component {
public:
    static void describe(TypeBuilder<Renderer>& t);

    /// The material as assigned, shared with every renderer that uses it (may be null).
    std::shared_ptr<Material> sharedMaterial() const { return material_; }
    /// Assigns a shared material: a later material() copies it again.
    void setSharedMaterial(std::shared_ptr<Material> material);
    /// This renderer's own material: on first read the shared one is copied (a fresh default
    /// material when there is none) and the copy replaces it, so changes made through it
    /// reach only this renderer.
    std::shared_ptr<Material> material();
    /// Assigns `material` as this renderer's own: material() returns it without copying.
    void setMaterial(std::shared_ptr<Material> material);
    /// Whether material() has made or been given this renderer's own material.
    bool hasOwnMaterial() const { return ownsMaterial_; }

    /// The box around what is drawn, in world space.
    Bounds bounds() const;
    /// Whether any enabled camera saw the renderer at the last visibility step.
    bool isVisible() const { return visible_; }
    RendererKind kind() const { return kind_; }

    bool castShadows = true;
    bool receiveShadows = true;

    void onEnable() override;
    void onDisable() override;

    /// The box around what is drawn in the object's own space; the default is a point.
    virtual Bounds localBounds() const { return {}; }
    /// Whether localBounds() is already in world space (lines and particles that simulate
    /// in world space).
    virtual bool boundsInWorldSpace() const { return false; }

protected:
    explicit Renderer(RendererKind kind) : kind_(kind) {}

private:
    friend class RenderModule;
    RendererKind kind_;
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
    bool visible_ = false;
    int moduleSlot_ = -1;  // index in the module's list while registered
};

}  // namespace ragbox
