#include "game/bodies/Mood.h"

#include "game/bodies/Character.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

namespace {
// Volume steps per frame tick, deliberately not scaled by frame time.
constexpr float kFadeAfterTargetDown = 0.01f;
constexpr float kFadeAfterLastMember = 0.001f;
}  // namespace

void Mood::onFrame() {
    if (require(target, "target").ragdoll) TargetNeutralized = true;
    startThemeOnce();
    fade();
}

void Mood::startThemeOnce() {
    if (!Angered || !hasTheme || AlreadyDone) return;
    AlreadyDone = true;
    AudioSource& source = require(AS, "AS");
    source.clip = Theme;
    source.play();
}

void Mood::fade() {
    if (TargetNeutralized) {
        fadeBy(kFadeAfterTargetDown);
    } else if (Members == 0 && AlreadyDone && !AlreadyDone2) {
        fadeBy(kFadeAfterLastMember);  // a slow fade after the last member's death
    }
}

void Mood::fadeBy(float step) {
    // A group without a theme source has nothing to fade.
    AudioSource* source = AS.get();
    if (!source) return;
    if (source->volume() == 0) {
        AlreadyDone2 = true;
    } else {
        source->setVolume(source->volume() - step);
    }
}

void Mood::describe(TypeBuilder<Mood>& t) {
    t.field("AS", &Mood::AS)
        .field("Theme", &Mood::Theme)
        .field("hasTheme", &Mood::hasTheme)
        .field("AlreadyDone", &Mood::AlreadyDone)
        .field("AlreadyDone2", &Mood::AlreadyDone2)
        .field("Angered", &Mood::Angered)
        .field("target", &Mood::target)
        .field("TargetNeutralized", &Mood::TargetNeutralized)
        .field("Members", &Mood::Members);
}

}  // namespace ragbox
