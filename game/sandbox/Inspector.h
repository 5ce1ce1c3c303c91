#pragma once
// The sandbox's edit panel. When it is enabled, and whenever the editor's selection changes
// while it is, it takes the selection and loads the object's position and rotation in the
// world (Euler degrees, Z-X-Y, each in [0, 360)) and its local scale into nine input fields as
// whole numbers: a player places things in the yard, and a part of a larger object would
// otherwise read as (0, 0, 0) beside its parent. UpdatePos reads the nine texts back and
// applies them; spawn places the chosen template where the camera looks, facing out of the
// surface; delete removes the object.
#include <array>
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Camera;
class Editor;
class InputField;

class Inspector : public Behaviour {
public:
    /// Source of the selection. Scene-set.
    Ref<Editor> editor;
    /// The object being edited: the editor's selection, taken while the panel is enabled.
    Ref<GameObject> selectedObject;
    /// The template spawn places. Scene-set.
    Ref<GameObject> selectedSpawnObject;
    /// Camera whose position and forward direction choose the spawn point. Scene-set.
    Ref<Camera> cam;
    /// Working copy of the world position and rotation (degrees) and the local scale.
    float posX = 0, posY = 0, posZ = 0;
    float rotX = 0, rotY = 0, rotZ = 0;
    float scaleX = 0, scaleY = 0, scaleZ = 0;
    /// The texts of the nine components. Scene-set.
    Ref<InputField> Xpos, Ypos, Zpos;
    Ref<InputField> Xrot, Yrot, Zrot;
    Ref<InputField> Xscale, Yscale, Zscale;

    /// Applies the nine texts to the selected object; one that is not a number applies none.
    void UpdatePos();
    /// Places a copy of selectedSpawnObject on the surface up to 10 units ahead of `cam`.
    void spawn();
    /// Destroys the selected object (at the end of the frame); in a scene with an undo
    /// history it is stashed there instead, so that undo can bring it back.
    void delete_();

    /// Loads the editor's selection into the fields.
    void onEnable() override;
    /// Loads it again when another object has been picked.
    void onFrame() override;
    static void describe(TypeBuilder<Inspector>& t);

private:
    using Values = std::array<float, 9>;
    std::array<Ref<InputField>*, 9> fields();
    std::array<float*, 9> values();
    void setValues(const Values& v);
    void load();
    std::optional<Values> parseFields();
    void apply(const Values& parsed);
    void placeSpawn();
};

}  // namespace ragbox
