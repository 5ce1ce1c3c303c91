#pragma once
// Builds scene objects from the JSON object entries of a scene or template file, and
// resolves the reference texts in it. Used by SceneLoader.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/LoadContext.h"

namespace ragbox {

class GameObject;
class Scene;
class TemplateLibrary;
class Transform;
class Component;

class ObjectBuilder : public RefResolver {
public:
    /// In a template file, paths are relative to its root; in a scene, to the scene's roots.
    enum class Scope { Scene, Template };

    ObjectBuilder(Scene& scene, TemplateLibrary& templates, LoadContext& context, Scope scope);

    /// Builds one object entry (and its children) under `parent`.
    GameObject& build(const Json& entry, Transform* parent, int depth = 0);
    /// Objects that references may start from (set after building).
    void setRoots(std::vector<GameObject*> roots) { roots_ = std::move(roots); }

    ResolvedTarget resolve(std::string_view text, std::string& error) override;

private:
    GameObject& makeObject(const Json& entry, Transform* parent, int depth);
    void applyObjectMembers(GameObject& object, const Json& entry);
    void applyComponents(GameObject& object, const Json& list, bool fromTemplate);
    void applyFields(Component& component, const Json& entry);
    GameObject& loadTemplate(const std::string& name);
    GameObject* findPath(std::string_view path, std::string& error) const;
    ResolvedTarget pickComponent(GameObject& object, std::string_view typeName,
                                 std::string& error) const;

    Scene& scene_;
    TemplateLibrary& templates_;
    LoadContext& ctx_;
    Scope scope_;
    std::vector<GameObject*> roots_;
    size_t objectsBuilt_ = 0;
};

}  // namespace ragbox
