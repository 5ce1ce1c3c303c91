/*
 * Moves a follower at one of three moments. The physics tick, the late frame and ManualUpdate()
 * each pass their own to followIf(), which acts only on the one in m_UpdateType and then hands
 * over to the derived FollowTarget().
 */
#include "platform/effects/AbstractTargetFollower.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void AbstractTargetFollower::FindAndTargetPlayer() {
    // Without a tagged object the previous target stays, even an inactive one.
    if (GameObject* player = scene().findWithTag("Player")) SetTarget(&player->transform());
}

void AbstractTargetFollower::ManualUpdate() {
    if (m_UpdateType == FollowUpdateType::ManualUpdate) followIf(FollowUpdateType::ManualUpdate);
}

void AbstractTargetFollower::onStart() {
    // Replaces a target set in the scene too, since needsTarget() is not asked here.
    if (m_AutoTargetPlayer) FindAndTargetPlayer();
}

void AbstractTargetFollower::onPhysicsTick() {
    followIf(FollowUpdateType::FixedUpdate);
}

void AbstractTargetFollower::onLateFrame() {
    followIf(FollowUpdateType::LateUpdate);
}

// A destroyed or deactivated target is replaced by the current player before following.
void AbstractTargetFollower::followIf(FollowUpdateType moment) {
    if (m_UpdateType != moment) return;
    if (m_AutoTargetPlayer && needsTarget()) FindAndTargetPlayer();
    // Called even when the search found nobody, so an implementation must cope with a null
    // Target().
    FollowTarget(time().deltaTime());
}

bool AbstractTargetFollower::needsTarget() const {
    Transform* target = m_Target.get();
    return !target || !target->gameObject().activeInHierarchy();
}

void AbstractTargetFollower::describe(TypeBuilder<AbstractTargetFollower>& t) {
    t.field("m_Target", &AbstractTargetFollower::m_Target)
        .field("m_AutoTargetPlayer", &AbstractTargetFollower::m_AutoTargetPlayer)
        .field("m_UpdateType", &AbstractTargetFollower::m_UpdateType)
        .op("ManualUpdate", &AbstractTargetFollower::ManualUpdate);
}

}  // namespace ragbox
