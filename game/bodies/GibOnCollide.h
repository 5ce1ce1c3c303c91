#pragma once
// A fragile object that, on its first contact, is replaced by a gib template.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class GameObject;

class GibOnCollide : public Behaviour {
public:
    /// What the object turns into; required.
    Ref<GameObject> gib;

    void onContactBegan(const Collision& collision) override;
    static void describe(TypeBuilder<GibOnCollide>& t);
};

}  // namespace ragbox
