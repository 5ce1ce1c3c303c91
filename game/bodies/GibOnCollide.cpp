#include "game/bodies/GibOnCollide.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void GibOnCollide::onContactBegan(const Collision&) {
    // Several contacts can arrive before the deferred destroy: only the first one breaks it.
    if (destroyRequested()) return;
    GameObject& pieces = require(gib, "gib");
    spawn(pieces, transform().position(), transform().rotation());
    destroy(gameObject());
}

void GibOnCollide::describe(TypeBuilder<GibOnCollide>& t) {
    t.field("gib", &GibOnCollide::gib);
}

}  // namespace ragbox
