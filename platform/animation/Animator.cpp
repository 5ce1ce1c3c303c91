/*
 * Plays an animator controller on an object's bones and gives other code access to its parameters
 * by name. The controller is loaded on first need, and the setters write into the playback's value
 * array, which the next advance works from. Each animation step advances the playback, writes the
 * pose to the bones and then dispatches the events that came due. Faults are logged once and
 * otherwise leave the call without effect, so a missing controller or a misspelt name does not
 * stop the game.
 */
#include "platform/animation/Animator.h"

#include <cmath>

#include "platform/animation/AnimationModule.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LoadError.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/TypeInfo.h"

namespace ragbox {
namespace {

// Splits "Name=value" at its last '='; false when there is none.
bool splitAssignment(const std::string& text, std::string& name, std::string& value) {
    size_t at = text.rfind('=');
    // A leading '=' would give an empty name and is refused. An empty value passes, as in "Name=",
    // and is left for the callers to reject.
    if (at == std::string::npos || at == 0) return false;
    name = text.substr(0, at);
    value = text.substr(at + 1);
    return true;
}

bool parseNumber(const std::string& text, float& out) {
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    // The whole text has to be used up, so "1.5x" fails, and so does "1e99", which overflows to
    // infinity. The empty check is needed because strtof stops at the start of an empty text,
    // which would otherwise count as fully read. `out` is overwritten even on failure.
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out);
}

}  // namespace

void Animator::setController(const std::string& nameOrPath) {
    // Naming the same controller again keeps the running state, but also means that a failed load
    // is not retried.
    if (nameOrPath == controllerName_ && loadTried_) return;
    controllerName_ = nameOrPath;
    loadTried_ = false;
    // Parameter values and the current state go with the playback. The binding is cleared too, so
    // that the next animate binds the bones for the new controller.
    playback_.reset();
    binding_ = BoneBinding();
}

const AnimatorController* Animator::loadedController() {
    AnimatorPlayback* p = playback();
    return p ? &p->controller() : nullptr;
}

// Makes one attempt per controller name. After a failure it returns null on every call until
// setController gives a different name, so callers must check the result.
AnimatorPlayback* Animator::playback() {
    if (playback_ || loadTried_) return playback_.get();
    loadTried_ = true;
    if (controllerName_.empty()) return nullptr;
    AnimationModule* module = engine().module<AnimationModule>();
    if (!module) {
        reportOnce("no animation module is installed");
        return nullptr;
    }
    bool loadedNow = false;
    const ControllerLibrary::Result& loaded =
        module->controllers().get(controllerName_, &loadedNow);
    // Logged only when this call did the loading, so a result the library already held brings no
    // second message.
    if (!loaded.controller && loadedNow) log().error(loaded.error);
    if (loaded.controller) playback_ = std::make_unique<AnimatorPlayback>(loaded.controller);
    return playback_.get();
}

// Finds the slot of a parameter, or reports and returns null when there is no controller, no such
// name or a different declared type. Types are not converted: setBool on a trigger is refused. The
// pointer leads into the current playback and must not be kept across a change of controller.
float* Animator::parameter(std::string_view name, ParameterType type) {
    AnimatorPlayback* p = playback();
    if (!p) {
        reportOnce("has no usable controller; parameter '" + std::string(name) + "' ignored");
        return nullptr;
    }
    int index = p->controller().findParameter(name);
    if (index < 0) {
        reportOnce("controller " + p->controller().file() + " has no parameter '" +
                   std::string(name) + "'");
        return nullptr;
    }
    ParameterType declared = p->controller().parameters()[size_t(index)].type;
    if (declared != type) {
        reportOnce("parameter '" + std::string(name) + "' is a " +
                   std::string(parameterTypeName(declared)) + ", not a " +
                   std::string(parameterTypeName(type)));
        return nullptr;
    }
    return &p->values()[size_t(index)];
}

void Animator::setBool(std::string_view name, bool value) {
    if (float* v = parameter(name, ParameterType::Bool)) *v = value ? 1.0f : 0.0f;
}

bool Animator::getBool(std::string_view name) {
    float* v = parameter(name, ParameterType::Bool);
    return v && *v != 0;
}

void Animator::setFloat(std::string_view name, float value) {
    if (float* v = parameter(name, ParameterType::Float)) *v = value;
}

float Animator::getFloat(std::string_view name) {
    float* v = parameter(name, ParameterType::Float);
    return v ? *v : 0.0f;
}

void Animator::setInteger(std::string_view name, int value) {
    // The slots hold floats for all four types, so whole numbers are exact only up to 16,777,216.
    if (float* v = parameter(name, ParameterType::Int)) *v = float(value);
}

int Animator::getInteger(std::string_view name) {
    float* v = parameter(name, ParameterType::Int);
    return v ? int(*v) : 0;
}

void Animator::setTrigger(std::string_view name) {
    if (float* v = parameter(name, ParameterType::Trigger)) *v = 1;
}

void Animator::resetTrigger(std::string_view name) {
    if (float* v = parameter(name, ParameterType::Trigger)) *v = 0;
}

void Animator::play(const std::string& state) {
    AnimatorPlayback* p = playback();
    int index = p ? p->controller().findState(state) : -1;
    if (index < 0) {
        // Also reached when there is no controller at all.
        reportOnce("cannot play state '" + state + "': the controller has no such state");
        return;
    }
    p->play(index);
}

