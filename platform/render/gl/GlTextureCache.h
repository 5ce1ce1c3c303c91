#pragma once
// GL copies of textures, uploaded on first use and again after Texture2D::apply(); copies of
// textures that no longer exist are freed by sweep(). The UI draws textures through the
// same cache (textureId), so a texture is uploaded once however it is shown.
#include <memory>
#include <unordered_map>

#include "platform/render/Texture2D.h"
#include "platform/render/gl/GlApi.h"

namespace ragbox {

class GlTextureCache {
public:
    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    /// The GL texture of `texture` (the plain white one for null).
    GLuint get(const std::shared_ptr<Texture2D>& texture);
    void sweep();

private:
    struct Entry {
        GLuint id = 0;
        uint64_t version = 0;
        std::weak_ptr<Texture2D> source;
    };
    static void upload(const Texture2D& texture, Entry& entry);

    std::unordered_map<const Texture2D*, Entry> textures_;
};

}  // namespace ragbox
