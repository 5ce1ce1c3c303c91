#pragma once
// A running scene written back as a scene file (docs/scene-format.md) that loads into the
// same state: every object's local pose, tag, layer and active flag and every component with
// all its registered fields, spelled out in full rather than as templates, so that what the
// game changed since the load (a limb torn off, a crate frozen, blood drained) comes along.
// The "save" member marks the file as a save; SavedState puts the fields back once the start
// steps, which reset some of them, have run.
#include <string>

#include "platform/core/Json.h"

namespace ragbox {

class GameObject;
class Scene;
class TypeInfo;

class SceneSave {
public:
    /// Marks a save in its "save" member, so that no other JSON file passes for one.
    static constexpr const char* kFormat = "ragbox-save";
    static constexpr int kVersion = 1;

    /// The scene as a save document; `info` becomes its "save" member (with the format and
    /// version added). Objects kept across loads are left out: they are still there when the
    /// save is loaded.
    static Json capture(Scene& scene, Json info);
    /// Empty when `document` is a save this build reads, else what is wrong with it.
    static std::string checkDocument(const Json& document);
    /// Every field of a freshly made component of `type`, as a file writes it. A save leaves
    /// out what equals these (so an unbreakable joint's infinite break force, which JSON
    /// cannot hold, is simply not written), and the restore puts them back.
    static const Json& defaultFields(const TypeInfo& type);

private:
    static Json captureObject(const GameObject& object);
    static Json captureComponents(const GameObject& object);
};

}  // namespace ragbox
