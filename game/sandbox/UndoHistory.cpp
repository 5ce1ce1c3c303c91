/*
 * Keeps two stacks of steps, done and undone, and moves a step between them as the player undoes
 * and redoes. Recording a new step empties the undone stack, and trimming drops the oldest done
 * steps; each step that leaves is first told its state through forget. Beside the stacks there is
 * a stash, an inactive object under which deleted things wait with enough of their former state to
 * be put back.
 */
#include "game/sandbox/UndoHistory.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/UiModule.h"

namespace ragbox {

// Takes the first history that is active and enabled; callers must handle null.
UndoHistory* UndoHistory::of(Engine& engine) {
    for (UndoHistory* history : engine.scene().findObjectsOfType<UndoHistory>()) {
        if (history->isActiveAndEnabled()) return history;
    }
    return nullptr;
}

void UndoHistory::record(std::unique_ptr<UndoCommand> step) {
    // A new action makes the old redo steps meaningless, and they are told they are left undone so
    // they can free what they hold.
    for (auto& dropped : undone_) dropped->forget(false);
    undone_.clear();
    done_.push_back(std::move(step));
    trim();
    countSteps();
}

void UndoHistory::trim() {
    // At least one step is kept, even when depth is 0 or negative.
    const size_t keep = static_cast<size_t>(std::max(depth, 1));
    if (done_.size() <= keep) return;
    const size_t excess = done_.size() - keep;
    // The oldest steps are at the front: with a depth of 3 and 5 steps done, the first two are
    // dropped.
    for (size_t i = 0; i < excess; ++i) done_[i]->forget(true);
    done_.erase(done_.begin(), done_.begin() + static_cast<std::ptrdiff_t>(excess));
}

void UndoHistory::Undo() {
    if (done_.empty()) return;
    // Taken off the stack before it runs, so the step is on neither stack while it changes the
    // scene.
    std::unique_ptr<UndoCommand> step = std::move(done_.back());
    done_.pop_back();
    step->undo();
    log().info("Undo " + step->describe());
    undone_.push_back(std::move(step));
    countSteps();
}

void UndoHistory::Redo() {
    if (undone_.empty()) return;
    std::unique_ptr<UndoCommand> step = std::move(undone_.back());
    undone_.pop_back();
    step->redo();
    log().info("Redo " + step->describe());
    done_.push_back(std::move(step));
    countSteps();
}

void UndoHistory::Clear() {
    for (auto& step : done_) step->forget(true);
    for (auto& step : undone_) step->forget(false);
    done_.clear();
    undone_.clear();
    countSteps();
}

// Copies the stack sizes into the registered fields, so each method that changes a stack has to
// call this at its end.
void UndoHistory::countSteps() {
    undoCount = static_cast<int>(done_.size());
    redoCount = static_cast<int>(undone_.size());
}

std::string UndoHistory::nextUndo() const {
    return done_.empty() ? "" : done_.back()->describe();
}
std::string UndoHistory::nextRedo() const {
    return undone_.empty() ? "" : undone_.back()->describe();
}

// Made on first need under the history's own object and switched off, so what hangs below it is
// inactive too.
GameObject& UndoHistory::stashRoot() {
    if (GameObject* root = stashRoot_.get()) return *root;
    GameObject& root = scene().createObject("UndoStash", &transform());
    root.setActive(false);
    stashRoot_ = root;
    return root;
}

void UndoHistory::stash(GameObject& object) {
    // A second stash would note the stash root as the parent and lose the real one.
    if (stashed(object)) return;
    // Parent, active flag and sleeping bodies are read before the object is moved and switched
    // off, because those calls change what is read here.
    StashEntry entry{Ref<GameObject>(object),
                     Ref<Transform>(object.transform().parent()),
                     object.activeSelf(),
                     {}};
    for (Rigidbody* body : object.getComponentsInChildren<Rigidbody>())
        if (body->isSleeping()) entry.asleep.push_back(Ref<Rigidbody>(*body));
    stash_.push_back(std::move(entry));
    object.transform().setParent(&stashRoot().transform());
    object.setActive(false);
}

void UndoHistory::unstash(GameObject& object) {
    auto entry = std::find_if(stash_.begin(), stash_.end(),
                              [&](const StashEntry& e) { return e.object.get() == &object; });
    if (entry == stash_.end()) return;
    // Undoes the stash in order: parent, active flag, then sleep, so that bodies at rest before
    // the delete are put back to rest once the object is active again.
    object.transform().setParent(entry->parent.get());
    object.setActive(entry->wasActive);
    for (const Ref<Rigidbody>& body : entry->asleep)
        if (Rigidbody* b = body.get()) b->sleep();
    stash_.erase(entry);
}

bool UndoHistory::stashed(const GameObject& object) const {
    return std::any_of(stash_.begin(), stash_.end(),
                       [&](const StashEntry& e) { return e.object.get() == &object; });
}

void UndoHistory::onFrame() {
    readKeys();
}

// Ctrl+Z and Ctrl+Y are the editors' keys everywhere; typing into a text field keeps its keys.
void UndoHistory::readKeys() {
    if (UiModule::typing(engine())) return;
    const Input& in = input();
    if (!controlHeld(in)) return;
    const bool shift = in.getKey(KeyCode::LeftShift) || in.getKey(KeyCode::RightShift);
    // Shift turns Ctrl+Z into redo, the same as Ctrl+Y.
    if (in.getKeyDown(KeyCode::Z)) shift ? Redo() : Undo();
    if (in.getKeyDown(KeyCode::Y)) Redo();
}

// A quick chord on a slow frame comes whole within one frame: Control already up again when
// the frame reads it. It went down in this frame, and that counts as held.
bool UndoHistory::controlHeld(const Input& input) {
    for (KeyCode key : {KeyCode::LeftControl, KeyCode::RightControl}) {
        if (input.getKey(key) || input.getKeyDown(key)) return true;
    }
    return false;
}

void UndoHistory::describe(TypeBuilder<UndoHistory>& t) {
    t.field("depth", &UndoHistory::depth)
        .field("undoCount", &UndoHistory::undoCount)
        .field("redoCount", &UndoHistory::redoCount)
        .op("Undo", &UndoHistory::Undo)
        .op("Redo", &UndoHistory::Redo)
        .op("Clear", &UndoHistory::Clear);
}

}  // namespace ragbox
