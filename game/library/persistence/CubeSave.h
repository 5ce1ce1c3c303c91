#pragma once
// Keeps a physical object's pose and motion across runs: the destroy step (object destroyed,
// scene left or program ended) stores them under "CubePosition", "CubeRotation",
// "CubeRigidbodyVelocity" and "CubeRigidbodyAngularVelocity" followed by the object's
// identity, and the start step puts them back.
//
// Identities are handed out in start order from a counter shared by every CubeSave of the
// program run, so a reload in the same run gives fresh identities that find nothing saved.
// A CubeSave whose start step never ran has no identity and saves nothing, so it cannot
// overwrite the state of the cube that owns identity 0. The rigid body is the first one on
// the same object; without one the pose is still saved and restored, the motion is not.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Rigidbody;

class CubeSave : public Behaviour {
public:
    /// Next free identity, shared by every instance for the whole program run.
    static int currentCubeID;

    /// This object's identity, taken at the start step.
    int cubeID = 0;

    void onStart() override;
    void onDestroy() override;
    static void describe(TypeBuilder<CubeSave>& t);

    /// The settings key `prefix` followed by `id` in decimal ("CubePosition3").
    static std::string key(const char* prefix, int id);

private:
    void restoreMotion(Rigidbody& body) const;
};

}  // namespace ragbox
