#pragma once
// Finds the meshes, textures and materials that scene and template files name, and keeps one
// live copy of each: every renderer naming "blood" shares one material while any holds it.
// Names are looked up in the assets folder that holds the file being loaded (the parent of
// its scenes/ or templates/ folder), else in the engine's default assets folder. Each engine
// owns its own (an engine service, reached from a load through its LoadContext), as it owns
// the shared primitive meshes ("Cube", "Sphere", ...).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/EngineService.h"
#include "platform/core/Json.h"
#include "platform/core/LoadContext.h"
#include "platform/render/Mesh.h"

namespace ragbox {

class Log;
class Material;
class Texture2D;

class RenderAssets final : public EngineService {
public:
    static std::unique_ptr<RenderAssets> createDefault(Log&);

    /// The file of asset `name` in `folder` ("materials") with `extension` (".json"), for a
    /// name read while loading `ctx`. Fails the load when the name could leave the folder.
    static std::string pathFor(const LoadContext& ctx, std::string_view folder,
                               const std::string& name, std::string_view extension);

    /// The shared material of assets/materials/NAME.json; throws LoadError on bad content.
    std::shared_ptr<Material> material(const LoadContext& ctx, const std::string& name);
    /// The shared texture of assets/textures/NAME.png.
    std::shared_ptr<Texture2D> texture(const LoadContext& ctx, const std::string& name);
    /// The shared mesh of assets/meshes/NAME (an .obj file).
    std::shared_ptr<Mesh> mesh(const LoadContext& ctx, const std::string& name);
    /// The shared mesh of a primitive shape, built on first use.
    std::shared_ptr<Mesh> primitive(PrimitiveType type);

    /// The shared texture of assets/textures/NAME.png in the default assets folder, for
    /// names that come from outside a file load (UI sprites); null with `error` set.
    std::shared_ptr<Texture2D> findTexture(const std::string& name, std::string& error);

    /// Reads a material object (inline in a file, or a material file's whole content).
    static std::shared_ptr<Material> readMaterial(const Json& j, LoadContext& ctx);

private:
    // One live copy per file; entries whose asset died are reloaded on the next request.
    template <class T>
    using Cache = std::map<std::string, std::weak_ptr<T>>;

    Cache<Material> materials_;
    Cache<Texture2D> textures_;
    Cache<Mesh> meshes_;
    std::map<PrimitiveType, std::shared_ptr<Mesh>> primitives_;
};

}  // namespace ragbox
