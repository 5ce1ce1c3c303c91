/*
 * Copies the joint's two world-space ends into a line renderer each late frame, and hides the line
 * while there is no enabled joint.
 */
#include "game/sandbox/RopeView.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/RopeJoint.h"
#include "platform/render/LineRenderer.h"

namespace ragbox {

void RopeView::onLateFrame() {
    if (!line) line = gameObject().getComponent<LineRenderer>();
    LineRenderer* drawn = line.get();
    const RopeJoint* joint = rope.get();
    if (!drawn) return;
    // Comes before the joint check, so the line also disappears once the joint is gone.
    drawn->setEnabled(joint && joint->enabled());
    if (!joint) return;
    drawn->useWorldSpace = true;
    drawn->setPositions({joint->ownEndInWorld(), joint->connectedEndInWorld()});
}

void RopeView::describe(TypeBuilder<RopeView>& t) {
    t.field("rope", &RopeView::rope).field("line", &RopeView::line);
}

}  // namespace ragbox
