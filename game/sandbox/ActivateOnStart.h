#pragma once
// A one-shot start gate bound to a button: GameStart switches the collider `col` off, switches
// `Object1` and `Object2` on and removes the gate's own object, so the button works once.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Collider;

class ActivateOnStart : public Behaviour {
public:
    /// Switched on by GameStart. Scene-set.
    Ref<GameObject> Object1;
    /// Switched on by GameStart, after Object1. Scene-set.
    Ref<GameObject> Object2;
    /// Switched off by GameStart, first. Scene-set.
    Ref<Collider> col;

    /// Opens the gate and destroys the gate's object (at the end of the frame).
    void GameStart();
    static void describe(TypeBuilder<ActivateOnStart>& t);
};

}  // namespace ragbox
