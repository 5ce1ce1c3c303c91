#pragma once
// Pushes the rigid bodies around the object away from it once, at the start step.
// A scene author sets `force`, `radius`, `upwardsModifier` and `forceMode`; the centre is
// the object's own world position.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/physics/ForceMode.h"

namespace ragbox {

class AddExplosionForceOnStart : public Behaviour {
public:
    /// Strength at the centre, falling linearly to zero at `radius`.
    float force = 100;
    /// Radius of the explosion sphere in scene units.
    float radius = 5;
    /// How far below the centre the push direction is taken from (lifts bodies).
    float upwardsModifier = 0;
    /// How the force acts on each body.
    ForceMode forceMode = ForceMode::Force;

    void onStart() override;
    static void describe(TypeBuilder<AddExplosionForceOnStart>& t);

protected:
    /// The blast's fields, in this order, for type `T`.
    template <class T>
    static void describeBlast(TypeBuilder<T>& t) {
        t.field("force", static_cast<float T::*>(&AddExplosionForceOnStart::force))
            .field("radius", static_cast<float T::*>(&AddExplosionForceOnStart::radius))
            .field("upwardsModifier",
                   static_cast<float T::*>(&AddExplosionForceOnStart::upwardsModifier))
            .field("forceMode", static_cast<ForceMode T::*>(&AddExplosionForceOnStart::forceMode));
    }
    /// Whether what stands between the centre and a body shelters it.
    virtual bool blockable() const { return false; }
};

}  // namespace ragbox
