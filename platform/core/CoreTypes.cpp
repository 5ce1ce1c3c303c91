/*
 * Enters the engine's base types into the type registry, with the properties that can be read and
 * written by name. Each property pairs a getter with a setter, so a write by name takes the same
 * path as a call from code.
 */
#include "platform/core/CoreTypes.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {
namespace {

void describeComponent(TypeBuilder<Component>& t) {
    // Going through setEnabled() means that a change made by name also notifies the scene.
    t.property("enabled", &Component::enabled, &Component::setEnabled);
}

void describeTransform(TypeBuilder<Transform>& t) {
    t.property("localPosition", &Transform::localPosition, &Transform::setLocalPosition)
        .property("localRotation", &Transform::localRotation, &Transform::setLocalRotation)
        .property("localScale", &Transform::localScale, &Transform::setLocalScale);
}

}  // namespace

void registerCoreTypes() {
    static bool done = false;
    // The flag lasts for the whole program, so every Engine can call this and only the first call
    // does the work.
    if (done) return;
    done = true;
    TypeRegistry& registry = TypeRegistry::instance();
    // Component is its own root; the builder's describe hook is a free function here
    // because Component and Transform are the engine's own classes.
    {
        auto info =
            std::make_unique<TypeInfo>("Component", std::type_index(typeid(Component)), nullptr);
        TypeBuilder<Component>::prepare(*info);
        TypeBuilder<Component> builder(*info);
        describeComponent(builder);
        registry.add(std::move(info));
    }
    {
        // Component must already be in the registry, since its entry is looked up here as the
        // parent type. Behaviour below names the same parent.
        auto info = std::make_unique<TypeInfo>("Transform", std::type_index(typeid(Transform)),
                                               &registry.of<Component>());
        TypeBuilder<Transform>::prepare(*info);
        TypeBuilder<Transform> builder(*info);
        describeTransform(builder);
        registry.add(std::move(info));
    }
    registerType<Behaviour, Component>("Behaviour");
}

}  // namespace ragbox
