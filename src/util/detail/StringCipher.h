#pragma once

#include <QByteArray>
#include <QString>

#include <openssl/types.h>

namespace orbicard::Brisma::inline Utility {

/// A CBC block cipher with PKCS#7 padding between UTF-8 texts and Base64, keyed by a text.
class StringCipher {
public:
    static StringCipher aes(QByteArray vector);
    static StringCipher des(QByteArray vector);

    QString encrypt(const QString& plain, const QString& key) const;

    /// "" on any failure.
    QString decrypt(const QString& base64, const QString& key) const;

private:
    enum class Direction { Decrypt = 0, Encrypt = 1 };

    StringCipher(const EVP_CIPHER* algorithm, int keyLength, QByteArray vector);

    QByteArray keyBytes(const QString& key) const;
    QByteArray transform(const QByteArray& input, const QString& key, Direction direction) const;

    const EVP_CIPHER* m_algorithm;
    int m_keyLength;
    QByteArray m_vector;
};

} // namespace orbicard::Brisma::inline Utility
