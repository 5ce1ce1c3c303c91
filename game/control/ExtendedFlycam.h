#pragma once
// Free-flying spectator camera: look axes turn it, movement axes and Q/E fly it, shift speeds it
// up and control slows it, all in real time so that it flies on while the game is slowed or
// paused.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class ExtendedFlycam : public Behaviour {
public:
    /// Look speed, degrees per unit of the look axes per second.
    float cameraSensitivity = 90;
    /// Vertical speed for Q and E, units per second.
    float climbSpeed = 4;
    /// Flying speed, units per second.
    float normalMoveSpeed = 10;
    /// Speed factor while a control key is held.
    float slowMoveFactor = 0.25f;
    /// Speed factor while a shift key is held; wins over control.
    float fastMoveFactor = 3;
    /// Accumulated yaw and pitch, degrees.
    float rotationX = 0;
    float rotationY = 0;

    void onStart() override;
    /// Moves once per frame with the frame's real duration (see the .cpp for why not per
    /// physics tick).
    void onFrame() override;
    static void describe(TypeBuilder<ExtendedFlycam>& t);

private:
    void look(float seconds);
    void fly(float seconds);
    float speed() const;
};

}  // namespace ragbox
