#pragma once
// An undo step that brought objects into the yard (a spawn) or took them out (a delete, clear
// all). Objects out of the yard wait in the history's stash, so undo and redo move the very
// objects back and forth; only when the step is forgotten while they are out are they destroyed.
#include <string>
#include <vector>

#include "game/sandbox/UndoCommand.h"
#include "platform/core/Ref.h"

namespace ragbox {

class GameObject;
class UndoHistory;

class PresenceStep final : public UndoCommand {
public:
    enum class Kind { Spawn, Delete };

    /// For a Spawn the objects are in the yard now; for a Delete they have just been stashed.
    PresenceStep(UndoHistory& history, Kind kind, std::string what,
                 std::vector<Ref<GameObject>> objects);

    std::string describe() const override { return what_; }
    void undo() override;
    void redo() override;
    void forget(bool applied) override;

private:
    void takeOut();
    void bringBack();
    void destroyAll();

    Ref<UndoHistory> history_;
    Kind kind_;
    std::string what_;
    std::vector<Ref<GameObject>> objects_;
};

}  // namespace ragbox
