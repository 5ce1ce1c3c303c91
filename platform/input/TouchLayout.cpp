#include "platform/input/TouchLayout.h"

#include <algorithm>

namespace ragbox {

TouchLayout TouchLayout::defaults() {
    using K = KeyCode;
    TouchLayout layout;
    // Around the fire button, under the right thumb: jump and slow motion along the bottom,
    // reload and aim above, the weapon switch on top.
    layout.buttons = {
        {"FIRE", {0, 0}, 40, InputTarget::ofButton("Fire1")},
        {"JUMP", {-100, -8}, 30, InputTarget::ofKey(K::Space)},
        {"R", {-92, 80}, 28, InputTarget::ofKey(K::R)},
        {"AIM", {0, 96}, 30, InputTarget::ofKey(K::M)},
        {"UP", {-52, 164}, 26, InputTarget::ofKey(K::UpArrow)},
        {"DOWN", {-140, 148}, 26, InputTarget::ofKey(K::DownArrow)},
        {"SLOW", {-190, -8}, 28, InputTarget::ofKey(K::Z)},
    };
    return layout;
}

TouchPlacement TouchLayout::place(const TouchScreen& screen) const {
    TouchPlacement out;
    const float density = screen.density > 0 ? screen.density : 1;
    const ScreenInsets& in = screen.safe;
    out.safeArea = {in.left, in.bottom, screen.size.x - in.left - in.right,
                    screen.size.y - in.bottom - in.top};
    const float margin = this->margin * density, gap = hudGap * density;
    const float right = out.safeArea.right() - margin;
    // Twice: which HUD boxes the cluster must clear depends on how wide it ends up.
    float fit = 1;
    for (int pass = 0; pass < 2; ++pass) {
        const ScreenBox box = clusterBox(density * fit);
        const Band band = freeBand(screen, out.safeArea, right - box.width, right, margin, gap);
        fit =
            std::clamp((band.top - band.bottom) / clusterBox(density).height, smallestFit(), 1.0f);
    }
    out.scale = density * fit;
    const ScreenBox box = clusterBox(out.scale);
    const Band band = freeBand(screen, out.safeArea, right - box.width, right, margin, gap);
    const Vector2 shift{right - box.right(), band.bottom - box.y};
    for (const TouchButton& b : buttons)
        out.buttons.push_back({b.offset * out.scale + shift, b.radius * out.scale});
    out.stickRest = placeStick(screen, out.safeArea, out.scale, out.stickZone);
    return out;
}

// The smallest cluster keeps its smallest control `minimumSize` across.
float TouchLayout::smallestFit() const {
    float smallest = stickRadius;
    for (const TouchButton& b : buttons) smallest = std::min(smallest, b.radius);
    return std::min(1.0f, minimumSize / (2 * smallest));
}

ScreenBox TouchLayout::clusterBox(float scale) const {
    if (buttons.empty()) return {};
    Vector2 low = buttons[0].offset, high = buttons[0].offset;
    for (const TouchButton& b : buttons) {
        low = glm::min(low, b.offset - Vector2(b.radius));
        high = glm::max(high, b.offset + Vector2(b.radius));
    }
    return {low.x * scale, low.y * scale, (high.x - low.x) * scale, (high.y - low.y) * scale};
}

// The rows between `left` and `right` that no HUD box takes: boxes in the lower half of the
// screen push the bottom up, those in the upper half bring the top down.
TouchLayout::Band TouchLayout::freeBand(const TouchScreen& screen, const ScreenBox& safe,
                                        float left, float right, float margin, float gap) {
    Band band{safe.y + margin, safe.top() - margin};
    for (const ScreenBox& hud : screen.hud) {
        if (hud.right() <= left || hud.x >= right) continue;
        if (hud.centre().y < screen.size.y / 2)
            band.bottom = std::max(band.bottom, hud.top() + gap);
        else
            band.top = std::min(band.top, hud.y - gap);
    }
    return band;
}

// The stick rests at the bottom left, its run ring clear of the edges and the HUD. A thumb
// takes it anywhere in the left half low enough that its ring stays under the HUD there; the
// stick centres on the thumb, never moved under it, so a thumb landing near an edge does not
// start walking.
PlacedCircle TouchLayout::placeStick(const TouchScreen& screen, const ScreenBox& safe, float scale,
                                     ScreenBox& zone) const {
    const float margin = this->margin * scale, gap = hudGap * scale;
    const float reach = stickRadius * runReach * scale;
    const float left = safe.x + margin;
    const Band rest = freeBand(screen, safe, left, left + 2 * reach, margin, gap);
    const PlacedCircle stick{{left + reach, rest.bottom + reach}, stickRadius * scale};
    const Band half = freeBand(screen, safe, safe.x, safe.centre().x, 0, gap);
    zone = {safe.x, safe.y, safe.width / 2, std::max(0.0f, half.top - stick.radius - safe.y)};
    return stick;
}

}  // namespace ragbox
