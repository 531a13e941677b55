#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace orbicard {

/// Base of a facility that exists once at a time and is reached as `T::current()`.
/// Nothing is created on demand: whoever wires the app, or a test fixture, owns the instance.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    [[nodiscard]] static bool exists() { return s_current != nullptr; }

    [[nodiscard]] static T& current()
    {
        if (!s_current)
            throw std::logic_error(std::string("service is not running: ") + typeid(T).name());
        return static_cast<T&>(*s_current);
    }

protected:
    Service()
    {
        if (s_current)
            throw std::logic_error(std::string("service is already running: ") + typeid(T).name());
        s_current = this;
    }
    ~Service() { s_current = nullptr; }

private:
    static inline Service* s_current = nullptr;
};

} // namespace orbicard
