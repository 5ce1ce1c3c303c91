#include "game/sandbox/SlowMotion.h"

#include "game/control/FirstPersonController.h"
#include "game/sandbox/UndoHistory.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/ui/UiModule.h"

namespace ragbox {

namespace {
constexpr float kCost = 10;
constexpr float kDrainPerFrame = 0.05f;
constexpr float kExhausted = 1;
constexpr float kSlowScale = 0.5f;
constexpr float kMeteredScale = 0.05f;
constexpr float kNormalStep = 0.02f;
}  // namespace

void SlowMotion::onStart() {
    sprite().setActive(false);
    time().setTimeScale(1);
}

void SlowMotion::onFrame() {
    FirstPersonController& player = require(Char, "Char");
    drainWhileShown(player);
    toggleOnKey(player);
    endWhenExhausted(player);
    meterDeepSlowdown();
}

// Per frame, not per second: a slower frame rate drains less per second of play.
void SlowMotion::drainWhileShown(FirstPersonController& player) {
    // At 60 frames a second this takes 3 stamina per second, at 30 only 1.5.
    if (sprite().activeSelf()) player.Stamina -= kDrainPerFrame;
}

void SlowMotion::toggleOnKey(FirstPersonController& player) {
    if (!input().getKeyDown(KeyCode::Z)) return;
    // Ctrl+Z is the undo history's, and a Z typed into a text field the field's (over the
    // paused game it would set time going again).
    if (UndoHistory::controlHeld(input())) return;
    if (UiModule::typing(engine())) return;
    if (time().timeScale() == 1 && player.Stamina >= kCost) {
        begin(player);
    } else {
        end(player);
    }
    time().setFixedDeltaTime(time().timeScale() * kNormalStep);
}

// Leaves the physics step alone: after running out it stays at the slow step until the next Z.
void SlowMotion::endWhenExhausted(FirstPersonController& player) {
    // Starting with exactly 10 stamina leaves 0 after the cost, so slow motion ends in the same
    // frame.
    if (player.Stamina <= kExhausted) end(player);
}

void SlowMotion::meterDeepSlowdown() {
    // Counts at exactly 0.05, not at the 0.5 begin sets. The total is kept when the scale changes,
    // so separate spells add up until the limit.
    if (time().timeScale() == kMeteredScale) currentAmount += time().deltaTime();
    if (currentAmount > maxAmount) {
        currentAmount = 0;
        time().setTimeScale(1);
    }
}

void SlowMotion::begin(FirstPersonController& player) {
    player.SlowMo = true;
    player.Stamina -= kCost;
    sprite().setActive(true);
    time().setTimeScale(kSlowScale);
}

void SlowMotion::end(FirstPersonController& player) {
    player.SlowMo = false;
    sprite().setActive(false);
    time().setTimeScale(1);
}

void SlowMotion::describe(TypeBuilder<SlowMotion>& t) {
    t.field("currentAmount", &SlowMotion::currentAmount)
        .field("maxAmount", &SlowMotion::maxAmount)
        .field("SlowMoSprite", &SlowMotion::SlowMoSprite)
        .field("Char", &SlowMotion::Char);
}

}  // namespace ragbox
