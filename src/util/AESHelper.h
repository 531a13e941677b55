#pragma once

#include "platform/core/ProcessState.h"

#include <QByteArray>
#include <QString>

namespace orbicard::Brisma::inline Utility {

/// AES-256 in CBC mode over UTF-8 texts, with Base64 cipher texts. The vector is fixed and nothing
/// is authenticated: equal texts encipher alike, and tampering can go unnoticed.
///
/// A key is ASCII; it is cut, or padded with blanks, to 32 characters.
class AESHelper {
public:
    /// The initialisation vector, 16 bytes. A setting: set it once, before first use.
    static inline QByteArray& Keys = ProcessState::variable<QByteArray>();

    /// Raises std::invalid_argument for an absent text, a key that is not ASCII or a bad vector.
    static QString Encrypt(const QString& encryptString, const QString& encryptKey);

    /// "" on any failure.
    static QString Decrypt(const QString& decryptString, const QString& decryptKey);
};

} // namespace orbicard::Brisma::inline Utility
