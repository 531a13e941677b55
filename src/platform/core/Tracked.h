#pragma once

#include <memory>

namespace orbicard {

/// Base of whatever owns callbacks or is referred to weakly. Once it is destroyed, its callbacks
/// are no longer called and every `Weak` to it reads as none.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// Expires with this object.
    [[nodiscard]] std::weak_ptr<const void> life() const { return m_life; }

protected:
    /// Counts the object as gone ahead of its destructor, for things that are freed later.
    void endLife() { m_life.reset(); }

private:
    std::shared_ptr<const void> m_life = std::make_shared<char>();
};

/// A pointer to a `Tracked` object that reads as null once the object is gone. Main thread only.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : m_object(object)
    {
        if (object)
            m_life = object->life();
    }

    [[nodiscard]] T* get() const { return m_life.expired() ? nullptr : m_object; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    T* m_object = nullptr;
    std::weak_ptr<const void> m_life;
};

} // namespace orbicard
