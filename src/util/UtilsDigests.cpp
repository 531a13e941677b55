#include "util/Md5Operation.h"
#include "util/Utils.h"
#include "util/detail/Texts.h"

#include <QCryptographicHash>

namespace orbicard::Brisma::inline Utility {

QString Utils::MD5(const QString& str)
{
    return Md5Operation::Md5StringEncrypt(str).toLower();
}

QString Utils::SHA256(const QString& str)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(required(str).toUtf8(), QCryptographicHash::Sha256).toBase64());
}

QString Utils::StrEncrypt(const QString& Input, bool Encrypt)
{
    return shiftUnits(required(Input), Encrypt ? 1 : -1);
}

QString Utils::StrNcy(const QString& Input)
{
    return StrEncrypt(Input, false);
}

} // namespace orbicard::Brisma::inline Utility
