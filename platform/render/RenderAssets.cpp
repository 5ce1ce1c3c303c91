/*
 * Turns the names and inline JSON of scene files into materials, textures and meshes, and back
 * into JSON on save. The field codecs at the end pass a name to RenderAssets, which checks it,
 * finds a path under an asset root and loads through a cache keyed by that path. Those caches hold
 * weak pointers, so a loaded asset lives only while something uses it; primitives are held for
 * good. A material file is read under its own load context, so the names inside it are resolved
 * against that file and not the scene.
 */
#include "platform/render/RenderAssets.h"

#include <filesystem>
#include <map>

#include "BuildPaths.h"
#include "platform/core/ContentFile.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/LoadError.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/ObjMeshLoader.h"
#include "platform/render/TextureRecipes.h"

namespace ragbox {
namespace {

namespace fs = std::filesystem;

// An expired entry keeps its key and is overwritten by the next load of the same path.
template <class T>
using Cache = std::map<std::string, std::weak_ptr<T>>;

// Returns null both for a path never loaded and for an asset that has since been released, so
// callers treat the two alike.
template <class T>
std::shared_ptr<T> cached(const Cache<T>& cache, const std::string& path) {
    auto it = cache.find(path);
    return it == cache.end() ? nullptr : it->second.lock();
}

// The environment variable wins over the source tree and is read again on each call.
fs::path defaultAssetRoot() {
    if (const char* env = std::getenv("RAGBOX_ASSETS")) return env;
    return fs::path(RAGBOX_SOURCE_DIR) / "assets";
}

// Finds the asset root from where the naming file lies: "game/scenes/arena.json" gives "game". A
// file in another kind of folder gives an empty path, which pathFor takes as a cue to use the
// default root.
fs::path assetRootOf(const std::string& file) {
    fs::path folder = fs::path(file).parent_path();
    std::string leaf = folder.filename().string();
    if (leaf == "scenes" || leaf == "templates" || leaf == "materials") return folder.parent_path();
    return {};
}

// Longest asset name accepted; a longer one cannot name a file on any system we run on.
constexpr size_t kMaxNameLength = 255;

// Accepts only listed characters, which leaves out backslashes and colons, and refuses ".."
// anywhere, even inside "a..b". Slashes are allowed after the first character, so subfolders work.
bool safeName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '/' ||
        name.find("..") != std::string::npos) {
        return false;
    }
    for (char c : name) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold for bytes outside ASCII.
        bool ok = std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' ||
                  c == '/' || c == ' ';
        if (!ok) return false;
    }
    return true;
}

// A name as an error quotes it: a 5 000-character name would bury the message.
std::string shortened(const std::string& name) {
    return name.size() <= 64 ? name : name.substr(0, 64) + "...";
}

// Calls read only if the member is present, so an absent one leaves the target at its default. The
// scope is a named variable so that it lasts until read has returned.
template <class F>
void readMember(const Json& j, const char* name, LoadContext& ctx, F&& read) {
    auto it = j.find(name);
    if (it == j.end()) return;
    auto scope = ctx.enter(name);
    read(*it);
}

// Makes a misspelt member an error instead of a silently ignored setting. The list has to grow
// together with readMaterial, or a new member is refused before it can be read.
void checkMaterialMembers(const Json& j, LoadContext& ctx) {
    static const char* known[] = {
        "name",        "color",    "mainTexture", "mainTextureOffset", "mainTextureScale", "mode",
        "doubleSided", "emission", "floats",      "textureOffsets"};
    for (auto& [key, value] : j.items()) {
        bool ok = false;
        for (const char* k : known) ok = ok || key == k;
        if (!ok) {
            auto scope = ctx.enter(key);
            ctx.fail("unknown member '" + key + "' of a material");
        }
    }
}

