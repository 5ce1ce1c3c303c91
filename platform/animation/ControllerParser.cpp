/*
 * Builds an AnimatorController from a JSON document, whether it comes from a file, from text or
 * already parsed. Names in the document become indices into the controller's lists, so the order
 * of the steps matters: parameters and clips come first, then all states by name, then the
 * transitions that refer to them. The controller is changed only while it is being built and is
 * handed out as const. A fault anywhere goes through ctx.fail(), which the code relies on not to
 * return, as the lines after a failed lookup use the index.
 */
#include "platform/animation/ControllerParser.h"

#include "platform/animation/ClipParser.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/JsonReaders.h"
#include "platform/core/SceneLoader.h"

namespace ragbox {

using namespace jsonread;

std::shared_ptr<const AnimatorController> ControllerParser::parseFile(const std::string& path) {
    return parse(SceneLoader::parseFile(path), path);
}

std::shared_ptr<const AnimatorController> ControllerParser::parseText(const std::string& text,
                                                                      const std::string& file) {
    return parse(SceneLoader::parseText(text, file), file);
}

std::shared_ptr<const AnimatorController> ControllerParser::parse(const Json& document,
                                                                  const std::string& file) {
    LoadContext ctx(file);
    checkObject(document,
                {"description", "parameters", "clips", "states", "defaultState", "anyState"}, ctx);
    auto controller = std::make_shared<AnimatorController>(file);
    if (document.contains("parameters")) parseParameters(document["parameters"], *controller, ctx);
    {
        // Clips must be in place before declareStates(), which looks up each state's clip by name.
        // The braces end the "clips" scope so that later failures are not reported under it.
        auto scope = ctx.enter("clips");
        ClipParser::parseClips(required(document, "clips", ctx), *controller, ctx);
    }
    const Json& states = required(document, "states", ctx);
    declareStates(states, *controller, ctx);
    parseStates(states, *controller, ctx);
    if (document.contains("anyState")) {
        auto scope = ctx.enter("anyState");
        // Parsed after the states, since these transitions name their targets in the same way as a
        // state's own.
        controller->anyState() = parseTransitions(document["anyState"], *controller, ctx);
    }
    parseDefaultState(document, *controller, ctx);
    return controller;
}

void ControllerParser::parseParameters(const Json& j, AnimatorController& out, LoadContext& ctx) {
    auto scope = ctx.enter("parameters");
    if (!j.is_object()) ctx.fail("expected an object of parameters by name");
    for (auto& [name, value] : j.items()) {
        auto paramScope = ctx.enter(name);
        out.parameters().push_back(parseParameter(name, value, ctx));
    }
}

// A parameter is its type ("bool") or {"type": "float", "default": 1}.
AnimatorParameter ControllerParser::parseParameter(const std::string& name, const Json& j,
                                                   LoadContext& ctx) {
    AnimatorParameter parameter{name};
    // The short form leaves the default at 0, which is false for a bool and an unset trigger.
    if (j.is_string()) {
        FieldCodec<ParameterType>::load(j, parameter.type, ctx);
        return parameter;
    }
    checkObject(j, {"type", "default"}, ctx);
    {
        auto scope = ctx.enter("type");
        FieldCodec<ParameterType>::load(required(j, "type", ctx), parameter.type, ctx);
    }
    if (!j.contains("default")) return parameter;
    auto scope = ctx.enter("default");
    const Json& value = j["default"];
    // Every kind is stored as a float: an int default of 3 becomes 3.0, and true becomes 1. The
    // last two branches serve both bools and triggers.
    if (parameter.type == ParameterType::Float)
        parameter.defaultValue = codec::readFloat(value, ctx);
    else if (parameter.type == ParameterType::Int)
        parameter.defaultValue = float(codec::readInt(value, ctx));
    else if (value.is_boolean())
        parameter.defaultValue = value.get<bool>() ? 1.0f : 0.0f;
    else
        ctx.fail("the default of a bool or trigger is true or false");
    return parameter;
}

// States are named first so that transitions may point at states declared after them.
void ControllerParser::declareStates(const Json& j, AnimatorController& out, LoadContext& ctx) {
    auto scope = ctx.enter("states");
    if (!j.is_object() || j.empty()) ctx.fail("expected an object of states by name");
    for (auto& [name, state] : j.items()) {
        auto stateScope = ctx.enter(name);
        // Checks the members for both passes over the states; parseStates() does not repeat it.
        checkObject(state, {"clip", "speed", "transitions"}, ctx);
        std::string clip = text(state, "clip", ctx);
        int clipIndex = out.findClip(clip);
        // Entered only after the lookup, so that an unknown clip name is reported at the state's
        // "clip" member.
        auto clipScope = ctx.enter("clip");
        if (clipIndex < 0) ctx.fail("no clip '" + clip + "' in \"clips\"");
        AnimatorState declared;
        declared.name = name;
        declared.clip = clipIndex;
        out.states().push_back(std::move(declared));
    }
}

void ControllerParser::parseStates(const Json& j, AnimatorController& out, LoadContext& ctx) {
    auto scope = ctx.enter("states");
    size_t index = 0;
    for (auto& [name, state] : j.items()) {
        auto stateScope = ctx.enter(name);
        // Both passes walk the same JSON object, so the running index meets the states in the
        // order declareStates() added them. The reference stays valid because no state is added in
        // this pass.
        AnimatorState& target = out.states()[index++];
        target.speed = number(state, "speed", 1, ctx);
        if (!state.contains("transitions")) continue;
        auto transitionsScope = ctx.enter("transitions");
        target.transitions = parseTransitions(state["transitions"], out, ctx);
    }
}

std::vector<AnimatorTransition> ControllerParser::parseTransitions(
    const Json& j, const AnimatorController& controller, LoadContext& ctx) {
    if (!j.is_array()) ctx.fail("expected an array of transitions");
    std::vector<AnimatorTransition> out;
    for (size_t i = 0; i < j.size(); ++i) {
        auto scope = ctx.enter(i);
        // The order of the array is kept, because the first open transition wins when the
        // controller plays.
        out.push_back(parseTransition(j[i], controller, ctx));
    }
    return out;
}

AnimatorTransition ControllerParser::parseTransition(const Json& j,
                                                     const AnimatorController& controller,
                                                     LoadContext& ctx) {
    checkObject(j, {"to", "conditions", "exitTime", "blend"}, ctx);
    AnimatorTransition transition;
    std::string to = text(j, "to", ctx);
    transition.target = controller.findState(to);
    if (transition.target < 0) {
        auto scope = ctx.enter("to");
        ctx.fail("no state '" + to + "' in \"states\"");
    }
    // Left unset when absent, which differs from 0: an "exitTime" of 0 still counts as a way out
    // in the check below.
    if (j.contains("exitTime")) transition.exitTime = number(j, "exitTime", 0, ctx);
    // The struct's own 0.25 seconds is the fallback. A blend of 0 is accepted.
    transition.blend = number(j, "blend", transition.blend, ctx);
    if (transition.blend < 0) ctx.fail("\"blend\" is a time in seconds, 0 or more");
    if (j.contains("conditions")) {
        auto scope = ctx.enter("conditions");
        if (!j["conditions"].is_array()) ctx.fail("expected an array of conditions");
        for (size_t i = 0; i < j["conditions"].size(); ++i) {
            auto conditionScope = ctx.enter(i);
            transition.conditions.push_back(parseCondition(j["conditions"][i], controller, ctx));
        }
    }
    // An empty "conditions" array counts as none, so {"to": "Run", "conditions": []} fails here
    // unless it also has an "exitTime". Without either, nothing would say when the transition
    // opens.
    if (transition.conditions.empty() && !transition.exitTime) {
        ctx.fail("a transition needs \"conditions\" or an \"exitTime\"");
    }
    return transition;
}

void ControllerParser::parseDefaultState(const Json& document, AnimatorController& out,
                                         LoadContext& ctx) {
    // Without this member the default stays at index 0, the first state that declareStates()
    // added.
    if (!document.contains("defaultState")) return;
    std::string name = text(document, "defaultState", ctx);
    int state = out.findState(name);
    auto scope = ctx.enter("defaultState");
    if (state < 0) ctx.fail("no state '" + name + "' in \"states\"");
    out.setDefaultState(state);
}

namespace {

using Mode = TransitionCondition::Mode;

// Which comparison a condition object asks for; exactly one may be given, none for triggers.
const char* comparisonMember(const Json& j, LoadContext& ctx) {
    const char* found = nullptr;
    // Finding a second member is a failure, so {"greater": 0.1, "less": 0.5} is refused. Such a
    // range is written as two conditions, which must both hold. The result points to a string
    // literal and so outlives the call; it is null when no comparison is given.
    for (const char* name : {"equals", "notEquals", "greater", "less"}) {
        if (!j.contains(name)) continue;
        if (found) ctx.fail(std::string("give one of \"") + found + "\" and \"" + name + "\"");
        found = name;
    }
    return found;
}

Mode comparisonMode(std::string_view member) {
    if (member == "equals") return Mode::Equals;
    if (member == "notEquals") return Mode::NotEquals;
    // Anything but "greater" falls through to Less, so the argument must be one of the four names
    // from comparisonMember().
    return member == "greater" ? Mode::Greater : Mode::Less;
}

float comparedValue(const Json& j, ParameterType type, Mode mode, LoadContext& ctx) {
    // The parameter's type limits the comparisons: bools take equals and notEquals, floats take
    // greater and less, and ints take all four. For example, "equals": 0.5 on a float parameter
    // fails, while "notEquals": 3 on an int gives 3.0. Triggers do not get this far, as
    // parseCondition() returns before calling here.
    bool ordering = mode == Mode::Greater || mode == Mode::Less;
    if (type == ParameterType::Bool) {
        if (ordering || !j.is_boolean())
            ctx.fail("a bool parameter is compared with equals/notEquals true or false");
        return j.get<bool>() ? 1.0f : 0.0f;
    }
    if (type == ParameterType::Float && !ordering)
        ctx.fail("a float parameter is compared with greater or less");
    if (type == ParameterType::Int) return float(codec::readInt(j, ctx));
    return codec::readFloat(j, ctx);
}

}  // namespace

TransitionCondition ControllerParser::parseCondition(const Json& j,
                                                     const AnimatorController& controller,
                                                     LoadContext& ctx) {
    checkObject(j, {"parameter", "equals", "notEquals", "greater", "less"}, ctx);
    std::string name = text(j, "parameter", ctx);
    TransitionCondition condition;
    condition.parameter = controller.findParameter(name);
    if (condition.parameter < 0) {
        auto scope = ctx.enter("parameter");
        ctx.fail("no parameter '" + name + "' in \"parameters\"");
    }
    // The type has to be known before the comparison is read, since it decides which members and
    // values are allowed.
    ParameterType type = controller.parameters()[size_t(condition.parameter)].type;
    const char* member = comparisonMember(j, ctx);
    if (type == ParameterType::Trigger) {
        if (member) ctx.fail("a trigger condition names only its \"parameter\"");
        condition.mode = Mode::Trigger;
        // The threshold keeps its 0, as a trigger is tested only for being set.
        return condition;
    }
    if (!member) ctx.fail("give \"equals\", \"notEquals\", \"greater\" or \"less\"");
    condition.mode = comparisonMode(member);
    // A value of the wrong kind is reported at the comparison itself, such as "greater", rather
    // than at the whole condition.
    auto scope = ctx.enter(member);
    condition.threshold = comparedValue(j[member], type, condition.mode, ctx);
    return condition;
}

}  // namespace ragbox
