#include "platform/core/TemplateLibrary.h"

#include <algorithm>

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

}  // namespace

TemplateLibrary::TemplateLibrary(Engine& engine, std::string folder)
    : engine_(engine), folder_(std::move(folder)), store_(engine, false, "templates") {}

std::string TemplateLibrary::fileOf(const std::string& name, const LoadContext* from) const {
    if (!safeName(name)) failAt(from, "template name '" + name + "' is not a plain name");
    return folder_ + "/" + name + ".json";
}

GameObject& TemplateLibrary::get(const std::string& name, const LoadContext* from) {
    // A template being loaded is already registered once its objects exist, so that its
    // fields may refer to itself; nesting it inside itself is caught by the loader.
    if (GameObject* found = find(name)) return *found;
    if (isLoading(name)) {
        std::string chain;
        for (const std::string& n : loading_) chain += n + " -> ";
        failAt(from, "template cycle: " + chain + name);
    }
    std::string file = fileOf(name, from);
    // A failed load also forgets the templates it pulled in: their objects go with its batch.
    auto loadedBefore = loaded_;
    loading_.push_back(name);
    try {
        Json document = SceneLoader::parseFile(file);
        GameObject& root = SceneLoader::loadTemplate(store_, document, file, *this,
                                                     [&](GameObject& r) { add(name, r); });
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
