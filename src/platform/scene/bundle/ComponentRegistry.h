#pragma once

#include "platform/scene/bundle/ComponentValues.h"

#include <concepts>

namespace orbicard {

/// The component types that bundles may name, beyond the scene's own. Higher layers add theirs
/// before content is made; adding a name again replaces it. Main thread only.
///
///     ComponentRegistry::add<Frames>("Frames");
///     Frames::Frames(const ComponentValues& values) : Rate(values.number(u"Rate", 30)) {}
class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)(const ComponentValues&);

    /// `T` is made from the `ComponentValues` if it has such a constructor, else from nothing.
    template <std::derived_from<Component> T>
    static void add(const QString& type)
    {
        add(type, [](const ComponentValues& values) -> std::unique_ptr<Component> {
            if constexpr (std::constructible_from<T, const ComponentValues&>)
                return std::make_unique<T>(values);
            else
                return std::make_unique<T>();
        });
    }

    static void add(const QString& type, Factory factory);

    /// Null for a type that nobody added.
    [[nodiscard]] static Factory find(const QString& type);
};

} // namespace orbicard
