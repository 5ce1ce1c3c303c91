#pragma once
// What a fighting Character needs of the gun it draws: how far it reaches and the two
// switches it steers it by. The guns themselves belong to the weapons, a family above the
// bodies, so a character holds its guns through this base.
#include "platform/core/Behaviour.h"

namespace ragbox {

class FighterGun : public Behaviour {
public:
    /// The longest distance at which the gun hits.
    virtual float reach() const = 0;
    /// true: fire at will; false: hold fire.
    virtual void setForceFire(bool fire) = 0;
    /// Shots per second; 0 makes the shot already due the last.
    virtual void setFireRate(float rate) = 0;
    /// false for good once the holder dies.
    virtual void setUsable(bool usable) = 0;
};

}  // namespace ragbox
