#pragma once
// At the start step lets its children go (they stay in the scene at their world poses as
// root objects) and destroys its own scene object: a wrapper that places a group and leaves.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class DestroyAndDetachChildrenAtStart : public Behaviour {
public:
    void onStart() override;
    static void describe(TypeBuilder<DestroyAndDetachChildrenAtStart>& t);
};

}  // namespace ragbox
