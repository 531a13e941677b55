#pragma once

#include "platform/core/ProcessState.h"

#include <QByteArray>
#include <QString>

namespace orbicard::Brisma::inline Utility {

/// Single DES in CBC mode over UTF-8 texts, with Base64 cipher texts. DES is broken and is no
/// protection against an attacker: use it only for texts that a peer stores this way.
///
/// A key is ASCII; it is cut, or padded with blanks, to 8 characters.
class DESHelper {
public:
    /// The initialisation vector, 8 bytes. A setting: set it once, before first use.
    static inline QByteArray& Keys = ProcessState::variable<QByteArray>();

    /// Raises std::invalid_argument for an absent text, a key that is not ASCII or a bad vector.
    static QString Encrypt(const QString& encryptString, const QString& encryptKey);

    /// "" on any failure.
    static QString Decrypt(const QString& decryptString, const QString& decryptKey);
};

} // namespace orbicard::Brisma::inline Utility
