#pragma once
// A breakable prop with health: hard contacts wear it down, and at zero health it falls loose
// (its rigid body turns simulated) and raises onDeath. It never mends.
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class AudioSource;
class Rigidbody;

class ObjectDamage : public Behaviour {
public:
    /// Health points of the prop.
    float health = 100;
    /// Contacts count only above this relative speed.
    float minMagnitude = 5;
    /// Contacts damage the prop.
    bool damageOnCollision = true;
    /// The prop has broken (never cleared).
    bool broken = false;
    /// Raised when the prop breaks.
    Event onDeath;
    /// Released when the prop breaks; the rigid body on the same object (start step).
    Ref<Rigidbody> rigid;

    void onStart() override;
    void onContactBegan(const Collision& collision) override;
    static void describe(TypeBuilder<ObjectDamage>& t);

private:
    void breakLoose();

    /// The audio source on the same object, looked up at the start step; nothing plays it yet.
    Ref<AudioSource> source_;
};

}  // namespace ragbox
