#pragma once

#include <QByteArray>
#include <QString>

namespace orbicard::Brisma::inline Utility {

/// The GBK (code page 936) bytes of `text`. Each UTF-16 unit that GBK lacks becomes one "?".
QByteArray toGbk(QStringView text);

QString fromGbk(const QByteArray& bytes);

} // namespace orbicard::Brisma::inline Utility
