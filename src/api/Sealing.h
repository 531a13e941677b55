#pragma once

#include <QByteArray>

#include <optional>

namespace orbicard {

/// Encrypts with AES-256-GCM under a 32-byte key. The result is a random nonce, the cipher text
/// and the tag; none when the cipher fails.
std::optional<QByteArray> seal(const QByteArray& plain, const QByteArray& key);

/// None unless `sealed` is, bit for bit, something that `seal` made under this key.
std::optional<QByteArray> unseal(const QByteArray& sealed, const QByteArray& key);

} // namespace orbicard
