#pragma once

#include <QString>

namespace orbicard::Brisma::inline Utility {

/// A keyless scrambler that shifts every UTF-16 unit by 8. It hides a text from a glance and is no
/// protection against an attacker. The result need not be well-formed Unicode.
class EncryptHelper {
public:
    static QString EnCryptStr(const QString& str);
    static QString DeCryptStr(const QString& str);
};

} // namespace orbicard::Brisma::inline Utility
