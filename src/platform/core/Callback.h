#pragma once

#include "platform/core/Tracked.h"

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <type_traits>

namespace orbicard {

/// A function that is dropped together with its owner.
///
///     {this, &Panel::refresh}     // has an identity: can be attached once, restarted, removed
///     {this, [this] { … }}        // equal to no other callback
///     [&] { … }                   // has no owner, so what it captures must outlive it
///
/// The function may take all of `Args` or none of them.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class Function>
    requires(!std::same_as<Function, Callback> &&
             (std::invocable<Function&, Args...> || std::invocable<Function&>))
        Callback(Function function)
        : m_function(adapted(std::move(function)))
    {
    }

    template <class Function>
    requires(!std::is_member_function_pointer_v<Function>)
        Callback(const Tracked* owner, Function function)
        : m_function(adapted(std::move(function))), m_owner(owner), m_life(owner->life())
    {
    }

    template <std::derived_from<Tracked> Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Owner* owner, Method method)
        : Callback(owner, std::bind_front(method, owner))
    {
        static_assert(sizeof method == sizeof m_method);
        std::memcpy(m_method.data(), &method, sizeof method);
    }

    /// There is a function, and its owner still exists.
    [[nodiscard]] bool isAlive() const { return m_function && !(m_owner && m_life.expired()); }
    explicit operator bool() const { return isAlive(); }

    [[nodiscard]] bool isOwnedBy(const Tracked* owner) const { return m_owner == owner; }

    /// Both are the same member function of the same living object.
    [[nodiscard]] bool isSameAs(const Callback& other) const
    {
        return m_owner == other.m_owner && m_method == other.m_method && m_method != MethodId{} &&
               isAlive() && other.isAlive();
    }

    /// Does nothing unless the callback is alive.
    void operator()(Args... args) const
    {
        if (isAlive())
            m_function(std::forward<Args>(args)...);
    }

private:
    using MethodId = std::array<std::byte, sizeof(void (Tracked::*)())>;

    template <class Function>
    static std::function<void(Args...)> adapted(Function function)
    {
        if constexpr (std::invocable<Function&, Args...>)
            return function;
        else
            return [function = std::move(function)](Args...) mutable { function(); };
    }

    std::function<void(Args...)> m_function;
    const Tracked* m_owner = nullptr;
    std::weak_ptr<const void> m_life;
    MethodId m_method{};
};

} // namespace orbicard
