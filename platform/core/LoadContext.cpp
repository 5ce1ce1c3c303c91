/*
 * Tracks the place in a file as a stack of segments and turns it into error text. Scope guards
 * push and pop that stack while values are read. References are queued by defer and settled later
 * by resolveDeferred, in the order they were queued.
 */
#include "platform/core/LoadContext.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/LoadError.h"

namespace ragbox {
namespace {

// JSON pointer escaping: "~" becomes "~0" and "/" becomes "~1".
std::string escapeSegment(const std::string& segment) {
    std::string out;
    for (char c : segment) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

}  // namespace

LoadContext::LoadContext(std::string file, RefResolver* resolver)
    : file_(std::move(file)), resolver_(resolver) {}

LoadContext::LoadContext(std::string file, EngineServices& services)
    : file_(std::move(file)), resolver_(nullptr), services_(&services) {}

std::string LoadContext::pointer() const {
    if (path_.empty()) return "/";
    std::string out;
    for (const auto& segment : path_) out += "/" + escapeSegment(segment);
    return out;
}

void LoadContext::fail(const std::string& what) const {
    throw LoadError(file_ + ": " + pointer() + ": " + what);
}

LoadContext::Scope::Scope(LoadContext& context, std::string segment) : context_(context) {
    context_.path_.push_back(std::move(segment));
}

LoadContext::Scope::~Scope() {
    // Pops whatever is last, so scopes must end in the reverse order of their entry.
    context_.path_.pop_back();
}

void LoadContext::defer(std::string text, Fixup fixup) {
    // The pointer is saved as text now, because path_ will have moved on by the time the reference
    // is resolved.
    deferred_.push_back({std::move(text), pointer(), std::move(fixup)});
}

void LoadContext::resolveDeferred() {
    for (const Deferred& d : deferred_) {
        std::string error;
        ResolvedTarget target = resolver_ ? resolver_->resolve(d.text, error) : ResolvedTarget{};
        if (!resolver_) error = "references cannot be resolved here";
        if (error.empty()) error = d.fixup(target);
        if (!error.empty()) throw LoadError(file_ + ": " + d.pointer + ": " + error);
    }
    // Reached only when every fixup succeeded; a throw leaves the list in place.
    deferred_.clear();
}

}  // namespace ragbox
