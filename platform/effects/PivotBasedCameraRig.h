#pragma once
// Base of orbit rigs built as three objects: the rig (which follows the target), a pivot
// child (which tilts) and the camera below the pivot.
#include "platform/effects/AbstractTargetFollower.h"

namespace ragbox {

class PivotBasedCameraRig : public AbstractTargetFollower {
public:
    /// Finds the camera and its pivot; a derived rig calls this first from its own onCreate.
    void onCreate() override;
    static void describe(TypeBuilder<PivotBasedCameraRig>&) {}

protected:
    /// The camera below the rig: the first object with a Camera, else the pivot's first child.
    Ref<Transform> m_Cam;
    /// The camera's parent (the rig itself when the camera is a direct child).
    Ref<Transform> m_Pivot;
    /// The target's position when last followed.
    Vector3 m_LastTargetPosition{0, 0, 0};
};

}  // namespace ragbox
