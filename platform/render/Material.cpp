#include "platform/render/Material.h"

namespace ragbox {

std::shared_ptr<Material> Material::clone() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name_ = name_ + " (Instance)";
    copy->assetName_.clear();
    return copy;
}

const Material::TextureSlot* Material::findSlot(const std::string& property) const {
    auto it = textures_.find(property);
    // Points into the map, so the result must not outlive the entry.
    return it == textures_.end() ? nullptr : &it->second;
}

Vector2 Material::getTextureOffset(const std::string& property) const {
    if (property == kMainTexture) return mainOffset_;
    const TextureSlot* slot = findSlot(property);
    return slot ? slot->offset : Vector2(0);
}

void Material::setTextureOffset(const std::string& property, const Vector2& offset) {
    if (property == kMainTexture)
        mainOffset_ = offset;
    else
        textures_[property].offset = offset;
}

Vector2 Material::getTextureScale(const std::string& property) const {
    if (property == kMainTexture) return mainScale_;
    const TextureSlot* slot = findSlot(property);
    return slot ? slot->scale : Vector2(1);
}

void Material::setTextureScale(const std::string& property, const Vector2& scale) {
    if (property == kMainTexture)
        mainScale_ = scale;
    else
        textures_[property].scale = scale;
}

std::shared_ptr<Texture2D> Material::getTexture(const std::string& property) const {
    if (property == kMainTexture) return mainTexture_;
    const TextureSlot* slot = findSlot(property);
    return slot ? slot->texture : nullptr;
}

void Material::setTexture(const std::string& property, std::shared_ptr<Texture2D> texture) {
    if (property == kMainTexture)
        mainTexture_ = std::move(texture);
    else
        textures_[property].texture = std::move(texture);
}

float Material::getFloat(const std::string& property) const {
    auto it = floats_.find(property);
    // A stored 0 looks the same as an unset name here; hasProperty tells them apart.
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::setFloat(const std::string& property, float value) {
    floats_[property] = value;
}

Color Material::getColor(const std::string& property) const {
    if (property == kMainColor) return color_;
    auto it = colors_.find(property);
    // The default has alpha 0 too, so it is fully transparent black.
    return it == colors_.end() ? Color{0, 0, 0, 0} : it->second;
}

void Material::setColor(const std::string& property, const Color& color) {
    if (property == kMainColor)
        color_ = color;
    else
        colors_[property] = color;
}

bool Material::hasProperty(const std::string& property) const {
    // The two main properties always exist, even while the main texture is null.
    if (property == kMainColor || property == kMainTexture) return true;
    return floats_.count(property) || colors_.count(property) || textures_.count(property);
}

}  // namespace ragbox
