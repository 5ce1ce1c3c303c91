#include "game/bodies/Gib.h"

#include "game/bodies/BloodDrop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

namespace {

constexpr float kGibBleed = 0.05f;          // seconds between drops from the start step
constexpr float kClosedGibWound = 0.0001f;  // at or below this the interval is reset...
constexpr float kReopenedBleed = 0.02f;     // ...to this

}  // namespace

void Gib::onStart() {
    startBleedInterval = bleedInterval;
    bleedInterval = kGibBleed;
}

void Gib::onFrame() {
    holdIntervalInBounds();
    startNextDrop();
}

void Gib::holdIntervalInBounds() {
    if (bleedInterval <= kClosedGibWound) bleedInterval = kReopenedBleed;
    if (bleedInterval > startBleedInterval) bleedInterval = startBleedInterval;
}

void Gib::startNextDrop() {
    // The starter of the drops is ours: a fixed number, one pending at a time, as a body
    // part starts its own.
    if (bleedCoroutine || drops <= 0) return;
    drops -= 1;
    bleedCoroutine = true;
    startRoutine("Bleed", Bleed());
}

Routine Gib::Bleed() {
    co_await wait::seconds(bleedInterval * random().range(0.8f, 1.2f));
    ranNum = random().range(0, static_cast<int>(bloodObjects.size()));
    BloodDrop::fall(*this, transform().position(), Mask, bloodObjects, ranNum);
    bleedCoroutine = false;
}

void Gib::describe(TypeBuilder<Gib>& t) {
    t.field("Mask", &Gib::Mask)
        .field("ranNum", &Gib::ranNum)
        .field("startBleedInterval", &Gib::startBleedInterval)
        .field("bleedInterval", &Gib::bleedInterval)
        .field("bleedCoroutine", &Gib::bleedCoroutine)
        .field("bloodObjects", &Gib::bloodObjects)
        .field("drops", &Gib::drops);
    t.routine("Bleed", &Gib::Bleed);
}

}  // namespace ragbox
