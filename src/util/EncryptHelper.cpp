#include "util/EncryptHelper.h"

#include "util/detail/Texts.h"

namespace orbicard::Brisma::inline Utility {

constexpr int scrambleStep = 8;

QString EncryptHelper::EnCryptStr(const QString& str)
{
    return shiftUnits(required(str), scrambleStep);
}

QString EncryptHelper::DeCryptStr(const QString& str)
{
    return shiftUnits(required(str), -scrambleStep);
}

} // namespace orbicard::Brisma::inline Utility
