#include "game/bodies/rigidChild.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox {

void rigidChild::SetKinematic(bool newValue) {
    for (Rigidbody* body : gameObject().getComponentsInChildren<Rigidbody>()) {
        body->setIsKinematic(newValue);
    }
}

void rigidChild::describe(TypeBuilder<rigidChild>& t) {
    t.op("SetKinematic", &rigidChild::SetKinematic);
}

}  // namespace ragbox
