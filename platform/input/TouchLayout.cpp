/*
 * Builds the default layout by filling in the buttons alone; the stick, look area and axis names
 * keep their member initialisers.
 */
#include "platform/input/TouchLayout.h"

namespace ragbox {

TouchLayout TouchLayout::defaults() {
    using K = KeyCode;
    TouchLayout layout;
    // Where buttons overlap, the earlier row wins the touch. On 1920 by 1080, FIRE is centred near
    // (1690, 270) with a radius of about 92 pixels.
    layout.buttons = {
        {"FIRE", {0.88f, 0.25f}, 0.085f, InputTarget::ofButton("Fire1")},
        {"JUMP", {0.74f, 0.12f}, 0.06f, InputTarget::ofKey(K::Space)},
        {"R", {0.74f, 0.32f}, 0.05f, InputTarget::ofKey(K::R)},
        {"AIM", {0.88f, 0.48f}, 0.055f, InputTarget::ofKey(K::M)},
        {"UP", {0.95f, 0.70f}, 0.045f, InputTarget::ofKey(K::UpArrow)},
        {"DOWN", {0.95f, 0.58f}, 0.045f, InputTarget::ofKey(K::DownArrow)},
        {"SLOW", {0.62f, 0.10f}, 0.05f, InputTarget::ofKey(K::Z)},
    };
    return layout;
}

}  // namespace ragbox
