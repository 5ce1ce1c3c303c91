#pragma once
// An undo step that moved, turned or scaled something (an inspector edit, a drag, a turn of a
// held body): undo puts the poses before back, redo the poses after.
#include <string>

#include "game/sandbox/PoseSnapshot.h"
#include "game/sandbox/UndoCommand.h"

namespace ragbox {

class PoseStep final : public UndoCommand {
public:
    PoseStep(std::string what, PoseSnapshot before, PoseSnapshot after);

    std::string describe() const override { return what_; }
    void undo() override { before_.restore(); }
    void redo() override { after_.restore(); }

private:
    std::string what_;
    PoseSnapshot before_;
    PoseSnapshot after_;
};

}  // namespace ragbox
