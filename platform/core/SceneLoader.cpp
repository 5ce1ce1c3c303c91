/*
 * Turns JSON text into live objects: the text is read under a size limit, checked for depth,
 * parsed, and handed as a document to an ObjectBuilder that fills a scene. A LoadContext goes with
 * each build, tracking the place in the document for error messages and holding back references.
 * Both loaders build first, then give the builder its roots, then resolve, because a reference can
 * name an object that comes later in the file.
 */
#include "platform/core/SceneLoader.h"

#include <fstream>
#include <sstream>

#include "platform/core/ContentFile.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/LoadError.h"
#include "platform/core/ObjectBuilder.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneSave.h"

namespace ragbox {
namespace {

// Both numbers start at 1 and the column counts bytes, not characters: for "ab", a newline and
// "cd", byte 4 gives 2:2. An offset past the end gives the position just after the text.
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

constexpr size_t kNoPlace = std::string::npos;

// The byte at which arrays and objects first nest more than `limit` deep, skipping the text
// of strings, or kNoPlace. A scan of its own, because the JSON library's parse callback that
// could count depth looks through every element of the enclosing array at the end of each
// object: a file of 200 000 objects would take minutes to read.
size_t deeperThanAt(const std::string& text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so that an escaped quote does not end the
                // string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return i;
        } else if (c == ']' || c == '}') {
            // Stray closers can take this below zero, but the parser rejects such text at that
            // closer, before any nesting after it.
            --depth;
        }
    }
    return kNoPlace;
}

// The library's message from `word` on, without its "[json.exception...]" prefix.
std::string fromWord(const std::string& message, const char* word) {
    size_t at = message.find(word);
    return message.substr(at == std::string::npos ? 0 : at);
}

// ":line:column" of the number that "number overflow parsing '1e400'" quotes. The library
// gives no position; the number's first appearance is where the parser, reading forwards,
// met it.
std::string overflowPlace(const std::string& text, const std::string& message) {
    size_t open = message.find('\'');
    size_t close = message.rfind('\'');
    // A lone quote makes both searches land on the same index, which counts as no quoted number.
    if (open == std::string::npos || close <= open) return "";
    size_t at = text.find(message.substr(open + 1, close - open - 1));
    return at == std::string::npos ? "" : ":" + lineAndColumn(text, at);
}

void checkMembers(const Json& document, std::initializer_list<const char*> allowed,
                  LoadContext& ctx) {
    if (!document.is_object()) ctx.fail("the file must hold a JSON object");
    for (auto& [key, value] : document.items()) {
        bool known = false;
        for (const char* a : allowed) known = known || key == a;
        if (!known) {
            // Entered so that the error points at the offending member, not at the whole document.
            auto scope = ctx.enter(key);
            ctx.fail("unknown member '" + key + "'");
        }
    }
}

}  // namespace

Json SceneLoader::parseFile(const std::string& path) {
    return parseText(ContentFile::read(path, kMaxFileBytes), path);
}

Json SceneLoader::parseFileInside(const std::string& root, const std::string& path) {
    return parseText(ContentFile::readInside(root, path, kMaxFileBytes), path);
}

Json SceneLoader::parseText(const std::string& text, const std::string& file) {
    // Runs before the parser sees the text. The limit is doubled because each level of children
    // costs an array and an object: 256 nested levels pass, and the 257th is refused at its
    // opening bracket.
    if (size_t at = deeperThanAt(text, kMaxDepth * 2); at != kNoPlace) {
        throw LoadError(file + ":" + lineAndColumn(text, at) +
                        ": values are nested too deeply (more than " +
                        std::to_string(kMaxDepth * 2) + " levels)");
    }
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        // The library counts bytes from 1 while lineAndColumn takes an offset from 0; the test
        // keeps an unsigned 0 from wrapping.
        throw LoadError(file + ":" + lineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0) +
                        ": invalid JSON: " + fromWord(e.what(), "parse error"));
    } catch (const Json::out_of_range& e) {
        throw LoadError(file + overflowPlace(text, e.what()) +
                        ": invalid JSON: " + fromWord(e.what(), "number overflow"));
    }
}

std::vector<GameObject*> SceneLoader::loadScene(Scene& scene, const Json& document,
                                                const std::string& file, TemplateLibrary& templates,
                                                const std::vector<GameObject*>& extraRoots) {
    LoadContext ctx(file, scene.engine().services());
    checkMembers(document, {"name", "save", "objects"}, ctx);
    // Checked before anything is built; a scene without a "save" member is an ordinary one and
    // skips this.
    if (document.contains("save")) {
        if (std::string wrong = SceneSave::checkDocument(document); !wrong.empty()) {
            auto scope = ctx.enter("save");
            ctx.fail("refused: " + wrong);
        }
    }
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
    // With 3 new roots and 2 kept ones, references see 5 roots but the caller gets only the 3 new
    // ones back.
    std::vector<GameObject*> scopeRoots = roots;
    scopeRoots.insert(scopeRoots.end(), extraRoots.begin(), extraRoots.end());
    builder.setRoots(scopeRoots);
    ctx.resolveDeferred();
    return roots;
}

GameObject& SceneLoader::loadTemplate(Scene& store, const Json& document, const std::string& file,
                                      TemplateLibrary& templates,
                                      const std::function<void(GameObject&)>& registerRoot) {
    LoadContext ctx(file, store.engine().services());
    ObjectBuilder builder(store, templates, ctx, ObjectBuilder::Scope::Template);
    Scene::Batch batch(store);
    try {
        GameObject& root = builder.build(document, nullptr);
        // References in a template are resolved against its own root alone, unlike those of a
        // scene.
        builder.setRoots({&root});
        registerRoot(root);
        ctx.resolveDeferred();
        return root;
    } catch (...) {
        // Reached also when registerRoot or a reference fails, so objects already built go with
        // the batch instead of staying in the store.
        batch.abandon();
        throw;
    }
}

}  // namespace ragbox
