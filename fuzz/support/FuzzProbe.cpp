/*
 * Gives a loaded scene something to run. The start and frame steps feed the loaded fields into one
 * another, mostly into count, amount and offset, while Spawn and Remove change the scene as it
 * runs. describe binds the text names a scene uses to these members, so registerFuzzTypes has to
 * run before a scene that names the types is loaded.
 */
#include "fuzz/support/FuzzProbe.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox::fuzz {

void FuzzProbe::onStart() {
    if (flag) startRoutine("Count", Count());
    onPing.invoke();
}

void FuzzProbe::onFrame() {
    amount += curve.evaluate(time().time());
    // References that resolve to null are skipped. A target whose name has four letters adds 4 to
    // count in every frame.
    for (const Ref<GameObject>& target : targets) {
        if (GameObject* object = target.get()) count += static_cast<int>(object->name().size());
    }
    if (FuzzProbe* p = partner.get()) count += p->flag ? 1 : 0;
    if (Transform* t = anchor.get()) offset = t->position();
}

void FuzzProbe::Spawn() {
    GameObject* original = prefab.get();
    // The mark is set before the copy is made, so a call that comes back to this probe during
    // instantiate stops here. With no prefab the mark stays unset and a later call can still copy.
    if (spawned_ || !original) return;
    spawned_ = true;
    gameObject().scene().instantiate(*original, transform().position(), turn);
}

void FuzzProbe::Remove() {
    gameObject().scene().destroy(gameObject());
}

Routine FuzzProbe::Count() {
    for (;;) {
        ++count;
        // The wait reads amount anew on each pass, so a change by Receive or onFrame affects the
        // next wait.
        co_await wait::seconds(amount);
    }
}

void FuzzProbe::describe(TypeBuilder<FuzzProbe>& t) {
    t.field("count", &FuzzProbe::count)
        .field("amount", &FuzzProbe::amount)
        .field("flag", &FuzzProbe::flag)
        .field("text", &FuzzProbe::text)
        .field("offset", &FuzzProbe::offset)
        .field("turn", &FuzzProbe::turn)
        .field("other", &FuzzProbe::other)
        .field("partner", &FuzzProbe::partner)
        .field("prefab", &FuzzProbe::prefab)
        .field("anchor", &FuzzProbe::anchor)
        .field("targets", &FuzzProbe::targets)
        .field("partners", &FuzzProbe::partners)
        .field("weights", &FuzzProbe::weights)
        .field("points", &FuzzProbe::points)
        .field("tint", &FuzzProbe::tint)
        .field("mask", &FuzzProbe::mask)
        .field("curve", &FuzzProbe::curve)
        .field("mode", &FuzzProbe::mode)
        .field("onPing", &FuzzProbe::onPing)
        .op("Ping", &FuzzProbe::Ping)
        .op("Receive", &FuzzProbe::Receive)
        .op("Say", &FuzzProbe::Say)
        .op("FirePing", &FuzzProbe::FirePing)
        .op("Spawn", &FuzzProbe::Spawn)
        .op("Remove", &FuzzProbe::Remove)
        .routine("Count", &FuzzProbe::Count);
}

void registerFuzzTypes() {
    registerCoreTypes();
    registerType<FuzzProbe, Behaviour>("TestProbe");
    registerType<FuzzMarker, Behaviour>("TestRecorder");
}

}  // namespace ragbox::fuzz
