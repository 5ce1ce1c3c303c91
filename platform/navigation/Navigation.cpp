/*
 * Walks the agents over one mesh with one Detour crowd, both made on demand. Each frame `animate`
 * brings every agent up to date in the crowd, steps the crowd once and copies the results back to
 * the objects. An agent's `crowdIndex_` is its slot in the current crowd, -1 while it has none,
 * and slots lose their meaning when the crowd is replaced. The crowd refers to the mesh, so it is
 * freed first wherever both go. Agents are held as plain pointers and must be removed before they
 * die.
 */
#include "platform/navigation/Navigation.h"

#include <DetourCrowd.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/CoreTypes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/math/Rotation.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavMeshGeometry.h"
#include "platform/navigation/NavigationTypes.h"
#include "platform/physics/PhysicsWorld.h"

namespace ragbox {
namespace {

// How far from the mesh an agent or a destination may be and still be placed on it.
const Vector3 kPlacementExtents(2, 4, 2);
// Agents closer than this to their destination (beyond the stopping distance) have arrived.
constexpr float kArrivalTolerance = 0.05f;
constexpr int kInitialCapacity = 64;
// Radius the crowd's neighbour grid is sized for; larger agents still work, more slowly.
constexpr float kCrowdMaxRadius = 2.0f;

Vector3 toVector(const float* v) {
    return Vector3(v[0], v[1], v[2]);
}

// Point of the agent that touches the ground. With the object at y = 3 and a `baseOffset` of 1 the
// feet are at y = 2; `afterUpdate` adds the offset back.
Vector3 feetOf(const NavMeshAgent& agent) {
    return agent.transform().position() - Vector3(0, agent.baseOffset, 0);
}

}  // namespace

Navigation::Navigation(Engine& engine) : engine_(engine) {}

// Runs before the members are destroyed, so the crowd goes while its mesh still exists.
// `dtFreeCrowd` accepts null.
Navigation::~Navigation() {
    dtFreeCrowd(crowd_);
}

Navigation* Navigation::find(Engine& engine) {
    return engine.module<Navigation>();
}

Navigation& Navigation::install(Engine& engine) {
    PhysicsWorld::install(engine);
    registerNavigationTypes();
    if (Navigation* existing = find(engine)) return *existing;
    return engine.addModule(std::make_unique<Navigation>(engine));
}

bool Navigation::rebuild() {
    // Set before the outcome is known, so a scene without walkable ground is tried once and not
    // again on each `mesh()` call.
    built_ = true;
    dtFreeCrowd(crowd_);
    crowd_ = nullptr;
    // The slots went with the crowd, so the indices are only cleared; there is nothing left to
    // remove them from.
    for (NavMeshAgent* agent : agents_) agent->crowdIndex_ = -1;
    mesh_.reset();
    PhysicsWorld* physics = PhysicsWorld::find(engine_);
    if (!physics) return false;
    std::string problem;
    mesh_ =
        NavMeshBuilder::build(NavMeshGeometry::fromStaticColliders(*physics), settings, problem);
    if (!mesh_) engine_.log().warning("no navigation mesh: " + problem);
    return mesh_ != nullptr;
}

NavMesh* Navigation::mesh() {
    if (!built_) rebuild();
    return mesh_.get();
}

bool Navigation::nearMesh(const Vector3& point) {
    NavMesh* current = mesh();
    return current && current->nearestPoint(point, kPlacementExtents).has_value();
}

// The agents keep their old indices here. That holds because `unplace` checks `crowd_` first and
// the next `rebuild` sets the indices to -1.
void Navigation::sceneUnloading() {
    dtFreeCrowd(crowd_);
    crowd_ = nullptr;
    mesh_.reset();
    built_ = false;
}

void Navigation::sceneLoaded() {
    rebuild();
}

// Only lists the agent; it gets its slot in the next `animate`. A destination set earlier is
// marked pending so that it is requested then.
void Navigation::addAgent(NavMeshAgent& agent) {
    agents_.push_back(&agent);
    agent.crowdIndex_ = -1;
    agent.destinationPending_ = agent.hasDestination_;
}

void Navigation::removeAgent(NavMeshAgent& agent) {
    unplace(agent);
    std::erase(agents_, &agent);
}

bool Navigation::replace(NavMeshAgent& agent) {
    unplace(agent);
    // A new slot carries no target, so the destination has to be requested again in the next
    // update.
    agent.destinationPending_ = agent.hasDestination_;
    return ensureCrowd() && place(agent);
}

bool Navigation::ensureCrowd() {
    if (crowd_) return true;
    if (!mesh()) return false;
    // Leaves room to grow: 10 agents give 64 slots, 40 give 80.
    resetCrowd(std::max(kInitialCapacity, static_cast<int>(agents_.size()) * 2));
    return crowd_ != nullptr;
}

// Needs `mesh_`. Every agent loses its slot, and those with a destination request it again once
// placed.
void Navigation::resetCrowd(int capacity) {
    dtFreeCrowd(crowd_);
    crowd_ = dtAllocCrowd();
    capacity_ = capacity;
    if (!crowd_ || !crowd_->init(capacity, kCrowdMaxRadius, &mesh_->detour())) {
        dtFreeCrowd(crowd_);
        crowd_ = nullptr;
        return;
    }
    for (NavMeshAgent* agent : agents_) {
        agent->crowdIndex_ = -1;
        agent->destinationPending_ = agent->hasDestination_;
    }
}

// Gives the agent a slot at the nearest mesh point; needs `mesh_` and `crowd_`. Too far from the
// mesh it fails, and `animate` tries again each frame, but the warning is logged once until a
// placement succeeds.
bool Navigation::place(NavMeshAgent& agent) {
    auto onMesh = mesh_->nearestPoint(feetOf(agent), kPlacementExtents);
    if (!onMesh) {
        if (!agent.warnedOffMesh_) {
            engine_.log().warning("'" + agent.gameObject().path() +
                                  "': NavMeshAgent is not near the navigation mesh");
        }
        agent.warnedOffMesh_ = true;
        return false;
    }
    dtCrowdAgentParams params = parametersOf(agent);
    int index = crowd_->addAgent(&onMesh->position.x, &params);
    // A full crowd refuses the agent. It is replaced by one twice the size, say 64 to 128 slots,
    // which clears all slots; agents already handled in this frame's loop sit out the step and are
    // placed in the next frame.
    if (index < 0) {
        resetCrowd(capacity_ * 2);
        return crowd_ && place(agent);
    }
    agent.crowdIndex_ = index;
    agent.lastPlaced_ = onMesh->position;
    agent.warnedOffMesh_ = false;
    return true;
}

void Navigation::unplace(NavMeshAgent& agent) {
    if (crowd_ && agent.crowdIndex_ >= 0) crowd_->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
    agent.velocity_ = Vector3(0);
}

// The lower limits keep radius and height above zero, and with them the ranges derived from the
// radius: 0.5 gives a collision range of 6 and a path range of 15. A stopped agent gets speed 0
// but stays in the crowd, so others still steer around it.
dtCrowdAgentParams Navigation::parametersOf(const NavMeshAgent& agent) const {
    dtCrowdAgentParams p{};
    p.radius = std::max(agent.radius, 0.01f);
    p.height = std::max(agent.height, 0.01f);
    p.maxAcceleration = std::max(agent.acceleration, 0.0f);
    p.maxSpeed = agent.isStopped ? 0.0f : std::max(agent.speed, 0.0f);
    p.collisionQueryRange = p.radius * 12;
    p.pathOptimizationRange = p.radius * 30;
    p.separationWeight = 2;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 3;
    return p;
}

// Needs a placed agent. The pending mark is cleared even when no mesh point is near the
// destination, so the search is not repeated every frame.
void Navigation::requestTarget(NavMeshAgent& agent) {
    agent.destinationPending_ = false;
    if (!agent.hasDestination_) {
        crowd_->resetMoveTarget(agent.crowdIndex_);
        return;
    }
    auto target = mesh_->nearestPoint(agent.destination_, kPlacementExtents);
    if (target) {
        crowd_->requestMoveTarget(agent.crowdIndex_, target->polygon, &target->position.x);
    } else {
        crowd_->resetMoveTarget(agent.crowdIndex_);
    }
}

void Navigation::syncParameters(NavMeshAgent& agent) {
    // Stopping counts as speed 0, so toggling `isStopped` shows up as a changed speed and reaches
    // the crowd.
    float speed = agent.isStopped ? 0.0f : agent.speed;
    if (speed == agent.appliedSpeed_ && agent.acceleration == agent.appliedAcceleration_ &&
        agent.radius == agent.appliedRadius_ && agent.height == agent.appliedHeight_) {
        return;
    }
    dtCrowdAgentParams params = parametersOf(agent);
    crowd_->updateAgentParameters(agent.crowdIndex_, &params);
    agent.appliedSpeed_ = speed;
    agent.appliedAcceleration_ = agent.acceleration;
    agent.appliedRadius_ = agent.radius;
    agent.appliedHeight_ = agent.height;
}

// All agents are prepared before the single crowd step because they avoid each other in it;
// results are read only after it.
void Navigation::animate(float deltaSeconds) {
    if (agents_.empty() || deltaSeconds <= 0 || !ensureCrowd()) return;
    for (NavMeshAgent* agent : agents_) beforeUpdate(*agent);
    crowd_->update(deltaSeconds, nullptr);
    for (NavMeshAgent* agent : agents_) afterUpdate(*agent, deltaSeconds);
}

void Navigation::beforeUpdate(NavMeshAgent& agent) {
    // Something other than the agent moved the object: put the agent where the object is.
    if (agent.crowdIndex_ >= 0 && glm::length(feetOf(agent) - agent.lastPlaced_) > 1e-3f)
        unplace(agent);
    if (agent.crowdIndex_ < 0 && !place(agent)) return;
    syncParameters(agent);
    if (agent.destinationPending_) requestTarget(agent);
    // Speed 0 alone would let the agent brake at its acceleration; clearing the velocities stops
    // it at once.
    if (agent.isStopped || agent.speed <= 0) halt(agent);
}

void Navigation::afterUpdate(NavMeshAgent& agent, float deltaSeconds) {
    if (agent.crowdIndex_ < 0) return;
    const dtCrowdAgent& state = *crowd_->getAgent(agent.crowdIndex_);
    Vector3 position = toVector(state.npos);
    agent.velocity_ = toVector(state.vel);
    agent.remaining_ = remainingOf(agent);
    if (agent.updatePosition) {
        agent.transform().setPosition(position + Vector3(0, agent.baseOffset, 0));
        agent.lastPlaced_ = position;
    } else {
        // The object does not follow the crowd here, so its own feet are remembered. With the
        // crowd's position instead, `beforeUpdate` would take the gap for an outside move and
        // place the agent anew.
        agent.lastPlaced_ = feetOf(agent);
    }
    if (agent.updateRotation) turn(agent, agent.velocity_, deltaSeconds);
    // With a stopping distance of 1 the agent halts at 1.05 or less. `hasDestination_` stays set,
    // so the test runs again each frame.
    if (agent.hasDestination_ && agent.remaining_ <= agent.stoppingDistance + kArrivalTolerance) {
        crowd_->resetMoveTarget(agent.crowdIndex_);
        halt(agent);
    }
}

// Turns about the up axis only, by at most `angularSpeed * deltaSeconds`. Below 0.05 the direction
// is too unsteady to follow, so the agent keeps its facing.
void Navigation::turn(NavMeshAgent& agent, const Vector3& velocity, float deltaSeconds) {
    Vector3 flat(velocity.x, 0, velocity.z);
    if (glm::length(flat) < 0.05f) return;
    Transform& t = agent.transform();
    Quaternion facing = rotation::lookRotation(flat, axis::up);
    t.setRotation(rotation::rotateTowards(t.rotation(), facing, agent.angularSpeed * deltaSeconds));
}

void Navigation::halt(NavMeshAgent& agent) {
    dtCrowdAgent* state = crowd_->getEditableAgent(agent.crowdIndex_);
    // Actual, avoidance-adjusted and desired velocity; all three are cleared so that no old motion
    // is left in the slot.
    for (int i = 0; i < 3; ++i) state->vel[i] = state->nvel[i] = state->dvel[i] = 0;
    agent.velocity_ = Vector3(0);
}

// Without a valid path and corners it falls back to the straight line to the destination. A failed
// path gives infinity, which can never pass as arrival.
float Navigation::remainingOf(NavMeshAgent& agent) const {
    if (!agent.hasDestination_) return 0;
    const dtCrowdAgent& state = *crowd_->getAgent(agent.crowdIndex_);
    if (state.targetState != DT_CROWDAGENT_TARGET_VALID || state.ncorners == 0) {
        return state.targetState == DT_CROWDAGENT_TARGET_FAILED
                   ? std::numeric_limits<float>::infinity()
                   : glm::length(agent.destination_ - toVector(state.npos));
    }
    Vector3 previous = toVector(state.npos);
    float total = 0;
    for (int i = 0; i < state.ncorners; ++i) {
        Vector3 corner = toVector(&state.cornerVerts[3 * i]);
        total += glm::length(corner - previous);
        previous = corner;
    }
    // The crowd knows just the next few corners. From (0,0,0) over (3,0,0) to (3,0,4) is 7; if the
    // path goes on to (3,0,10), the straight 6 is added for 13, a low estimate when more bends
    // follow.
    if (!(state.cornerFlags[state.ncorners - 1] & DT_STRAIGHTPATH_END)) {
        total += glm::length(toVector(state.targetPos) - previous);
    }
    return total;
}

}  // namespace ragbox
