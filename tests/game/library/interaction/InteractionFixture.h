#pragma once
// The library's headless world with the interaction library registered, and builders for the
// trigger volumes and bodies that enter them; the walls the rays strike come from the base.
#include <string>

#include "game/library/interaction/InteractionLibraryTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/game/library/LibraryWorld.h"

namespace ragbox::test {

class InteractionWorld : public LibraryWorld {
public:
    InteractionWorld() : LibraryWorld(7) { registerInteractionLibraryTypes(); }

    /// A press and release: down in one frame, up in the next.
    void tap(const std::string& name = "Fire1") {
        press(name);
        release(name);
    }
    /// A trigger volume (water, for PlayerOxygen) of `size` centred at `position`.
    GameObject& volume(const std::string& name, const Vector3& position, const Vector3& size) {
        GameObject& made = wall(name, position, size);
        made.getComponent<BoxCollider>()->setIsTrigger(true);
        return made;
    }
    /// A weightless ball of radius 0.25 that stays where it is put.
    GameObject& ball(const std::string& name, const Vector3& position) {
        GameObject& made = object(name, position);
        made.addComponent<SphereCollider>()->setRadius(0.25f);
        made.addComponent<Rigidbody>()->setUseGravity(false);
        return made;
    }
};

class InteractionFixture : public ::testing::Test, public InteractionWorld {};

}  // namespace ragbox::test
