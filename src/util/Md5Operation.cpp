#include "util/Md5Operation.h"

#include "util/detail/Texts.h"

#include <QCryptographicHash>

namespace orbicard::Brisma::inline Utility {

QByteArray Md5Operation::MD5Encrypt(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5);
}

QString Md5Operation::Md5StringEncrypt(const QString& data)
{
    return QString::fromLatin1(MD5Encrypt(required(data).toUtf8()).toHex().toUpper());
}

} // namespace orbicard::Brisma::inline Utility