void readNamedFloats(const Json& j, Material& m, LoadContext& ctx) {
    if (!j.is_object()) ctx.fail("expected an object of named numbers");
    for (auto& [key, value] : j.items()) {
        auto scope = ctx.enter(key);
        m.setFloat(key, codec::readFloat(value, ctx));
    }
}

void readNamedOffsets(const Json& j, Material& m, LoadContext& ctx) {
    if (!j.is_object()) ctx.fail("expected an object of named [x, y] offsets");
    for (auto& [key, value] : j.items()) {
        auto scope = ctx.enter(key);
        Vector2 offset;
        FieldCodec<Vector2>::load(value, offset, ctx);
        m.setTextureOffset(key, offset);
    }
}

// Returns the live asset for a path or runs load and remembers the result. A LoadError is reported
// again through the caller's context, with the kind and name that were asked for. A failed load
// stores nothing, so the next request tries again.
template <class T, class Load>
std::shared_ptr<T> loadShared(Cache<T>& cache, const LoadContext& ctx, const std::string& name,
                              const char* kind, const std::string& path, Load&& load) {
    if (auto live = cached(cache, path)) return live;
    try {
        std::shared_ptr<T> made = load(path);
        // The cache takes only a weak reference; the returned pointer is what keeps the asset
        // alive.
        cache[path] = made;
        return made;
    } catch (const LoadError& e) {
        ctx.fail(std::string(kind) + " '" + name + "': " + e.what());
    }
}

}  // namespace

std::unique_ptr<RenderAssets> RenderAssets::createDefault(Log&) {
    return std::make_unique<RenderAssets>();
}

// Maps an asset name to the path that also serves as its cache key. In the textures folder,
// "brick", "brick.png" and "textures/brick.png" all become "brick.png", so the three spellings
// share one asset.
std::string RenderAssets::pathFor(const LoadContext& ctx, std::string_view folder,
                                  const std::string& name, std::string_view extension) {
    if (!safeName(name)) {
        ctx.fail("'" + shortened(name) + "' is not an asset name (at most " +
                 std::to_string(kMaxNameLength) + " letters, digits, _ - . / and no '..')");
    }
    std::string file = name;
    if (!file.ends_with(extension)) file += extension;
    std::string prefix = std::string(folder) + "/";
    if (file.starts_with(prefix)) file = file.substr(prefix.size());
    fs::path root = assetRootOf(ctx.file());
    std::error_code missing;
    // A file under the naming file's own root wins over the default one. The error_code form of
    // exists does not throw, so a failed lookup counts as absent. The default path is not tested
    // here; a missing file shows up when it is loaded.
    if (root.empty() || !fs::exists(root / folder / file, missing)) root = defaultAssetRoot();
    std::string path = (root / folder / file).string();
    try {
        // safeName saw only the text of the name, whereas this check gets the joined path and its
        // folder.
        ContentFile::checkInside((root / folder).string(), path);
    } catch (const LoadError& e) {
        ctx.fail(e.what());
    }
    return path;
}

std::shared_ptr<Material> RenderAssets::material(const LoadContext& ctx, const std::string& name) {
    std::string path = pathFor(ctx, "materials", name, ".json");
    return loadShared(materials_, ctx, name, "material", path, [&](const std::string& file) {
        Json document = SceneLoader::parseFile(file);  // confined by pathFor
        LoadContext fileCtx(file);
        // A texture named inside the material is fetched through ctx.service, so the new context
        // needs the same services.
        if (ctx.services()) fileCtx.setServices(*ctx.services());
        auto made = readMaterial(document, fileCtx);
        // A name given in the file is kept, with the file's stem as the fallback. The asset name
        // is set in both cases, because saving writes it as the reference to this file.
        if (made->name().empty()) made->setName(fs::path(file).stem().string());
        made->setAssetName(fs::path(file).stem().string());
        return made;
    });
}

