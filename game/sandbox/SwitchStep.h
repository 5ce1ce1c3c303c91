#pragma once
// An undo step that switched components on (a weld or a rope made, with what draws it) or a
// body to kinematic (frozen in place): undo switches them back, redo on again. Components
// undone and then forgotten are destroyed, since nothing will switch them on again.
#include <functional>
#include <string>
#include <vector>

#include "game/sandbox/UndoCommand.h"
#include "platform/core/Ref.h"

namespace ragbox {

class Component;
class GameObject;

class SwitchStep final : public UndoCommand {
public:
    /// `apply(true)` does the step, `apply(false)` takes it back; `made` are components that
    /// exist only for the step.
    SwitchStep(std::string what, std::function<void(bool)> apply,
               std::vector<Ref<Component>> made = {},
               std::vector<Ref<GameObject>> madeObjects = {});

    std::string describe() const override { return what_; }
    void undo() override { apply_(false); }
    void redo() override { apply_(true); }
    void forget(bool applied) override;

private:
    std::string what_;
    std::function<void(bool)> apply_;
    std::vector<Ref<Component>> made_;
    std::vector<Ref<GameObject>> madeObjects_;
};

}  // namespace ragbox
