#pragma once
// How a surface looks: colour, main texture with offset and scale, named texture offsets,
// named float and colour properties, and a render mode. Materials are shared by every
// renderer that names them; Renderer::material() hands a renderer its own copy.
#include <map>
#include <memory>
#include <string>

#include "platform/core/FieldCodecFwd.h"
#include "platform/render/Texture2D.h"

namespace ragbox {

/// Opaque surfaces write depth; Cutout discards texels whose alpha is under "_Cutoff";
/// Transparent blends by alpha and Additive adds its colour (flashes, sparks), both drawn
/// after the opaque world without writing depth.
enum class RenderMode { Opaque, Cutout, Transparent, Additive };

template <>
struct EnumNames<RenderMode> {
    static constexpr std::array<std::pair<RenderMode, std::string_view>, 4> entries{{
        {RenderMode::Opaque, "opaque"},
        {RenderMode::Cutout, "cutout"},
        {RenderMode::Transparent, "transparent"},
        {RenderMode::Additive, "additive"},
    }};
};

class Material {
public:
    /// Name of the main texture property in the named-texture calls.
    static constexpr const char* kMainTexture = "_MainTex";
    /// Name of the main colour property in the named-colour calls.
    static constexpr const char* kMainColor = "_Color";
    /// Name of the emission colour, added to the lit colour.
    static constexpr const char* kEmissionColor = "_EmissionColor";
    /// The float that the cut-out test compares alpha with.
    static constexpr const char* kCutoff = "_Cutoff";
    /// The float in [0, 1] that sharpens and strengthens the sun's highlight.
    static constexpr const char* kGlossiness = "_Glossiness";

    Material() = default;
    explicit Material(std::string name) : name_(std::move(name)) {}

    /// An independent copy named "NAME (Instance)".
    std::shared_ptr<Material> clone() const;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The material file this is the shared copy of (empty when made in code, given inline
    /// or cloned), which is how a state dump names it.
    const std::string& assetName() const { return assetName_; }
    void setAssetName(std::string name) { assetName_ = std::move(name); }

    Color color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }
    /// Null means plain white.
    const std::shared_ptr<Texture2D>& mainTexture() const { return mainTexture_; }
    void setMainTexture(std::shared_ptr<Texture2D> texture) { mainTexture_ = std::move(texture); }
    Vector2 mainTextureOffset() const { return getTextureOffset(kMainTexture); }
    void setMainTextureOffset(const Vector2& offset) { setTextureOffset(kMainTexture, offset); }
    Vector2 mainTextureScale() const { return getTextureScale(kMainTexture); }
    void setMainTextureScale(const Vector2& scale) { setTextureScale(kMainTexture, scale); }

    /// Offset of the named texture property ((0, 0) when never set).
    Vector2 getTextureOffset(const std::string& property) const;
    void setTextureOffset(const std::string& property, const Vector2& offset);
    /// Scale of the named texture property ((1, 1) when never set).
    Vector2 getTextureScale(const std::string& property) const;
    void setTextureScale(const std::string& property, const Vector2& scale);
    /// The named texture; "_MainTex" is the main texture.
    std::shared_ptr<Texture2D> getTexture(const std::string& property) const;
    void setTexture(const std::string& property, std::shared_ptr<Texture2D> texture);

    /// The named float, or 0 when it was never set.
    float getFloat(const std::string& property) const;
    void setFloat(const std::string& property, float value);
    /// The named colour ("_Color" is color()); black when never set.
    Color getColor(const std::string& property) const;
    void setColor(const std::string& property, const Color& color);
    /// Whether a float, colour or texture of that name is set.
    bool hasProperty(const std::string& property) const;
    /// Every named float that was set, by name.
    const std::map<std::string, float, std::less<>>& floatProperties() const { return floats_; }

    RenderMode renderMode = RenderMode::Opaque;
    /// Draws both faces of each triangle (leaves, cloth, flat cards).
    bool doubleSided = false;

    /// The cut-out threshold in force: "_Cutoff" when set, else 0 (nothing discarded).
    float alphaCutoff() const { return getFloat(kCutoff); }

private:
    struct TextureSlot {
        std::shared_ptr<Texture2D> texture;
        Vector2 offset{0};
        Vector2 scale{1};
    };
    const TextureSlot* findSlot(const std::string& property) const;

    std::string name_;
    std::string assetName_;
    Color color_;
    std::shared_ptr<Texture2D> mainTexture_;
    Vector2 mainOffset_{0};
    Vector2 mainScale_{1};
    std::map<std::string, TextureSlot, std::less<>> textures_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
};

/// A material is named in a file by its asset name (assets/materials/NAME.json, shared by
/// every renderer that names it) or given inline as an object (docs/scene-format.md).
/// Copies share the material.
template <>
struct FieldCodec<std::shared_ptr<Material>> {
    static void load(const Json& j, std::shared_ptr<Material>& out, LoadContext& ctx);
    static Json save(const std::shared_ptr<Material>& material);
    static void copy(const std::shared_ptr<Material>& from, std::shared_ptr<Material>& to,
                     const RefRemap&) {
        to = from;
    }
};

}  // namespace ragbox
