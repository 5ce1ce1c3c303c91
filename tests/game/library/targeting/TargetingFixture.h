#pragma once
// The forces library's headless world (every engine module, free bodies, behaviours on empty
// objects, frames of one 0.02 s physics tick) with what the targeting behaviours look at
// added: a main camera and static boxes with a visible cube mesh.
#include <string>

#include "game/library/forces/ForcesFixture.h"
#include "game/library/targeting/TargetingLibraryTypes.h"
#include "platform/math/Rotation.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"

namespace ragbox::test {

class TargetingWorld : public ForcesWorld {
public:
    TargetingWorld() { registerTargetingLibraryTypes(); }

    /// The main camera at `position`, turned by Euler angles `euler` (degrees).
    Camera& mainCamera(const Vector3& position, const Vector3& euler = Vector3(0)) {
        GameObject& object = scene().createObject("Eye");
        object.setTag("MainCamera");
        object.transform().setPosition(position);
        object.transform().setRotation(rotation::fromEuler(euler));
        return *object.addComponent<Camera>();
    }

    /// A static box of `size` centred at `position`, drawn as a cube of that size.
    GameObject& box(const std::string& name, const Vector3& position,
                    const Vector3& size = Vector3(1)) {
        GameObject& object = scene().createObject(name);
        object.transform().setPosition(position);
        object.transform().setLocalScale(size);
        object.addComponent<BoxCollider>();
        object.addComponent<MeshRenderer>()->mesh = MeshPrimitives::cube();
        return object;
    }

    /// Whether the log has an error line containing `fragment`.
    bool loggedError(const std::string& fragment) {
        for (const Log::Line& line : log().lines()) {
            if (line.level == Log::Level::Error && line.text.find(fragment) != std::string::npos)
                return true;
        }
        return false;
    }
};

class TargetingFixture : public ::testing::Test, public TargetingWorld {};

}  // namespace ragbox::test
