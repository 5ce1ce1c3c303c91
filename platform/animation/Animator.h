#pragma once
// Plays an animator controller on the limbs below its object. The animation module advances
// every enabled animator once per frame, after the late ticks; a disabled animator (or one
// on an inactive object) is not advanced, so its bones keep whatever pose they have.
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/animation/AnimatorPlayback.h"
#include "platform/animation/BoneBinding.h"
#include "platform/core/Component.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class AnimationModule;

class Animator : public Component {
public:
    /// Playback speed: 1 normal, 0 frozen; negative values count as 0.
    float speed = 1;

    /// The controller's name (assets/animations/NAME.json) or path; "" for none.
    const std::string& controller() const { return controllerName_; }
    /// Switches to another controller, starting again from its default state.
    void setController(const std::string& nameOrPath);
    /// The controller in use, loading it on first use; null when none is set or it is bad.
    const AnimatorController* loadedController();

    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name);
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name);
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name);
    /// Sets a trigger; the first transition that tests it clears it again.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);

    /// Jumps to the named state at its start, without a fade.
    void play(const std::string& state);
    /// The current state's name ("" without a usable controller).
    std::string currentStateName();
    /// Cycles played of the current state (1.5 = one and a half).
    float normalizedTime();
    bool isInTransition();

    /// One frame of `deltaSeconds` game time; called by the animation module.
    void animate(float deltaSeconds);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    static void describe(TypeBuilder<Animator>& t);

private:
    friend class AnimationModule;
    // Operations for scenes, bound events and animation events, which pass one argument:
    // "Name=value" for the setters, the name for triggers and states.
    void SetBoolOp(std::string assignment);
    void SetFloatOp(std::string assignment);
    void SetIntegerOp(std::string assignment);
    void SetTriggerOp(std::string name) { setTrigger(name); }
    void ResetTriggerOp(std::string name) { resetTrigger(name); }
    void PlayOp(std::string state) { play(state); }

    AnimatorPlayback* playback();
    float* parameter(std::string_view name, ParameterType type);
    void dispatch(const AnimationEvent& event);
    void setFieldFromEvent(const AnimationEvent& event);
    void bindBones();
    void reportOnce(const std::string& what);

    std::string controllerName_;
    bool loadTried_ = false;
    std::unique_ptr<AnimatorPlayback> playback_;
    BoneBinding binding_;
    std::set<std::string> reported_;
    int moduleSlot_ = -1;
};

}  // namespace ragbox
