#pragma once
// Makes a ragdolled, living limb twitch with its human's pain: a small turn about the limb's
// own z axis in every frame tick, capped well below a quarter of a degree.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Character;

class painShake : public Behaviour {
public:
    /// Whose pain drives the twitch; required.
    Ref<Character> character;
    /// Twitch towards negative angles instead of positive ones.
    bool plus = false;

    void onFrame() override;
    static void describe(TypeBuilder<painShake>& t);

private:
    /// The twitch of this frame tick in units of 1/200 degree.
    float drawTwitch(float pain);
};

}  // namespace ragbox
