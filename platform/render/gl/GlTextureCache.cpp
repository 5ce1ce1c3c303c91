/*
 * Keeps one GL texture per live Texture2D, keyed by address. get() creates or refreshes the copy
 * when its source or version differs, and sweep() frees copies whose source has expired. Entries
 * hold weak pointers, so the cache keeps no texture alive. All calls, the destructor included,
 * need the GL context.
 */
#include "platform/render/gl/GlTextureCache.h"

namespace ragbox {

GlTextureCache::~GlTextureCache() {
    for (auto& [key, entry] : textures_) glDeleteTextures(1, &entry.id);
}

GLuint GlTextureCache::get(const std::shared_ptr<Texture2D>& texture) {
    const std::shared_ptr<Texture2D>& source = texture ? texture : Texture2D::white();
    Entry& entry = textures_[source.get()];
    // A new texture may reuse the address of a destroyed one; comparing the owner catches that, as
    // well as a fresh entry.
    if (entry.source.lock() != source) {
        if (entry.id) glDeleteTextures(1, &entry.id);
        glGenTextures(1, &entry.id);
        // Version 0 means nothing uploaded yet, so a source whose own version is 0 would not be
        // uploaded.
        entry.version = 0;
        entry.source = source;
    }
    if (entry.version != source->version()) upload(*source, entry);
    return entry.id;
}

void GlTextureCache::upload(const Texture2D& texture, Entry& entry) {
    glBindTexture(GL_TEXTURE_2D, entry.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Row 0 of a Texture2D is its bottom row, which is also where GL starts.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.getPixels32().data());
    // Filter and wrap modes are read only during an upload, so a change to them shows after the
    // next version change.
    bool point = texture.filterMode == FilterMode::Point;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    point ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    GLint wrap = texture.wrapMode == WrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (!point) glGenerateMipmap(GL_TEXTURE_2D);
    entry.version = texture.version();
}

void GlTextureCache::sweep() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace ragbox
