#pragma once

#include <QByteArray>
#include <QString>

namespace orbicard::Brisma::inline Utility {

/// MD5 digests, for peers that ask for them. MD5 does not resist forgery.
class Md5Operation {
public:
    /// The 16-byte digest.
    static QByteArray MD5Encrypt(const QByteArray& data);

    /// The digest of the text's UTF-8 bytes as 32 uppercase hexadecimal digits.
    static QString Md5StringEncrypt(const QString& data);
};

} // namespace orbicard::Brisma::inline Utility
