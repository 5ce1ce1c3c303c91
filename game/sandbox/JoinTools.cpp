/*
 * Joins two bodies, or a body and the fixed level, with two presses of the same tool. The first
 * press stores the aimed point and body in first_ and the tool in tool_; the second aims again and
 * builds a weld or a rope from the two ends. The state then returns to None, whether or not a
 * joint was made. Each joint made is recorded as an undo step that switches its components on and
 * off instead of removing them.
 */
#include "game/sandbox/JoinTools.h"

#include <glm/geometric.hpp>
#include <memory>

#include "game/control/PointerPick.h"
#include "game/sandbox/RopeView.h"
#include "game/sandbox/SwitchStep.h"
#include "game/sandbox/UndoHistory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/RopeJoint.h"
#include "platform/physics/WeldJoint.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Ray.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModule.h"

namespace ragbox {

namespace {

// An empty reference stands for the fixed level, so step names read "Weld Crate to the ground".
std::string nameOf(const Ref<Rigidbody>& body) {
    const Rigidbody* b = body.get();
    return b ? b->gameObject().name() : "the ground";
}

// Switches a joint (and the line that draws a rope) on for a done step and off for an undone one.
std::function<void(bool)> switcher(Ref<Component> joint, Ref<GameObject> line) {
    // The references are resolved at each call, so a joint or line that no longer exists is
    // skipped, as is the empty line a weld passes.
    return [joint, line](bool on) {
        if (Component* j = joint.get()) j->setEnabled(on);
        if (GameObject* l = line.get()) l->setActive(on);
    };
}

}  // namespace

void JoinTools::onStart() {
    // A camera set in the scene wins; otherwise the one on this object is used, if there is one.
    if (!cam) cam = gameObject().getComponent<Camera>();
}

void JoinTools::onFrame() {
    if (UiModule::typing(engine())) return;
    if (input().getKeyDown(weldKey)) Weld();
    if (input().getKeyDown(ropeKey)) Rope();
}

void JoinTools::Weld() {
    press(Tool::Weld);
}
void JoinTools::Rope() {
    press(Tool::Rope);
}

void JoinTools::Cancel() {
    tool_ = Tool::None;
    first_ = End{};
    say("");
}

void JoinTools::press(Tool tool) {
    // The other tool's press only cancels: weld then rope leaves nothing pending, and a second
    // rope press is needed to start a rope.
    if (tool_ != Tool::None && tool_ != tool) {
        Cancel();
        return;
    }
    End end;
    const bool aimed = aim(end);
    if (tool_ == Tool::None) {
        // A weld is added to its first body, so that end needs one, while a rope may start on the
        // level. A failed first aim leaves tool_ at None, and the next press tries again.
        if (!aimed || (tool == Tool::Weld && !end.body)) {
            say(tool == Tool::Weld ? "Weld: aim at a body first" : "Rope: aim at a point first");
            return;
        }
        tool_ = tool;
        first_ = end;
        say(tool == Tool::Weld ? "Weld: aim at the second body (or the ground), press V again"
                               : "Rope: aim at the other end, press C again");
        return;
    }
    // Two hits on one body cancel, and so do two on the level, whose references are equally empty.
    if (!aimed || end.body.id() == first_.body.id()) {
        Cancel();
        return;
    }
    tool == Tool::Weld ? makeWeld(end) : makeRope(end);
    tool_ = Tool::None;
    first_ = End{};
}

bool JoinTools::aim(End& end) {
    const Camera* camera = cam.get();
    if (!camera) return false;
    const Transform& view = camera->transform();
    RaycastHit hit;
    // The ray starts at the camera and runs along its forward direction, not through the mouse
    // pointer. A hit exactly at reach still counts.
    if (!PointerPick::cast(engine(), Ray{view.position(), view.forward()}, hit) ||
        glm::distance(hit.point, view.position()) > reach)
        return false;
    end.point = hit.point;
    end.body = Ref<Rigidbody>();
    if (Rigidbody* body = hit.rigidbody()) end.body = *body;
    return true;
}

void JoinTools::makeWeld(const End& second) {
    Rigidbody* own = first_.body.get();
    // The first body may have gone between the two presses; no joint is made then, and press still
    // resets the state.
    if (!own) return;
    auto* weld = own->gameObject().addComponent<WeldJoint>();
    // Left empty when the second end is on the level.
    weld->connectedBody = second.body;
    const std::string what = "Weld " + own->gameObject().name() + " to " + nameOf(second.body);
    say("");
    if (UndoHistory* history = UndoHistory::of(engine()))
        history->record(
            std::make_unique<SwitchStep>(what, switcher(Ref<Component>(*weld), {}),
                                         std::vector<Ref<Component>>{Ref<Component>(*weld)}));
}

void JoinTools::makeRope(const End& second) {
    // The joint must sit on a body, so the ends trade roles when the first is on the level: ground
    // then crate makes the crate the owner.
    const bool firstOwns = first_.body.get() != nullptr;
    const End& ownEnd = firstOwns ? first_ : second;
    const End& otherEnd = firstOwns ? second : first_;
    Rigidbody* own = ownEnd.body.get();
    if (!own) {
        say("Rope: one end must be on a body");
        return;
    }
    GameObject& owner = own->gameObject();
    auto* rope = owner.addComponent<RopeJoint>();
    // Hit points are in world space and are stored in the body's own space, so the anchor moves
    // with it. For an unrotated, unscaled body at (2, 0, 0), a hit at (2, 1, 0) becomes (0, 1, 0).
    rope->setAnchor(owner.transform().inverseTransformPoint(ownEnd.point));
    rope->connectedBody = otherEnd.body;
    const Rigidbody* other = otherEnd.body.get();
    // With no second body there is no local space to convert to, so the world point is used as it
    // is.
    rope->setConnectedAnchor(other ? other->transform().inverseTransformPoint(otherEnd.point)
                                   : otherEnd.point);
    // The limit is the distance at the moment of joining: ends 3 units apart get a maximum of 3.
    rope->setMaxDistance(glm::distance(ownEnd.point, otherEnd.point));
    rope->enableCollision = true;

    // The line is a child of the owner but a separate object, so the undo step has to switch it
    // along with the joint.
    GameObject& line = scene().createObject("Rope", &owner.transform());
    auto* drawn = line.addComponent<LineRenderer>();
    drawn->setWidth(0.03f, 0.03f);
    drawn->startColor = drawn->endColor = Color{0.55f, 0.42f, 0.25f, 1};
    line.addComponent<RopeView>()->rope = *rope;
    const std::string what = "Rope from " + owner.name() + " to " + nameOf(otherEnd.body);
    say("");
    if (UndoHistory* history = UndoHistory::of(engine()))
        history->record(std::make_unique<SwitchStep>(
            what, switcher(Ref<Component>(*rope), Ref<GameObject>(line)),
            std::vector<Ref<Component>>{Ref<Component>(*rope)},
            std::vector<Ref<GameObject>>{Ref<GameObject>(line)}));
}

void JoinTools::say(const std::string& text) {
    // The hint is optional; without it the tools work silently.
    if (Text* shown = hint.get()) shown->text = text;
}

void JoinTools::describe(TypeBuilder<JoinTools>& t) {
    t.field("cam", &JoinTools::cam)
        .field("weldKey", &JoinTools::weldKey)
        .field("ropeKey", &JoinTools::ropeKey)
        .field("reach", &JoinTools::reach)
        .field("hint", &JoinTools::hint)
        .op("Weld", &JoinTools::Weld)
        .op("Rope", &JoinTools::Rope)
        .op("Cancel", &JoinTools::Cancel);
}

}  // namespace ragbox
