#pragma once
// Reads controller files (docs/animation.md). Every fault throws LoadError naming the file
// and the JSON pointer of the bad value ("human.json: /states/run/clip: no clip 'rnu'").
#include <memory>
#include <string>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Json.h"
#include "platform/core/LoadContext.h"

namespace ragbox {

class ControllerParser {
public:
    /// Reads and parses the controller file at `path`.
    static std::shared_ptr<const AnimatorController> parseFile(const std::string& path);
    /// Parses controller text; `file` names it in messages.
    static std::shared_ptr<const AnimatorController> parseText(const std::string& text,
                                                               const std::string& file);
    /// Builds a controller from a parsed document.
    static std::shared_ptr<const AnimatorController> parse(const Json& document,
                                                           const std::string& file);

private:
    static void parseParameters(const Json& j, AnimatorController& out, LoadContext& ctx);
    static AnimatorParameter parseParameter(const std::string& name, const Json& j,
                                            LoadContext& ctx);
    static void declareStates(const Json& j, AnimatorController& out, LoadContext& ctx);
    static void parseStates(const Json& j, AnimatorController& out, LoadContext& ctx);
    static std::vector<AnimatorTransition> parseTransitions(const Json& j,
                                                            const AnimatorController& controller,
                                                            LoadContext& ctx);
    static AnimatorTransition parseTransition(const Json& j, const AnimatorController& controller,
                                              LoadContext& ctx);
    static TransitionCondition parseCondition(const Json& j, const AnimatorController& controller,
                                              LoadContext& ctx);
    static void parseDefaultState(const Json& document, AnimatorController& out, LoadContext& ctx);
};

}  // namespace ragbox
