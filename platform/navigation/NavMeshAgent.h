#pragma once
// Walks its object over the navigation mesh towards a destination at `speed`, turning it to
// face the way it goes. Disabling the agent, stopping it or setting its speed to 0 leaves the
// object where it is.
#include <limits>

#include "platform/core/Component.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/math/Types.h"

namespace ragbox {

class Navigation;

class NavMeshAgent final : public Component {
public:
    /// Top speed, units per second.
    float speed = 3.5f;
    /// Fastest turn towards the walking direction, degrees per second.
    float angularSpeed = 120;
    /// Largest change of velocity, units per second squared.
    float acceleration = 8;
    /// The agent stops this far from its destination.
    float stoppingDistance = 0;
    float radius = 0.5f;
    float height = 2;
    /// Height of the object's origin above the mesh.
    float baseOffset = 0;
    /// While set the agent stands still but keeps its destination.
    bool isStopped = false;
    /// Whether the agent writes the object's position and rotation.
    bool updatePosition = true;
    bool updateRotation = true;

    Vector3 destination() const { return destination_; }
    /// Asks for a path to `point`; false when the point is not near the mesh (the agent then
    /// keeps still).
    bool setDestination(const Vector3& point);
    /// Forgets the destination; the agent slows to a stop.
    void resetPath();
    /// Moves the agent (and its object) to `position` on the mesh at once.
    bool warp(const Vector3& position);

    bool hasPath() const { return hasDestination_; }
    /// Distance left along the path (0 without a destination, infinite while unreachable).
    float remainingDistance() const { return remaining_; }
    Vector3 velocity() const { return velocity_; }
    /// Whether the agent stands on a navigation mesh.
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }

    static void describe(TypeBuilder<NavMeshAgent>& t);
    void onEnable() override;
    void onDisable() override;

private:
    friend class Navigation;

    Navigation* navigation_ = nullptr;
    int crowdIndex_ = -1;
    Vector3 destination_{0};
    bool hasDestination_ = false;
    bool destinationPending_ = false;
    bool warnedOffMesh_ = false;
    Vector3 lastPlaced_{0};
    Vector3 velocity_{0};
    float remaining_ = 0;
    // Parameters last given to the crowd, to see changes.
    float appliedSpeed_ = -1;
    float appliedAcceleration_ = -1;
    float appliedRadius_ = -1;
    float appliedHeight_ = -1;
};

}  // namespace ragbox
