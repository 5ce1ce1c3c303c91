/*
 * Registers an agent with Navigation while it is enabled and turns script requests into state.
 * setDestination and resetPath only record what is wanted, in fields Navigation can reach as a
 * friend, while warp moves the object at once. With no navigation module, requests with finite
 * points still succeed.
 */
#include "platform/navigation/NavMeshAgent.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/VectorMath.h"
#include "platform/navigation/Navigation.h"

namespace ragbox {

void NavMeshAgent::describe(TypeBuilder<NavMeshAgent>& t) {
    t.field("speed", &NavMeshAgent::speed)
        .field("angularSpeed", &NavMeshAgent::angularSpeed)
        .field("acceleration", &NavMeshAgent::acceleration)
        .field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .field("radius", &NavMeshAgent::radius)
        .field("height", &NavMeshAgent::height)
        .field("baseOffset", &NavMeshAgent::baseOffset)
        .field("isStopped", &NavMeshAgent::isStopped)
        .field("updatePosition", &NavMeshAgent::updatePosition)
        .field("updateRotation", &NavMeshAgent::updateRotation)
        .op("ResetPath", &NavMeshAgent::resetPath);
}

void NavMeshAgent::onEnable() {
    navigation_ = Navigation::find(engine());
    if (!navigation_) {
        log().error("'" + gameObject().path() +
                    "': NavMeshAgent needs the navigation module, which this engine does not have");
        return;
    }
    navigation_->addAgent(*this);
}

void NavMeshAgent::onDisable() {
    if (navigation_) navigation_->removeAgent(*this);
    navigation_ = nullptr;
}

bool NavMeshAgent::setDestination(const Vector3& point) {
    if (!vec::isFinite(point)) {
        log().error("'" + gameObject().path() + "': refused a non-finite agent destination");
        return false;
    }
    // The destination is stored before the mesh check, so a false result from nearMesh still
    // leaves it set, with the remaining distance infinite.
    destination_ = point;
    hasDestination_ = true;
    destinationPending_ = true;
    remaining_ = std::numeric_limits<float>::infinity();
    return !navigation_ || navigation_->nearMesh(point);
}

void NavMeshAgent::resetPath() {
    hasDestination_ = false;
    // Clearing is a pending change too: with hasDestination_ false, the flag tells a dropped
    // destination from a new one.
    destinationPending_ = true;
    remaining_ = 0;
}

bool NavMeshAgent::warp(const Vector3& position) {
    if (!vec::isFinite(position)) {
        log().error("'" + gameObject().path() + "': refused a non-finite agent warp");
        return false;
    }
    // The object moves before replace() runs, and it stays at the new position even if that call
    // returns false.
    transform().setPosition(position);
    return !navigation_ || navigation_->replace(*this);
}

}  // namespace ragbox
