#pragma once
// Templates are loaded once from assets/templates/NAME.json (or from the templates/ folder
// beside the scene or template that names them, when it has that file) into a scene that
// never runs (the store) and stay immutable there; spawning copies them into the live scene.
#include <map>
#include <string>
#include <vector>

#include "platform/core/Scene.h"

namespace ragbox {

class Engine;
class LoadContext;

class TemplateLibrary {
public:
    TemplateLibrary(Engine& engine, std::string folder);

    /// The template's root, loading it on first use. Throws LoadError naming the template
    /// file (or, with `from`, the place in the file that asked for it).
    GameObject& get(const std::string& name, const LoadContext* from = nullptr);
    /// A template of the project's folder already loaded (or one added in code), or null.
    GameObject* find(const std::string& name) const;
    /// Whether `name` is being loaded right now (nesting it now would be a cycle).
    bool isLoading(const std::string& name) const;
    /// Adds a template built in code; its root must live in store().
    void add(const std::string& name, GameObject& root);
    Scene& store() { return store_; }
    const std::string& folder() const { return folder_; }

private:
    std::string fileOf(const std::string& name, const LoadContext* from) const;
    std::string keyOf(const std::string& name, const std::string& file) const;

    Engine& engine_;
    std::string folder_;
    Scene store_;
    std::map<std::string, GameObject*> loaded_;
    std::vector<std::string> loading_;
};

}  // namespace ragbox
