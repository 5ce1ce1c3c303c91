#pragma once
// The spawner's placement rule, shared by the inspector's Spawn and the spawn menu: a ray from
// the camera along its view, up to 10 units, and the copy placed at the surface it strikes,
// its forward axis along the surface's normal. A spawn made this way is recorded in the undo
// history when the scene has one.
#include <string>

namespace ragbox {

class Camera;
class Engine;
class GameObject;
class UndoHistory;

class SpawnPlacement {
public:
    /// How far the placement looks for a surface in front of the camera, scene units.
    static constexpr float kReach = 10;

    /// Places a copy of `original` where `camera` looks; null when no surface is within reach.
    static GameObject* place(Engine& engine, const GameObject& original, const Camera& camera);
    /// Records a spawn of `spawned` in the scene's history (if it has one), named `what`.
    static void recordSpawn(Engine& engine, GameObject& spawned, const std::string& what);
    /// Takes `object` out of the yard as an undoable delete; without a history it is destroyed.
    static void deleteUndoably(Engine& engine, GameObject& object, const std::string& what);
};

}  // namespace ragbox
