#pragma once
// Builds objects from scene and template files (docs/scene-format.md). Every failure throws
// LoadError with the file and the JSON pointer (or line and column for bad JSON), and leaves
// nothing half-built behind.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace ragbox {

class GameObject;
class Scene;
class TemplateLibrary;

class SceneLoader {
public:
    /// Largest scene or template file read, in bytes.
    static constexpr size_t kMaxFileBytes = 64u << 20;
    /// Deepest nesting of JSON values and of object children.
    static constexpr int kMaxDepth = 128;
    /// Most objects one file may create (templates it uses count too).
    static constexpr size_t kMaxObjects = 200000;

    /// Reads (through ContentFile) and parses a JSON file.
    static Json parseFile(const std::string& path);
    /// parseFile() of a file named by content, which must resolve inside the folder `root`.
    static Json parseFileInside(const std::string& root, const std::string& path);
    /// Parses JSON text; `file` names it in errors.
    static Json parseText(const std::string& text, const std::string& file);

    /// Builds a scene document's objects as new roots of `scene`, inside the caller's batch.
    /// References resolve among the new roots and `extraRoots` (objects kept across loads).
    static std::vector<GameObject*> loadScene(Scene& scene, const Json& document,
                                              const std::string& file, TemplateLibrary& templates,
                                              const std::vector<GameObject*>& extraRoots = {});
    /// Builds a template document's single root object in `store`. `registerRoot` is called
    /// once the objects exist and before references resolve, so a template may refer to itself.
    static GameObject& loadTemplate(Scene& store, const Json& document, const std::string& file,
                                    TemplateLibrary& templates,
                                    const std::function<void(GameObject&)>& registerRoot);
};

}  // namespace ragbox
