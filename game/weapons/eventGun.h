#pragma once
// The firearm that an angry human holds. For now it carries only the members its owning
// Character steers; the firing behaviour is added on top of them under the same names.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

class eventGun : public Behaviour {
public:
    /// While false the gun does nothing at all; cleared when its holder dies.
    bool UseAble = true;
    /// true: fire at will at fireRate; false: hold fire. Written by the owning Character.
    bool forceFire = false;
    /// Reach of the gun in scene units; the owner compares it with the distance to its target.
    float range = 100;
    /// Shots per second; 0 ends the firing after the next shot.
    float fireRate = 15;

    static void describe(TypeBuilder<eventGun>& t);
};

}  // namespace ragbox
