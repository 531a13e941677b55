#pragma once

#include <QString>

namespace orbicard::Brisma::inline Utility {

/// The pattern of an address from its "@" to its end: a dotted name or a bracketed IPv4 address.
inline const QString mailDomainPattern =
    QStringLiteral(R"(@(\[([0-9]{1,3}\.){3}|(?:[\w\-]++\.)++)([a-zA-Z]{2,4}|[0-9]{1,3})\]?$)");

} // namespace orbicard::Brisma::inline Utility
