/*
 * Escapes query text by percent-encoding its UTF-8 bytes, then adjusting spaces and digit case.
 */
#include "api/wire/Query.h"

namespace orbicard::Wire {

QString escapeForQuery(const QString& text)
{
    // A literal plus is already "%2B" here, so only spaces become plus signs.
    QByteArray escaped = text.toUtf8().toPercentEncoding("()* ").replace(' ', '+');
    for (qsizetype at = 0; (at = escaped.indexOf('%', at)) >= 0; at += 3)
        escaped.replace(at, 3, escaped.mid(at, 3).toLower());
    return QString::fromLatin1(escaped);
}

} // namespace orbicard::Wire
