#pragma once
// Puts a save's component fields back after the loaded objects' start steps have run. A
// start step may reset what the save recorded (a human refills its blood, stands up its
// ragdoll; a body part forgets it came off), so the fields written in the save are applied a
// second time, once, before the first physics step. Only values that differ from what the
// start steps left are set again, so nothing is redone that needs no redoing.
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Ref.h"

namespace ragbox {

class Component;
class GameObject;
class LoadContext;
class Log;
class Scene;
class TemplateLibrary;

class SavedState {
public:
    /// `objects` is the save's "objects" array, `roots` the objects built from it, in order.
    SavedState(Json objects, const std::vector<GameObject*>& roots, std::string file);

    /// Applies the fields; an entry that no longer matches its object (a start step removed
    /// or renamed it) is skipped, and a field that fails is logged and left.
    void apply(Scene& scene, TemplateLibrary& templates, Log& log);

private:
    void applyObject(GameObject& object, const Json& entry, LoadContext& ctx, Log& log);
    void applyComponents(GameObject& object, const Json& list, LoadContext& ctx, Log& log);
    void applyFields(Component& component, const Json& entry, LoadContext& ctx, Log& log);

    Json objects_;
    std::vector<Ref<GameObject>> roots_;
    std::string file_;
};

}  // namespace ragbox
