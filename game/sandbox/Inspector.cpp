/*
 * Carries a transform from the selected object to nine text fields and back. load takes the
 * editor's selection, copies its pose into the working values and writes the rounded texts;
 * UpdatePos parses the texts, updates the working values, changes the object and records an undo
 * step. Both directions go through one nine-slot order: position, rotation, scale. Spawning and
 * deleting are handed to SpawnPlacement.
 */
#include "game/sandbox/Inspector.h"

#include "game/library/spawning/ReportMissing.h"
#include "game/sandbox/Editor.h"
#include "game/sandbox/InspectorNumber.h"
#include "game/sandbox/PoseStep.h"
#include "game/sandbox/SpawnPlacement.h"
#include "game/sandbox/UndoHistory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/InputField.h"

namespace ragbox {

namespace {
// The fields in the order they are loaded and read, under their scene names.
constexpr std::array<const char*, 9> kFieldNames{"Xpos", "Ypos",   "Zpos",   "Xrot",  "Yrot",
                                                 "Zrot", "Xscale", "Yscale", "Zscale"};
}  // namespace

// The slot order must match kFieldNames, values() and the indices used in load and apply; a swap
// in one place alone would, for instance, write a rotation into a scale.
std::array<Ref<InputField>*, 9> Inspector::fields() {
    return {&Xpos, &Ypos, &Zpos, &Xrot, &Yrot, &Zrot, &Xscale, &Yscale, &Zscale};
}

// Same order as fields(): slot 4 is rotY here and Yrot there.
std::array<float*, 9> Inspector::values() {
    return {&posX, &posY, &posZ, &rotX, &rotY, &rotZ, &scaleX, &scaleY, &scaleZ};
}

void Inspector::setValues(const Values& v) {
    for (size_t i = 0; i < v.size(); ++i) *values()[i] = v[i];
}

// Loads even when the selection is unchanged, so reopening the panel picks up movement since the
// last load and drops text that was not applied.
void Inspector::onEnable() {
    load();
}

// The panel follows the selection while it is open: what it shows and what Apply and Delete act
// on are always what was picked last.
void Inspector::onFrame() {
    // Only a change of object triggers a load. While the same one stays selected its movement is
    // not shown, and text being typed is not overwritten.
    if (require(editor, "editor").selectedBody.get() != selectedObject.get()) load();
}

void Inspector::load() {
    selectedObject = require(editor, "editor").selectedBody;
    GameObject* object = selectedObject.get();
    // With nothing selected the fields and working values keep their last contents, but
    // selectedObject is already empty, so UpdatePos and delete_ do nothing.
    if (!object) return;
    const Transform& t = object->transform();
    const Vector3 position = t.position(), euler = t.eulerAngles(), scale = t.localScale();
    const Values loaded{position.x, position.y, position.z, euler.x, euler.y,
                        euler.z,    scale.x,    scale.y,    scale.z};
    // The working values keep the fractions that the texts lose: for a position x of 1.4, posX
    // holds 1.4 while the field reads "1". UpdatePos later replaces them with what the texts say.
    setValues(loaded);
    const InspectorNumber number;
    for (size_t i = 0; i < loaded.size(); ++i)
        require(*fields()[i], kFieldNames[i]).setText(number.format(loaded[i]));
}

void Inspector::UpdatePos() {
    reportMissing(*this, [this] {
        if (!selectedObject) return;
        // Parsing comes before every write: if eight texts are valid and one is "abc", neither the
        // object nor the working values change.
        std::optional<Values> parsed = parseFields();
        if (!parsed) return;
        setValues(*parsed);
        log().info("Updated Position");
        // This snapshot has to be taken before apply, since the step pairs it with a second one
        // taken afterwards. In a scene without a history the edit still applies, with no undo
        // step.
        PoseSnapshot before(*selectedObject);
        apply(*parsed);
        if (UndoHistory* history = UndoHistory::of(engine()))
            history->record(std::make_unique<PoseStep>("Edit " + selectedObject->name(),
                                                       std::move(before),
                                                       PoseSnapshot(*selectedObject)));
    });
}

// All nine are read before any is used, so a bad text anywhere leaves the object, and the
// working values, as they were.
std::optional<Inspector::Values> Inspector::parseFields() {
    const InspectorNumber number;
    Values parsed{};
    for (size_t i = 0; i < parsed.size(); ++i) {
        // The whole text must be a number; an empty field yields no value and so refuses all nine.
        std::optional<float> value = number.parse(require(*fields()[i], kFieldNames[i]).text());
        if (!value) return std::nullopt;
        parsed[i] = *value;
    }
    return parsed;
}

// Slots 0 to 2 are the world position, 3 to 5 the world rotation in degrees and 6 to 8 the local
// scale, the same spaces load reads from.
void Inspector::apply(const Values& v) {
    Transform& t = selectedObject->transform();
    t.setPositionAndRotation(Vector3(v[0], v[1], v[2]),
                             rotation::fromEuler(Vector3(v[3], v[4], v[5])));
    t.setLocalScale(Vector3(v[6], v[7], v[8]));
}

void Inspector::spawn() {
    reportMissing(*this, [this] { placeSpawn(); });
}

void Inspector::placeSpawn() {
    const GameObject* original = selectedSpawnObject.get();
    // With no template chosen, spawning quietly does nothing, and the camera is not required
    // either.
    if (!original) return;
    SpawnPlacement::place(engine(), *original, require(cam, "cam"));
}

void Inspector::delete_() {
    // With the sandbox's undo history the object waits in its stash rather than being
    // destroyed, so that Ctrl+Z brings it back.
    if (GameObject* object = selectedObject.get())
        SpawnPlacement::deleteUndoably(engine(), *object, "Delete " + object->name());
}

// delete_ is exposed as "delete", a word C++ reserves and so cannot be the method's own name.
void Inspector::describe(TypeBuilder<Inspector>& t) {
    t.field("editor", &Inspector::editor)
        .field("selectedObject", &Inspector::selectedObject)
        .field("selectedSpawnObject", &Inspector::selectedSpawnObject)
        .field("cam", &Inspector::cam)
        .field("posX", &Inspector::posX)
        .field("posY", &Inspector::posY)
        .field("posZ", &Inspector::posZ)
        .field("rotX", &Inspector::rotX)
        .field("rotY", &Inspector::rotY)
        .field("rotZ", &Inspector::rotZ)
        .field("scaleX", &Inspector::scaleX)
        .field("scaleY", &Inspector::scaleY)
        .field("scaleZ", &Inspector::scaleZ)
        .field("Xpos", &Inspector::Xpos)
        .field("Ypos", &Inspector::Ypos)
        .field("Zpos", &Inspector::Zpos)
        .field("Xrot", &Inspector::Xrot)
        .field("Yrot", &Inspector::Yrot)
        .field("Zrot", &Inspector::Zrot)
        .field("Xscale", &Inspector::Xscale)
        .field("Yscale", &Inspector::Yscale)
        .field("Zscale", &Inspector::Zscale)
        .op("UpdatePos", &Inspector::UpdatePos)
        .op("spawn", &Inspector::spawn)
        .op("delete", &Inspector::delete_);
}

}  // namespace ragbox
