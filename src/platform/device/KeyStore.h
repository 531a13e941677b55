#pragma once

#include <QByteArray>

#include <optional>

namespace orbicard {

/// Keeps the one secret key under which the app protects what it stores.
class KeyStore {
public:
    static constexpr qsizetype keyBytes = 32;

    virtual ~KeyStore() = default;

    /// None when no key was made yet, or it is out of reach.
    virtual std::optional<QByteArray> existingKey() = 0;
    /// Makes the key when there is none; none when it cannot be kept anywhere.
    virtual std::optional<QByteArray> key() = 0;
};

} // namespace orbicard
