#pragma once
// State of one load of a scene or template file: where in the file we are (as a JSON
// pointer, for error messages), the references to resolve once every object exists, and the
// services of the engine the file is loaded into (values naming shared assets, such as clips
// and materials, are found through them).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineServices.h"

namespace ragbox {

class GameObject;
class Component;

/// What a reference text in a file names: an object, and possibly one of its components.
struct ResolvedTarget {
    GameObject* object = nullptr;
    Component* component = nullptr;
};

/// Turns reference texts ("Player/Camera", "Player:Camera", "template:blood") into targets.
class RefResolver {
public:
    virtual ~RefResolver() = default;
    /// Sets `error` and returns an empty target when the text names nothing.
    virtual ResolvedTarget resolve(std::string_view text, std::string& error) = 0;
};

class LoadContext {
public:
    /// Assigns a resolved target; returns an error text, or empty on success.
    using Fixup = std::function<std::string(const ResolvedTarget&)>;

    LoadContext(std::string file, RefResolver* resolver = nullptr);
    /// A load into the engine that owns `services`.
    LoadContext(std::string file, EngineServices& services);
    /// The resolver for deferred references (the object builder of this file).
    void setResolver(RefResolver& resolver) { resolver_ = &resolver; }

    const std::string& file() const { return file_; }
    /// The services of the engine loaded into; null for a load outside any engine.
    EngineServices* services() const { return services_; }
    void setServices(EngineServices& services) { services_ = &services; }
    /// The engine's service `S`; fails the load when there is no engine to ask.
    template <class S>
    S& service() const {
        if (!services_)
            fail("this value names a shared asset, which only a load into an engine can find");
        return services_->get<S>();
    }
    /// JSON pointer of the value being read ("/objects/2/components/0/mass").
    std::string pointer() const;
    /// Throws LoadError "FILE: POINTER: what".
    [[noreturn]] void fail(const std::string& what) const;

    /// Enters a member or element for the lifetime of the returned guard.
    class Scope {
    public:
        Scope(LoadContext& context, std::string segment);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        LoadContext& context_;
    };
    Scope enter(std::string_view member) { return Scope(*this, std::string(member)); }
    Scope enter(size_t index) { return Scope(*this, std::to_string(index)); }

    /// Resolves `text` after every object of the file exists, then runs `fixup`.
    void defer(std::string text, Fixup fixup);
    /// Runs the deferred fixups; the first failure throws with the pointer it was read at.
    void resolveDeferred();

private:
    struct Deferred {
        std::string text;
        std::string pointer;
        Fixup fixup;
    };
    std::string file_;
    RefResolver* resolver_;
    EngineServices* services_ = nullptr;
    std::vector<std::string> path_;
    std::vector<Deferred> deferred_;
};

}  // namespace ragbox
