#pragma once
// Puts its rigid body to sleep at the start step, so a stack or a hanging prop stays put
// until something touches it.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class SleepOnStart : public Behaviour {
public:
    void onStart() override;
    static void describe(TypeBuilder<SleepOnStart>& t);
};

}  // namespace ragbox
