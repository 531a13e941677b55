#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>

// How failed expectations show Qt's values. Found by argument-dependent lookup.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << (text.isNull() ? "(absent)" : '"' + text.toStdString() + '"');
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.toPercentEncoding(" !\"#$&'()*+,/:;<=>?@[]{}").toStdString() << '"';
}
