#pragma once
// The sandbox's undo history: spawns, deletes, inspector edits, drags, freezes, welds and
// ropes record a step each, Ctrl+Z takes the newest back and Ctrl+Y (or Ctrl+Shift+Z) does it
// again; the on-screen buttons call Undo and Redo. It keeps at least `depth` steps; recording
// a step after an undo drops the undone ones. Objects that an undone spawn or a delete took
// out of the yard wait, inactive, in the history's stash (a child of its object), so a redo
// or undo brings back the very object, with every reference to it intact.
#include <memory>
#include <string>
#include <vector>

#include "game/sandbox/UndoCommand.h"
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Engine;

class UndoHistory : public Behaviour {
public:
    /// Fewest steps kept; the oldest beyond it are forgotten.
    int depth = 100;
    /// Steps that can be undone and redone now (read by the on-screen buttons).
    int undoCount = 0;
    int redoCount = 0;

    /// The first enabled history of the running scene, or null (a scene without the sandbox's
    /// tools).
    static UndoHistory* of(Engine& engine);
    /// Records a step that has just been done.
    void record(std::unique_ptr<UndoCommand> step);
    void Undo();
    void Redo();
    /// Forgets every step (a new level, say).
    void Clear();
    /// What the newest undoable and redoable steps did, empty when there is none.
    std::string nextUndo() const;
    std::string nextRedo() const;

    /// Takes `object` out of the yard into the stash, keeping where it was to put it back.
    void stash(GameObject& object);
    /// Puts a stashed object back where stash() took it from.
    void unstash(GameObject& object);
    /// Whether `object` is waiting in the stash.
    bool stashed(const GameObject& object) const;

    void onFrame() override;
    static void describe(TypeBuilder<UndoHistory>& t);

private:
    struct StashEntry {
        Ref<GameObject> object;
        Ref<Transform> parent;
        bool wasActive = true;
    };
    GameObject& stashRoot();
    void readKeys();
    void trim();
    void countSteps();

    std::vector<std::unique_ptr<UndoCommand>> done_;
    std::vector<std::unique_ptr<UndoCommand>> undone_;
    std::vector<StashEntry> stash_;
    Ref<GameObject> stashRoot_;
};

}  // namespace ragbox
