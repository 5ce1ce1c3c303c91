#include "game/library/spawning/RecursionTree.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Rotation.h"

namespace ragbox {

Quaternion RecursionTree::goalRotation{1, 0, 0, 0};

void RecursionTree::onStart() {
    growChildren();
    originalRotation = transform().rotation();
    if (!root) return;
    WindChange();
    invoke("WindChange", random().range(minWindChangeTime, maxWindChangeTime));
}

void RecursionTree::growChildren() {
    if (iterations < 1) return;
    const GameObject& original = require(twigReference, "twigReference");
    for (int s = 0; float(s) < splits; ++s) growChild(original);
}

void RecursionTree::growChild(const GameObject& original) {
    // Drawn in this order (the random rotation first) so that a seed grows the same tree.
    Quaternion randomRotation = random().rotationUniform();
    float spread = random().range(0.0f, spreadAngle);
    Quaternion heading = rotation::lookRotation(transform().forward());
    Quaternion turned = rotation::rotateTowards(heading, randomRotation, spread);
    Vector3 tip = transform().position() + transform().forward() * twigLength;
    GameObject& copy = spawn(original, tip, turned);
    if (RecursionTree* twig = copy.getComponent<RecursionTree>()) {
        twig->iterations = iterations - 1;
        twig->root = false;
    }
    childList.emplace_back(copy.transform());
}

void RecursionTree::onFrame() {
    if (doneParenting) sway();
    else parentChildren();
}

void RecursionTree::parentChildren() {
    for (Ref<Transform>& child : childList) {
        if (Transform* t = child.get()) t->setParent(&transform(), true);
    }
    doneParenting = true;
}

void RecursionTree::sway() {
    Quaternion target = rotation::rotateTowards(originalRotation, goalRotation, windAngle);
    float step = random().range(0.0f, windAngle * time().deltaTime());
    transform().setRotation(rotation::rotateTowards(transform().rotation(), target, step));
}

void RecursionTree::WindChange() {
    goalRotation = random().rotationUniform();
    invoke("WindChange", random().range(minWindChangeTime, maxWindChangeTime));
}

void RecursionTree::describe(TypeBuilder<RecursionTree>& t) {
    t.field("twigReference", &RecursionTree::twigReference)
        .field("twigLength", &RecursionTree::twigLength)
        .field("spreadAngle", &RecursionTree::spreadAngle)
        .field("iterations", &RecursionTree::iterations)
        .field("splits", &RecursionTree::splits)
        .field("windAngle", &RecursionTree::windAngle)
        .field("minWindChangeTime", &RecursionTree::minWindChangeTime)
        .field("maxWindChangeTime", &RecursionTree::maxWindChangeTime)
        .field("root", &RecursionTree::root)
        .op("WindChange", &RecursionTree::WindChange);
}

}  // namespace ragbox
