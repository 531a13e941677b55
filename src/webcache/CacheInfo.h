#pragma once

#include <QString>

#include <memory>

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

/// The validity record of one cached answer. A result that was read from disk shares the record
/// of its index entry.
struct CacheInfo {
    /// Unix seconds.
    qint32 expires = 0;
    /// The answer's "ETag" and "Last-Modified" headers; empty when it had none.
    QString etag;
    QString lastmodified;

    /// Collections skip a pinned entry. It is never written to the index.
    [[nodiscard]] bool locked() const { return m_isLocked || !m_pins.expired(); }
    void setLocked(bool locked) { m_isLocked = locked; }

    /// Pins the record for as long as the returned handle lives. Pins add up, so a transfer that
    /// ends cannot lift the pin of another one of the same key.
    using Pin = std::shared_ptr<const void>;
    [[nodiscard]] Pin pin()
    {
        Pin handle = m_pins.lock();
        if (!handle)
            m_pins = handle = std::make_shared<char>();
        return handle;
    }

private:
    bool m_isLocked = false;
    std::weak_ptr<const void> m_pins;
};

using CacheInfoPtr = std::shared_ptr<CacheInfo>;

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
