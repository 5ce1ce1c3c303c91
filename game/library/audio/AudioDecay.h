#pragma once
// A placeholder that scenes may carry: it has no fields and does nothing.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class AudioDecay : public Behaviour {
public:
    static void describe(TypeBuilder<AudioDecay>&) {}
};

}  // namespace ragbox
