#pragma once
// The two tools that join things, both aimed with the crosshair: weld (V) fixes one body to
// another (or to the level) as they are now, and rope (C) ties a rope between two points
// (each on a body or on the level) as long as they are apart. The first press marks the first
// body or point and the second makes the joint; pressing the other tool's key, or aiming the
// second press at the first body, cancels. Each join is one undo step, and the joints are the
// physics layer's WeldJoint and RopeJoint, so a saved yard keeps them.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Camera;
class Rigidbody;
class Text;
struct RaycastHit;

class JoinTools : public Behaviour {
public:
    enum class Tool { None, Weld, Rope };

    /// The camera aimed with; the one on this object at start.
    Ref<Camera> cam;
    /// Keys of the two tools.
    std::string weldKey = "v";
    std::string ropeKey = "c";
    /// How far the crosshair reaches for a body or point, scene units.
    float reach = 30;
    /// Says what the tool waits for ("Weld: aim at the second body, press V"); optional.
    Ref<Text> hint;

    /// The weld tool's press (V, or an on-screen button).
    void Weld();
    /// The rope tool's press (C, or an on-screen button).
    void Rope();
    /// Drops a first press that is waiting for its second.
    void Cancel();
    /// The tool waiting for its second press.
    Tool waiting() const { return tool_; }

    void onStart() override;
    void onFrame() override;
    static void describe(TypeBuilder<JoinTools>& t);

private:
    struct End {
        Ref<Rigidbody> body;  ///< null: the level
        Vector3 point{0};
    };
    void press(Tool tool);
    bool aim(End& end);
    void makeWeld(const End& second);
    void makeRope(const End& second);
    void say(const std::string& text);

    Tool tool_ = Tool::None;
    End first_;
};

}  // namespace ragbox
