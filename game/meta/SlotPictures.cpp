/*
 * Reads each slot's picture on first request, hands the texture to the studio and remembers only
 * its sprite name. The map and the studio must stay in step: textures live in the studio until
 * forget or forgetAll sets them to null there.
 */
#include "game/meta/SlotPictures.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Texture2D.h"
#include "platform/render/ThumbnailStudio.h"

namespace ragbox {

std::string SlotPictures::spriteOf(const std::string& name, const std::string& path) {
    auto found = read_.find(name);
    if (found != read_.end()) return found->second;
    std::string sprite = read(name, path);
    // Failures are remembered too, as an empty sprite, so a bad file is neither read nor warned
    // about again until the slot is forgotten.
    read_[name] = sprite;
    return sprite;
}

std::string SlotPictures::read(const std::string& name, const std::string& path) {
    if (path.empty()) return "";
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    std::string error;
    std::shared_ptr<Texture2D> texture;
    // The error code is tested before the size, because file_size returns a huge value when it
    // fails.
    if (ec) {
        error = "cannot be read";
    } else if (size > kMaxFileBytes) {
        error = "is larger than a save's picture can be";
    } else {
        std::ifstream in(path, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        texture = Texture2D::decode(bytes, error, kMaxPixels);
    }
    if (!texture) {
        // A decode that fails without giving a reason still gets a readable message.
        log_.warning("the picture of the save '" + name + "' (" + path + ") " +
                     (error.empty() ? "cannot be used" : error) + ": showing none");
        return "";
    }
    const std::string sprite = spriteName(name);
    texture->setName(sprite);
    studio_.setTexture(sprite, std::move(texture));
    return sprite;
}

void SlotPictures::forget(const std::string& name) {
    auto found = read_.find(name);
    if (found == read_.end()) return;
    if (!found->second.empty()) studio_.setTexture(found->second, nullptr);
    read_.erase(found);
}

void SlotPictures::forgetAll() {
    for (const auto& [name, sprite] : read_) {
        if (!sprite.empty()) studio_.setTexture(sprite, nullptr);
    }
    read_.clear();
}

}  // namespace ragbox
