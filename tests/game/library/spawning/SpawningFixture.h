#pragma once
// The library's headless world with every game type registered, templates built in the
// template store (so that a template's own behaviours never run), and counts of the copies a
// spawner leaves.
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "platform/core/TemplateLibrary.h"
#include "tests/game/library/LibraryWorld.h"

namespace ragbox::test {

class SpawningWorld : public LibraryWorld {
public:
    /// A frame length that adds up exactly, so delayed calls fall due on a predictable frame.
    static constexpr float kFrame = 1.0f / 64;

    SpawningWorld() : LibraryWorld(17, kFrame) { registerGameTypes(); }

    /// An empty template named `name` in the template store.
    GameObject& templateObject(const std::string& name) {
        GameObject& root = engine.templates().store().createObject(name);
        engine.templates().add(name, root);
        return root;
    }

    /// The objects named `name` in the scene, in hierarchy order.
    std::vector<GameObject*> copiesOf(const std::string& name) {
        std::vector<GameObject*> out;
        for (GameObject* object : engine.scene().objectsInHierarchyOrder())
            if (object->name() == name) out.push_back(object);
        return out;
    }
    int countOf(const std::string& name) { return static_cast<int>(copiesOf(name).size()); }
};

class SpawningFixture : public ::testing::Test, public SpawningWorld {};

}  // namespace ragbox::test
