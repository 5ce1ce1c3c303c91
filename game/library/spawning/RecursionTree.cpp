/*
 * Each twig spawns its children at its start step, and they do the same at theirs, so the
 * recursion runs through the engine's start steps rather than the call stack. The iteration count
 * handed down shrinks by one per level and ends the growth. Copies wait in childList until the
 * first frame parents them, and later frames sway the twig towards the static wind goal that the
 * root renews.
 */
#include "game/library/spawning/RecursionTree.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Rotation.h"
#include "platform/render/Gizmos.h"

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
    if (!(iterations >= 1)) return;  // NaN grows nothing
    const GameObject& original = require(twigReference, "twigReference");
    const int children = childrenPerTwig();
    // Must precede the loop, because growChild hands the clamped count on to the copies.
    clampIterations(children);
    for (int s = 0; s < children; ++s) growChild(original);
}

int RecursionTree::childrenPerTwig() const {
    // The negated test also turns a NaN into no children.
    if (!(splits > 0)) return 0;
    // Capped while still a double, so a huge value cannot overflow the cast: 2.1 gives 3 and 20000
    // gives 9999.
    return int(std::min(std::ceil(double(splits)), double(kMaxTwigs - 1)));
}

// Levels of `children` each that fit in kMaxTwigs twigs, this one included.
int RecursionTree::levelsWithinBudget(int children) {
    long long total = 1, level = 1;
    int levels = 0;
    while (levels < kMaxTwigs) {
        level *= children;
        // With 3 children the total runs 4, 13, 40 and so on to 9841 after 8 levels; a ninth would
        // add 19683 and is refused. The zero check keeps a childless twig from counting empty
        // levels up to the loop's limit.
        if (level == 0 || total + level > kMaxTwigs) break;
        total += level;
        ++levels;
    }
    return levels;
}

// 40 levels of 4 would be 4^40 twigs; the tree grows as deep as the budget allows, once
// said. Only the outermost twig can be over: its copies get fewer levels than it had.
void RecursionTree::clampIterations(int children) {
    const int levels = std::max(1, levelsWithinBudget(children));
    // A fraction adds no level, so with room for 8 levels a count of 8.9 passes untouched and 9 is
    // cut to 8.
    if (double(iterations) < double(levels) + 1) return;
    log().warning("RecursionTree on '" + gameObject().path() +
                  "': " + std::to_string(int(std::min(double(iterations), 1e9))) + " levels of " +
                  std::to_string(children) + " splits would pass " + std::to_string(kMaxTwigs) +
                  " twigs; growing " + std::to_string(levels) + " levels");
    iterations = float(levels);
}

void RecursionTree::growChild(const GameObject& original) {
    // Drawn in this order (the random rotation first) so that a seed grows the same tree.
    Quaternion randomRotation = random().rotationUniform();
    float spread = random().range(0.0f, spreadAngle);
    // Built from the forward axis alone, so the twig's roll about that axis is not handed on.
    Quaternion heading = rotation::lookRotation(transform().forward());
    Quaternion turned = rotation::rotateTowards(heading, randomRotation, spread);
    Vector3 tip = transform().position() + transform().forward() * twigLength;
    GameObject& copy = spawn(original, tip, turned);
    if (RecursionTree* twig = copy.getComponent<RecursionTree>()) {
        // The copy's start step reads both values, so they must be set before it runs. The count
        // has to fall for growth to end, and a copy left as root would drive the wind too.
        twig->iterations = iterations - 1;
        twig->root = false;
    }
    childList.emplace_back(copy.transform());
}

void RecursionTree::onFrame() {
    if (doneParenting)
        sway();
    else
        parentChildren();
}

void RecursionTree::parentChildren() {
    for (Ref<Transform>& child : childList) {
        // A child destroyed since it was spawned leaves an empty reference and is skipped.
        if (Transform* t = child.get()) t->setParent(&transform(), true);
    }
    doneParenting = true;
}

void RecursionTree::sway() {
    // Leaning from the stored rest rotation, not the current one, keeps the target within
    // windAngle of rest however often the goal changes.
    Quaternion target = rotation::rotateTowards(originalRotation, goalRotation, windAngle);
    // Scaled by frame time: at a windAngle of 10 and a 0.02 second frame the step is at most 0.2
    // degrees.
    float step = random().range(0.0f, windAngle * time().deltaTime());
    transform().setRotation(rotation::rotateTowards(transform().rotation(), target, step));
}

void RecursionTree::onDrawGizmos(Gizmos& gizmos) {
    if (!root) return;
    const Vector3 from = transform().position();
    gizmos.drawLine(from, from + goalRotation * transform().forward());
}

void RecursionTree::WindChange() {
    goalRotation = random().rotationUniform();
    // Each call queues exactly one successor, so a chain keeps going without multiplying.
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
