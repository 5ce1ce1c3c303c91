#pragma once
// How the player's weapons reach the movement controller: its view kick "Shot" (degrees) and
// the horizontal and vertical look sensitivities of its "m_MouseLook". Both go through the
// controller's registered names, so the weapons depend only on those names and not on the
// controller's C++ layout. A controller that does not (yet) declare one of them is reported
// once in the log and otherwise left alone.
namespace ragbox {

class Component;

class ControllerLink {
public:
    /// Pitches the player's view up by `degrees`.
    static void kickView(Component& controller, float degrees);
    /// Sets both look sensitivities of the controller's look object to `value`.
    static void setLookSensitivity(Component& controller, float value);
};

}  // namespace ragbox
