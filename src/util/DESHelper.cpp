#include "util/DESHelper.h"

#include "util/detail/StringCipher.h"

namespace orbicard::Brisma::inline Utility {

QString DESHelper::Encrypt(const QString& encryptString, const QString& encryptKey)
{
    return StringCipher::des(Keys).encrypt(encryptString, encryptKey);
}

QString DESHelper::Decrypt(const QString& decryptString, const QString& decryptKey)
{
    return StringCipher::des(Keys).decrypt(decryptString, decryptKey);
}

} // namespace orbicard::Brisma::inline Utility