std::shared_ptr<Texture2D> RenderAssets::texture(const LoadContext& ctx, const std::string& name) {
    std::string path = pathFor(ctx, "textures", name, ".png");
    return loadShared(textures_, ctx, name, "texture", path, [&](const std::string& file) {
        std::string error;
        auto made = Texture2D::load(file, error);
        // Texture2D::load reports through a string, so the message is wrapped in the exception
        // that loadShared catches.
        if (!made) throw LoadError(error);
        made->setName(fs::path(file).stem().string());
        return made;
    });
}

// For callers without a load context: it searches the default root only and reports through the
// error string instead of failing. It shares the cache with texture(), so equal paths give the
// same object.
std::shared_ptr<Texture2D> RenderAssets::findTexture(const std::string& name, std::string& error) {
    if (!safeName(name)) {
        error = "'" + shortened(name) + "' is not an asset name";
        return nullptr;
    }
    std::string file = name.ends_with(".png") ? name : name + ".png";
    std::string path = (defaultAssetRoot() / "textures" / file).string();
    if (auto live = cached(textures_, path)) return live;
    auto made = Texture2D::load(path, error);
    if (!made) return nullptr;
    made->setName(fs::path(path).stem().string());
    textures_[path] = made;
    return made;
}

std::shared_ptr<Mesh> RenderAssets::mesh(const LoadContext& ctx, const std::string& name) {
    std::string path = pathFor(ctx, "meshes", name, ".obj");
    return loadShared(meshes_, ctx, name, "mesh", path, [&](const std::string& file) {
        auto made = ObjMeshLoader::load(file);
        // Replaces the stem set by the loader with the name as requested, since the mesh codec
        // saves this name and has to find the file by it again.
        made->setName(name);
        return made;
    });
}

// Builds a shape on first request and keeps it. Callers share the one mesh, so a change made
// through one pointer shows for all of them.
std::shared_ptr<Mesh> RenderAssets::primitive(PrimitiveType type) {
    std::shared_ptr<Mesh>& slot = primitives_[type];
    if (!slot) slot = MeshPrimitives::build(type);
    return slot;
}

// Builds a new material on each call, without caching, and leaves absent members at the Material
// defaults. Unknown members are refused before anything is read.
std::shared_ptr<Material> RenderAssets::readMaterial(const Json& j, LoadContext& ctx) {
    if (!j.is_object()) ctx.fail("a material is an asset name or an object");
    checkMaterialMembers(j, ctx);
    auto m = std::make_shared<Material>();
    readMember(j, "name", ctx, [&](const Json& v) {
        std::string n;
        FieldCodec<std::string>::load(v, n, ctx);
        m->setName(n);
    });
    readMember(j, "color", ctx, [&](const Json& v) {
        Color c;
        FieldCodec<Color>::load(v, c, ctx);
        m->setColor(c);
    });
    // Set only when the member is present, which lets save use hasProperty to decide whether to
    // write it.
    readMember(j, "emission", ctx, [&](const Json& v) {
        Color c;
        FieldCodec<Color>::load(v, c, ctx);
        m->setColor(Material::kEmissionColor, c);
    });
    readMember(j, "mainTexture", ctx, [&](const Json& v) {
        std::shared_ptr<Texture2D> t;
        FieldCodec<std::shared_ptr<Texture2D>>::load(v, t, ctx);
        m->setMainTexture(t);
    });
    readMember(j, "mainTextureOffset", ctx, [&](const Json& v) {
        Vector2 o;
        FieldCodec<Vector2>::load(v, o, ctx);
        m->setMainTextureOffset(o);
    });
    readMember(j, "mainTextureScale", ctx, [&](const Json& v) {
        Vector2 s;
        FieldCodec<Vector2>::load(v, s, ctx);
        m->setMainTextureScale(s);
    });
    readMember(j, "mode", ctx,
               [&](const Json& v) { FieldCodec<RenderMode>::load(v, m->renderMode, ctx); });
    readMember(j, "doubleSided", ctx,
               [&](const Json& v) { FieldCodec<bool>::load(v, m->doubleSided, ctx); });
    readMember(j, "floats", ctx, [&](const Json& v) { readNamedFloats(v, *m, ctx); });
    readMember(j, "textureOffsets", ctx, [&](const Json& v) { readNamedOffsets(v, *m, ctx); });
    return m;
}

