#include "platform/input/Bindings.h"

#include "platform/input/Input.h"

namespace ragbox {
namespace {

using K = KeyCode;

void defaultKeyboard(Bindings& b) {
    b.buttons = {{"Fire1", {K::Mouse0, K::LeftControl}},
                 {"Fire2", {K::Mouse1, K::LeftAlt}},
                 {"Jump", {K::Space}},
                 {"Submit", {K::Return}},
                 {"Cancel", {K::Escape}}};
    b.axes["Horizontal"] = {{K::A, K::LeftArrow}, {K::D, K::RightArrow}};
    // The up and down arrows switch weapons, so only W and S walk forward and back.
    b.axes["Vertical"] = {{K::S}, {K::W}};
    b.axes["Mouse X"] = {{}, {}, 0};
    b.axes["Mouse Y"] = {{}, {}, 1};
}

// Sticks move and look; the buttons press the keys the game reads (jump is "space", reload
// R, aim M, weapons the arrows, slow motion Z, run left shift, the pause menu P, the help
// panel H, the sandbox's boosters B).
void defaultController(Bindings& b) {
    b.controllerAxes = {{"leftx", {"Horizontal", 1}},
                        {"lefty", {"Vertical", -1}},
                        {"rightx", {"Mouse X", 1.5f}},
                        {"righty", {"Mouse Y", -1.5f}}};
    b.controllerButtons = {{"righttrigger", InputTarget::ofButton("Fire1")},
                           {"lefttrigger", InputTarget::ofKey(K::M)},
                           {"a", InputTarget::ofKey(K::Space)},
                           {"x", InputTarget::ofKey(K::R)},
                           {"y", InputTarget::ofKey(K::Z)},
                           {"b", InputTarget::ofKey(K::E)},
                           {"leftstick", InputTarget::ofKey(K::LeftShift)},
                           {"dpup", InputTarget::ofKey(K::UpArrow)},
                           {"dpdown", InputTarget::ofKey(K::DownArrow)},
                           {"start", InputTarget::ofKey(K::P)},
                           {"back", InputTarget::ofKey(K::H)},
                           {"rightshoulder", InputTarget::ofKey(K::B)},
                           {"leftshoulder", InputTarget::ofKey(K::Q)},
                           {"dpleft", InputTarget::ofKey(K::V)},
                           {"dpright", InputTarget::ofKey(K::C)}};
}

}  // namespace

VirtualAxis AxisBinding::makeAxis() const {
    // A pointer component of 0 or more wins over listed keys. Sensitivity has no effect on a key
    // axis.
    if (pointerComponent >= 0) return VirtualAxis::fromPointer(pointerComponent, sensitivity);
    return VirtualAxis::fromKeys(negative, positive);
}

Bindings Bindings::defaults() {
    Bindings b;
    defaultKeyboard(b);
    defaultController(b);
    return b;
}

void Bindings::applyTo(Input& input) const {
    for (const auto& [name, keys] : buttons) input.defineButton(name, keys);
    for (const auto& [name, axis] : axes) input.defineAxis(name, axis.makeAxis());
}

}  // namespace ragbox
