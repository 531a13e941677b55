#pragma once

#include <QtGlobal>

#include <optional>
#include <utility>

namespace orbicard {

/// A member that its owner builds once it is ready for it, such as a panel's part that needs the
/// panel's widgets, and that is there from then on. Reaching it before it is built is a fault of
/// the owner's, and stops the program with a message rather than reading freed or unmade memory.
template <class T>
class Late {
public:
    Late() = default;
    /// Built at once, for an owner that only builds it anew later.
    explicit Late(std::in_place_t) : m_value(std::in_place) {}

    template <class... Arguments>
    T& emplace(Arguments&&... arguments)
    {
        return m_value.emplace(std::forward<Arguments>(arguments)...);
    }

    T& operator*() { return built(); }
    const T& operator*() const { return built(); }
    T* operator->() { return &built(); }
    const T* operator->() const { return &built(); }

private:
    T& built() { return const_cast<T&>(std::as_const(*this).built()); }
    const T& built() const
    {
        if (!m_value)
            qFatal("A part was used before its owner built it");
        return *m_value;
    }

    std::optional<T> m_value;
};

} // namespace orbicard
