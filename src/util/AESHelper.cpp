#include "util/AESHelper.h"

#include "util/detail/StringCipher.h"

namespace orbicard::Brisma::inline Utility {

QString AESHelper::Encrypt(const QString& encryptString, const QString& encryptKey)
{
    return StringCipher::aes(Keys).encrypt(encryptString, encryptKey);
}

QString AESHelper::Decrypt(const QString& decryptString, const QString& decryptKey)
{
    return StringCipher::aes(Keys).decrypt(decryptString, decryptKey);
}

} // namespace orbicard::Brisma::inline Utility
