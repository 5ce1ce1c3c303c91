#pragma once
// Base of camera rigs that follow a target: keeps the target (by default the object tagged
// "Player") and calls FollowTarget at the update moment the scene picks.
#include <array>
#include <string_view>
#include <utility>

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

/// When the follower moves: in every physics tick (with the physics step), in the late
/// frame tick (with the frame time), or only when ManualUpdate is called.
enum class FollowUpdateType { FixedUpdate, LateUpdate, ManualUpdate };

template <>
struct EnumNames<FollowUpdateType> {
    static constexpr std::array<std::pair<FollowUpdateType, std::string_view>, 3> entries{{
        {FollowUpdateType::FixedUpdate, "FixedUpdate"},
        {FollowUpdateType::LateUpdate, "LateUpdate"},
        {FollowUpdateType::ManualUpdate, "ManualUpdate"},
    }};
};

class AbstractTargetFollower : public Behaviour {
public:
    /// What is followed; scene-set, or found when m_AutoTargetPlayer is set.
    Ref<Transform> m_Target;
    /// Look for the object tagged "Player" whenever there is no active target.
    bool m_AutoTargetPlayer = true;
    FollowUpdateType m_UpdateType = FollowUpdateType::LateUpdate;

    /// The target, or null.
    Transform* Target() const { return m_Target.get(); }
    virtual void SetTarget(Transform* target) { m_Target = target; }
    /// Targets the object tagged "Player", if there is one.
    void FindAndTargetPlayer();
    /// Follows now with the frame time; what a ManualUpdate rig is driven by.
    void ManualUpdate();

    void onStart() override;
    void onPhysicsTick() override;
    void onLateFrame() override;
    static void describe(TypeBuilder<AbstractTargetFollower>& t);

protected:
    /// Moves the rig towards the target over `deltaTime` seconds.
    virtual void FollowTarget(float deltaTime) = 0;

private:
    void followIf(FollowUpdateType moment);
    bool needsTarget() const;
};

}  // namespace ragbox
