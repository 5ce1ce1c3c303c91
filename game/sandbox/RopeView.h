#pragma once
// Draws a rope joint as a line from end to end, placed again after every frame's movement.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class LineRenderer;
class RopeJoint;

class RopeView : public Behaviour {
public:
    /// The rope drawn. Scene-set (the rope tool sets it).
    Ref<RopeJoint> rope;
    /// The line it draws with; the one on this object when unset.
    Ref<LineRenderer> line;

    void onLateFrame() override;
    static void describe(TypeBuilder<RopeView>& t);
};

}  // namespace ragbox
