#include "platform/core/TemplateLibrary.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/LoadContext.h"
#include "platform/core/LoadError.h"
#include "platform/core/SceneLoader.h"

namespace ragbox {
namespace {

// Template names come from content files: keep them inside the templates folder.
bool safeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/' ||
               c == '.';
    });
}

[[noreturn]] void failAt(const LoadContext* from, const std::string& what) {
    if (from) from->fail(what);
    throw LoadError(what);
}

// A scene or template opened by path may bring its own templates: the folder above its
// scenes/ or templates/ folder is searched before the project's.
std::filesystem::path folderBeside(const LoadContext* from) {
    if (!from) return {};
    std::filesystem::path folder = std::filesystem::path(from->file()).parent_path();
    std::string leaf = folder.filename().string();
    if (leaf != "scenes" && leaf != "templates") return {};
    return folder.parent_path() / "templates";
}

}  // namespace

TemplateLibrary::TemplateLibrary(Engine& engine, std::string folder)
    : engine_(engine), folder_(std::move(folder)), store_(engine, false, "templates") {}

std::string TemplateLibrary::fileOf(const std::string& name, const LoadContext* from) const {
    if (!safeName(name)) failAt(from, "template name '" + name + "' is not a plain name");
    std::string projectFile = folder_ + "/" + name + ".json";
    std::filesystem::path beside = folderBeside(from);
    if (beside.empty()) return projectFile;
    std::filesystem::path file = beside / (name + ".json");
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return projectFile;
    // The project's own scenes find the project's folder this way too.
    if (std::filesystem::equivalent(file, projectFile, error)) return projectFile;
    return file.lexically_normal().string();
}

// The project's templates are known by name alone; one from beside a scene by its file, so
// that two folders may each have their own "crate".
std::string TemplateLibrary::keyOf(const std::string& name, const std::string& file) const {
    return file == folder_ + "/" + name + ".json" ? name : file;
}

GameObject& TemplateLibrary::get(const std::string& name, const LoadContext* from) {
    std::string file = fileOf(name, from);
    std::string key = keyOf(name, file);
    // A template being loaded is already registered once its objects exist, so that its
    // fields may refer to itself; nesting it inside itself is caught by the loader.
    if (GameObject* found = find(key)) return *found;
    if (isLoading(key)) {
        std::string chain;
        for (const std::string& n : loading_) chain += n + " -> ";
        failAt(from, "template cycle: " + chain + key);
    }
    // A failed load also forgets the templates it pulled in: their objects go with its batch.
    auto loadedBefore = loaded_;
    loading_.push_back(key);
    try {
        // Confined to the folder it was found in: the project's, or the one beside the scene.
        std::string folder = std::filesystem::path(file).parent_path().string();
        Json document = SceneLoader::parseFileInside(folder, file);
        GameObject& root =
            SceneLoader::loadTemplate(store_, document, file, *this, [&](GameObject& r) {
                loaded_[key] = &r;
                store_.setTemplateName(r, name);
            });
        loading_.pop_back();
        return root;
    } catch (...) {
        loading_.pop_back();
        if (loading_.empty()) loaded_ = std::move(loadedBefore);
        throw;
    }
}

GameObject* TemplateLibrary::find(const std::string& name) const {
    auto it = loaded_.find(name);
    return it == loaded_.end() ? nullptr : it->second;
}

bool TemplateLibrary::isLoading(const std::string& name) const {
    return std::find(loading_.begin(), loading_.end(), name) != loading_.end();
}

void TemplateLibrary::add(const std::string& name, GameObject& root) {
    loaded_[name] = &root;
    store_.setTemplateName(root, name);
}

}  // namespace ragbox
