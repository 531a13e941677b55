#pragma once

#include "platform/device/KeyStore.h"

#include <QString>

#include <functional>

namespace orbicard {

/// Keeps the key in the user's keychain or, where there is none, in a file only its owner can read.
/// The keychain is asked once, and only when the key is needed, since it may prompt the user.
class DesktopKeyStore final : public KeyStore {
public:
    struct Keychain {
        /// Empty when the keychain holds no key; none when it cannot be reached.
        std::function<std::optional<QByteArray>()> read;
        std::function<bool(const QByteArray&)> write;
    };

    /// The desktop's secret service.
    static Keychain systemKeychain();

    DesktopKeyStore(QString keyFile, Keychain keychain);

    std::optional<QByteArray> existingKey() override;
    std::optional<QByteArray> key() override;

private:
    QString m_keyFile;
    Keychain m_keychain;
    std::optional<QByteArray> m_key;
    bool m_hasLooked = false;
    bool m_keychainAnswers = false;
};

} // namespace orbicard
