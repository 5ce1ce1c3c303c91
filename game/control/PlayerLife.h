#pragma once
// The player's lives. When the player's own body goes down (it dies, or it turns into a
// ragdoll, which it never comes back from) the controls stop, the view stays fixed to the
// falling head so the camera falls with the body, the "you died" screen shows, and a moment
// later the player stands at the start again in a fresh body with full vitals.
//
// The fresh body is a copy of the body as the scene built it, taken at the start step and kept
// inactive: copying the live body at that moment keeps its links to the controller, the camera
// and the overlays, which a copy of the template would point at the template's own objects.
// The links that name the body from outside (the controller's Char, the vitals bars' Host, a
// group's target) are moved to the new body at the respawn; the old body is removed.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Types.h"

namespace ragbox {

class Character;
class FirstPersonController;

class PlayerLife : public Behaviour {
public:
    /// The player's own body; required.
    Ref<Character> body;
    /// The movement controller, switched off while dead; the one on this object if unset.
    Ref<FirstPersonController> controller;
    /// The view camera that falls with the body; required.
    Ref<Transform> view;
    /// The "you died" screen, shown while dead.
    Ref<GameObject> deathScreen;
    /// Hidden while dead (the weapons); optional.
    Ref<GameObject> weapons;
    /// Seconds of game time from going down to the death screen.
    float fallTime = 1.2f;
    /// Seconds of game time the death screen shows before the respawn.
    float screenTime = 2.5f;
    /// The player is alive and in control.
    bool alive = true;
    /// Lives lost so far.
    int deaths = 0;

    /// Ends this life at once (the body need not be down); ignored while dead.
    void Die();
    /// Stands the player at the start in a fresh body; ignored while alive.
    void Respawn();

    void onStart() override;
    void onFrame() override;
    static void describe(TypeBuilder<PlayerLife>& t);

private:
    Routine deathSequence();
    void keepSpareBody();
    void followHead();
    void freeze(bool dead);
    GameObject* freshBody();
    void relink(Character& from, Character& to);
    void removeBody(Character& old);
    void returnToStart();

    Ref<GameObject> spare_;
    Ref<Transform> head_;
    Vector3 startPosition_{0};
    Quaternion startRotation_{1, 0, 0, 0};
    Vector3 viewPosition_{0};
    Quaternion viewRotation_{1, 0, 0, 0};
    Vector3 eyeOffset_{0};
    Quaternion eyeTurn_{1, 0, 0, 0};
};

}  // namespace ragbox
