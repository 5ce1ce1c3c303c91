#pragma once
// One step of the sandbox's undo history: something the player did, already done when it is
// recorded, that can be taken back and done again. A step dropped from the history (the oldest
// beyond its depth, or a step undone and then overwritten by a new one) is told which state
// it is left in, so it can free what only it still keeps (a stashed object, a disabled joint).
#include <string>

namespace ragbox {

class UndoCommand {
public:
    virtual ~UndoCommand() = default;
    /// What the step did, as the player would say it ("Spawn Crate").
    virtual std::string describe() const = 0;
    /// Takes the step back.
    virtual void undo() = 0;
    /// Does the step again after undo.
    virtual void redo() = 0;
    /// The step leaves the history; `applied` says whether it is done (true) or undone.
    virtual void forget(bool applied) { (void)applied; }
};

}  // namespace ragbox