std::string Animator::currentStateName() {
    AnimatorPlayback* p = playback();
    // Without a controller the queries answer with neutral values: an empty name here, 0 for the
    // time and false for a transition.
    return p ? p->controller().states()[size_t(p->state())].name : std::string();
}

float Animator::normalizedTime() {
    AnimatorPlayback* p = playback();
    return p ? p->normalizedTime() : 0.0f;
}

bool Animator::isInTransition() {
    AnimatorPlayback* p = playback();
    return p && p->inTransition();
}

void Animator::animate(float deltaSeconds) {
    AnimatorPlayback* p = playback();
    if (!p) return;
    // Binding waits until now because it needs the loaded controller, and it has to come before
    // advance, since bindBones also gives the playback its rest pose.
    if (!binding_.bound()) bindBones();
    // A negative speed counts as 0, so it freezes the clip instead of playing it backwards.
    const auto& fired = p->advance(deltaSeconds * std::max(speed, 0.0f));
    // Written before the events go out, so their operations find the bones in this frame's pose.
    binding_.write(p->pose());
    // Copied first: an event's operation may change this animator's parameters or state.
    std::vector<AnimatorPlayback::FiredEvent> due(fired.begin(), fired.end());
    for (const auto& f : due) {
        // Checked again before each call: an event that disables this animator or its object stops
        // the remaining repeats and the events after it.
        for (int i = 0; i < f.count && isActiveAndEnabled(); ++i) dispatch(*f.event);
    }
}

void Animator::bindBones() {
    binding_.bind(transform(), playback_->controller());
    // A missing bone is only reported; the others are still bound and animated.
    for (const std::string& path : binding_.missing()) {
        reportOnce("bone '" + path + "' of " + playback_->controller().file() + " is not below it");
    }
    playback_->setRestPose(binding_.restPose());
}

void Animator::dispatch(const AnimationEvent& event) {
    // A field name takes precedence, and `operation` is then ignored.
    if (!event.field.empty()) {
        setFieldFromEvent(event);
        return;
    }
    // An event that no component answers passes without an error.
    const auto options = MessageOptions::DontRequireReceiver;
    if (event.upwards)
        gameObject().sendMessageUpwards(event.operation, event.argument, options);
    else
        gameObject().sendMessage(event.operation, event.argument, options);
}

// Writes the field into the first component (here, then up the parents when allowed) whose
// type registers it, through the same reader that scene files use.
void Animator::setFieldFromEvent(const AnimationEvent& event) {
    for (GameObject* o = &gameObject(); o; o = event.upwards ? o->parent() : nullptr) {
        for (const auto& component : o->components()) {
            const FieldInfo* field = component->type().findField(event.field);
            if (!field) continue;
            LoadContext ctx(playback_->controller().file() + " event '" + event.field + "'",
                            engine().services());
            try {
                field->load(*component, event.value, ctx);
            } catch (const LoadError& e) {
                // A value that the reader refuses is reported, and the search still ends here
                // rather than trying another component with a field of the same name.
                reportOnce(e.what());
            }
            return;
        }
    }
}

// An animation event carries a single argument, so name and value share one string. Only
// lower-case "true" and "false" are taken; "True" is reported.
void Animator::SetBoolOp(std::string assignment) {
    std::string name, value;
    bool ok = splitAssignment(assignment, name, value) && (value == "true" || value == "false");
    if (ok)
        setBool(name, value == "true");
    else
        reportOnce("SetBool takes \"Name=true\" or \"Name=false\", not \"" + assignment + "\"");
}

void Animator::SetFloatOp(std::string assignment) {
    std::string name, value;
    float number = 0;
    bool ok = splitAssignment(assignment, name, value) && parseNumber(value, number);
    if (ok)
        setFloat(name, number);
    else
        reportOnce("SetFloat takes \"Name=number\", not \"" + assignment + "\"");
}

void Animator::SetIntegerOp(std::string assignment) {
    std::string name, value;
    float number = 0;
    bool ok = splitAssignment(assignment, name, value) && parseNumber(value, number) &&
              number == std::floor(number);
    if (ok)
        setInteger(name, int(number));
    else
        reportOnce("SetInteger takes \"Name=whole number\", not \"" + assignment + "\"");
}

void Animator::onEnable() {
    if (AnimationModule* module = engine().module<AnimationModule>()) module->add(*this);
}

void Animator::onDisable() {
    if (AnimationModule* module = engine().module<AnimationModule>()) module->remove(*this);
}

void Animator::onDestroy() {
    // The module holds plain pointers, so an animator must be off its list before it goes away.
    onDisable();
}

// A fault of the scene or controller would otherwise repeat every frame.
void Animator::reportOnce(const std::string& what) {
    std::string line = "animator on '" + gameObject().path() + "': " + what;
    // The object's path is part of the key, so the same fault on a renamed or moved object is
    // logged again.
    if (reported_.insert(line).second) log().error(line);
}

void Animator::describe(TypeBuilder<Animator>& t) {
    // A property rather than a field, so that loading a scene goes through setController and its
    // reset. The operations below take strings and are registered under the names that events and
    // messages use.
    t.property("controller", &Animator::controller, &Animator::setController)
        .field("speed", &Animator::speed)
        .op("SetBool", &Animator::SetBoolOp)
        .op("SetFloat", &Animator::SetFloatOp)
        .op("SetInteger", &Animator::SetIntegerOp)
        .op("SetTrigger", &Animator::SetTriggerOp)
        .op("ResetTrigger", &Animator::ResetTriggerOp)
        .op("Play", &Animator::PlayOp);
}

}  // namespace ragbox
