#pragma once
// Pictures of objects that are not in the running scene (a template, for a menu's tile), drawn
// by the engine's own renderer into an image of their own, and the textures made of them that
// UI images show by name. The GL renderer lends its drawing while it exists (a window, or the
// offscreen context of a screenshot); without it nothing can be drawn and canDraw() says so.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineService.h"
#include "platform/math/Types.h"

namespace ragbox {

class GameObject;
class Log;
class Renderer;
class Texture2D;

class ThumbnailStudio : public EngineService {
public:
    /// Draws `renderers` seen through `viewProjection` from `eye` into a square of `size`
    /// pixels: RGBA8 rows, top row first.
    using Drawer = std::function<std::vector<std::uint8_t>(const std::vector<Renderer*>& renderers,
                                                           const Matrix4& viewProjection,
                                                           const Vector3& eye, int size)>;

    static std::unique_ptr<ThumbnailStudio> createDefault(Log& log);

    /// The renderer lends its drawing (an empty drawer takes it back).
    void setDrawer(Drawer drawer) { drawer_ = std::move(drawer); }
    bool canDraw() const { return static_cast<bool>(drawer_); }
    /// `root` and everything below it, framed whole from the front, a little right and above,
    /// in a square of `size` pixels; empty when nothing can be drawn or `root` shows nothing.
    std::vector<std::uint8_t> draw(const GameObject& root, int size) const;

    /// Makes `texture` the one UI images named `name` show.
    void setTexture(const std::string& name, std::shared_ptr<Texture2D> texture);
    /// The texture named `name`, or null.
    std::shared_ptr<Texture2D> texture(const std::string& name) const;

private:
    Drawer drawer_;
    std::map<std::string, std::shared_ptr<Texture2D>> textures_;
};

}  // namespace ragbox
