#pragma once

namespace orbicard::inline Plover::inline Tools {

/// Base of a plain object that is made once, at the first use of its type.
template <class T>
class NormalSingleton {
public:
    virtual ~NormalSingleton() = default;

    [[nodiscard]] static T& Instance()
    {
        static T s_pInstance;
        return s_pInstance;
    }

    virtual void Initial() {}
};

} // namespace orbicard::inline Plover::inline Tools