// A name yields the shared material of that file, while an inline object yields one of its own.
// Other kinds of value also reach readMaterial, which rejects them.
void FieldCodec<std::shared_ptr<Material>>::load(const Json& j, std::shared_ptr<Material>& out,
                                                 LoadContext& ctx) {
    if (j.is_null())
        out = nullptr;
    else if (j.is_string())
        out = ctx.service<RenderAssets>().material(ctx, j.get<std::string>());
    else
        out = RenderAssets::readMaterial(j, ctx);
}

Json FieldCodec<std::shared_ptr<Material>>::save(const std::shared_ptr<Material>& m) {
    if (!m) return nullptr;
    // A material that came from a file is saved as a reference only; its current settings are not
    // written out.
    if (!m->assetName().empty()) return m->assetName();
    Json out = {{"name", m->name()},
                {"color", FieldCodec<Color>::save(m->color())},
                {"mode", FieldCodec<RenderMode>::save(m->renderMode)},
                {"mainTexture", FieldCodec<std::shared_ptr<Texture2D>>::save(m->mainTexture())},
                {"mainTextureOffset", FieldCodec<Vector2>::save(m->mainTextureOffset())},
                {"mainTextureScale", FieldCodec<Vector2>::save(m->mainTextureScale())},
                {"doubleSided", m->doubleSided}};
    if (m->hasProperty(Material::kEmissionColor)) {
        out["emission"] = FieldCodec<Color>::save(m->getColor(Material::kEmissionColor));
    }
    Json floats = Json::object();
    for (auto& [name, value] : m->floatProperties()) floats[name] = codec::writeFloat(value);
    if (!floats.empty()) out["floats"] = floats;
    return out;
}

void FieldCodec<std::shared_ptr<Texture2D>>::load(const Json& j, std::shared_ptr<Texture2D>& out,
                                                  LoadContext& ctx) {
    if (j.is_null())
        out = nullptr;
    else if (j.is_string())
        out = ctx.service<RenderAssets>().texture(ctx, j.get<std::string>());
    else
        out = TextureRecipes::build(j, ctx);
}

Json FieldCodec<std::shared_ptr<Texture2D>>::save(const std::shared_ptr<Texture2D>& texture) {
    if (!texture) return nullptr;
    // The recipe is held as JSON text, so parsing it restores the form that load hands to
    // TextureRecipes. A texture with neither recipe nor name is saved as null.
    if (!texture->recipe().empty()) return Json::parse(texture->recipe());
    return texture->name().empty() ? Json(nullptr) : Json(texture->name());
}

void FieldCodec<std::shared_ptr<Mesh>>::load(const Json& j, std::shared_ptr<Mesh>& out,
                                             LoadContext& ctx) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    if (!j.is_string())
        ctx.fail(std::string("a mesh is a shape name or a mesh file name, not ") + jsonKind(j));
    PrimitiveType shape;
    std::string name = j.get<std::string>();
    RenderAssets& assets = ctx.service<RenderAssets>();
    // Shape names are tried first, so a mesh file with the same bare name as a shape is not
    // reached by it. The shape variable has no initial value and is read only when the lookup
    // succeeded.
    out = Mesh::primitiveByName(name, shape) ? assets.primitive(shape) : assets.mesh(ctx, name);
}

Json FieldCodec<std::shared_ptr<Mesh>>::save(const std::shared_ptr<Mesh>& mesh) {
    return mesh ? Json(mesh->name()) : Json(nullptr);
}

}  // namespace ragbox
