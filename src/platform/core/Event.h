#pragma once

#include "platform/core/Callback.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace orbicard {

/// A list of listeners, called in the order in which they were added. Main thread only.
/// While the event is being raised, a listener may add and remove listeners or destroy the event;
/// those added wait for the next time, those removed are not called any more.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { clear(); }

    /// A member function that already listens is not added again.
    void add(Listener listener)
    {
        if (contains(listener))
            return;
        rebuildWithout([](const Listener&) { return false; });
        m_entries->push_back(std::make_shared<Entry>(std::move(listener)));
    }

    /// Makes `listener` the only one.
    void set(Listener listener)
    {
        clear();
        add(std::move(listener));
    }

    void remove(const Listener& listener)
    {
        rebuildWithout([&](const Listener& each) { return each.isSameAs(listener); });
    }

    void removeAllOf(const Tracked* owner)
    {
        rebuildWithout([&](const Listener& each) { return each.isOwnedBy(owner); });
    }

    void clear()
    {
        if (const auto entries = std::exchange(m_entries, nullptr)) {
            for (const auto& entry : *entries)
                entry->isRemoved = true;
        }
    }

    [[nodiscard]] bool contains(const Listener& listener) const
    {
        return anyListener([&](const Listener& each) { return each.isSameAs(listener); });
    }

    [[nodiscard]] bool hasListeners() const { return anyListener(&Listener::isAlive); }

    void raise(Args... args) const
    {
        if (const auto entries = m_entries) {
            for (const auto& entry : *entries) {
                if (!entry->isRemoved)
                    entry->listener(args...);
            }
        }
    }

private:
    struct Entry {
        explicit Entry(Listener callback) : listener(std::move(callback)) {}
        Listener listener;
        bool isRemoved = false;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    template <class Test>
    bool anyListener(Test test) const
    {
        return m_entries && std::any_of(m_entries->begin(), m_entries->end(), [&](auto& entry) {
                   return std::invoke(test, entry->listener);
               });
    }

    // Changes go into a new list, so raising walks a stable one without having to copy it.
    template <class Test>
    void rebuildWithout(Test isUnwanted)
    {
        auto kept = std::make_shared<Entries>();
        if (m_entries) {
            for (const auto& entry : *m_entries) {
                entry->isRemoved = !entry->listener.isAlive() || isUnwanted(entry->listener);
                if (!entry->isRemoved)
                    kept->push_back(entry);
            }
        }
        m_entries = std::move(kept);
    }

    std::shared_ptr<Entries> m_entries;
};

} // namespace orbicard
