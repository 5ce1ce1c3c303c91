#include "platform/core/SceneLoader.h"

#include <fstream>
#include <sstream>

#include "platform/core/GameObject.h"
#include "platform/core/LoadError.h"
#include "platform/core/ObjectBuilder.h"
#include "platform/core/Scene.h"

namespace ragbox {
namespace {

std::string lineAndColumn(const std::string& text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return std::to_string(line) + ":" + std::to_string(column);
}

void checkMembers(const Json& document, std::initializer_list<const char*> allowed,
                  LoadContext& ctx) {
    if (!document.is_object()) ctx.fail("the file must hold a JSON object");
    for (auto& [key, value] : document.items()) {
        bool known = false;
        for (const char* a : allowed) known = known || key == a;
        if (!known) {
            auto scope = ctx.enter(key);
            ctx.fail("unknown member '" + key + "'");
        }
    }
}

}  // namespace

Json SceneLoader::parseFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LoadError(path + ": cannot open the file");
    in.seekg(0, std::ios::end);
    auto size = static_cast<size_t>(in.tellg());
    if (size > kMaxFileBytes) throw LoadError(path + ": the file is larger than 64 MiB");
    in.seekg(0);
    std::string text(size, '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    return parseText(text, path);
}

Json SceneLoader::parseText(const std::string& text, const std::string& file) {
    bool tooDeep = false;
    auto limitDepth = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth * 2) tooDeep = true;
        return !tooDeep;
    };
    try {
        Json document = Json::parse(text, limitDepth);
        if (tooDeep) throw LoadError(file + ": values are nested too deeply");
        return document;
    } catch (const Json::parse_error& e) {
        if (tooDeep) throw LoadError(file + ": values are nested too deeply");
        std::string message = e.what();
        size_t detail = message.find("parse error");
        throw LoadError(file + ":" + lineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0) +
                        ": invalid JSON: " + message.substr(detail == std::string::npos ? 0 : detail));
    }
}

std::vector<GameObject*> SceneLoader::loadScene(Scene& scene, const Json& document,
                                                const std::string& file, TemplateLibrary& templates,
                                                const std::vector<GameObject*>& extraRoots) {
    LoadContext ctx(file);
    checkMembers(document, {"name", "objects"}, ctx);
    if (!document.contains("objects") || !document["objects"].is_array()) {
        auto scope = ctx.enter("objects");
        ctx.fail("a scene needs an \"objects\" array");
    }
    std::vector<GameObject*> roots;
    ObjectBuilder builder(scene, templates, ctx, ObjectBuilder::Scope::Scene);
    auto scope = ctx.enter("objects");
    const Json& objects = document["objects"];
    for (size_t i = 0; i < objects.size(); ++i) {
        auto itemScope = ctx.enter(i);
        roots.push_back(&builder.build(objects[i], nullptr));
    }
    std::vector<GameObject*> scopeRoots = roots;
    scopeRoots.insert(scopeRoots.end(), extraRoots.begin(), extraRoots.end());
    builder.setRoots(scopeRoots);
    ctx.resolveDeferred();
    return roots;
}

GameObject& SceneLoader::loadTemplate(Scene& store, const Json& document, const std::string& file,
                                      TemplateLibrary& templates,
                                      const std::function<void(GameObject&)>& registerRoot) {
    LoadContext ctx(file);
    ObjectBuilder builder(store, templates, ctx, ObjectBuilder::Scope::Template);
    Scene::Batch batch(store);
    try {
        GameObject& root = builder.build(document, nullptr);
        builder.setRoots({&root});
        registerRoot(root);
        ctx.resolveDeferred();
        return root;
    } catch (...) {
        batch.abandon();
        throw;
    }
}

}  // namespace ragbox
