/*
 * Walks the scene's objects in hierarchy order and turns each into a JSON entry, reading component
 * fields through the save functions registered with their type. capture adds the scene name, frame
 * and time around the entries, and write stores the result as indented text.
 */
#include "platform/core/StateDump.h"

#include <fstream>

#include "platform/core/Engine.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeInfo.h"

namespace ragbox {

// Position and rotation are world values but scale is the local one, so a parent's scale shows in
// its own entry and in its children's positions.
Json StateDump::captureObject(const GameObject& object) {
    const Transform& t = object.transform();
    Json entry{{"path", object.path()},
               {"tag", object.tag()},
               {"layer", object.layer()},
               {"active", object.activeSelf()},
               {"position", FieldCodec<Vector3>::save(t.position())},
               {"rotation", FieldCodec<Quaternion>::save(t.rotation())},
               {"scale", FieldCodec<Vector3>::save(t.localScale())}};
    Json components = Json::array();
    // Starts at 1, so the component at index 0 is not listed.
    for (size_t i = 1; i < object.components().size(); ++i) {
        const Component& c = *object.components()[i];
        Json fields = Json::object();
        for (const FieldInfo* field : c.type().allFields()) fields[field->name] = field->save(c);
        components.push_back(Json{{"type", c.type().name()}, {"fields", fields}});
    }
    entry["components"] = components;
    return entry;
}

Json StateDump::capture(Engine& engine) {
    Json objects = Json::array();
    for (GameObject* object : engine.scene().objectsInHierarchyOrder()) {
        objects.push_back(captureObject(*object));
    }
    return Json{{"scene", engine.scene().name()},
                {"frame", engine.time().frameCount()},
                {"time", engine.time().timeAsDouble()},
                {"objects", objects}};
}

std::string StateDump::write(Engine& engine, const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot write the state dump to " + path;
    out << capture(engine).dump(1) << '\n';
    // Closing flushes the buffer, so a late failure such as a full disk shows in the stream state
    // tested next.
    out.close();
    return out ? std::string() : "writing the state dump to " + path + " failed";
}

}  // namespace ragbox
