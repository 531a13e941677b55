#pragma once

#include "api/wire/Fields.h"

#include <QString>

#include <optional>

namespace orbicard::Wire {

/// Escapes a name or value of a query the way the backend expects: a space as "+", and everything
/// but letters, digits and - . _ ~ ( ) * as "%" and two lower-case digits a byte.
QString escapeForQuery(const QString& text);

/// A field as a query spells it; the null text for one that is unset.
inline QString queryText(const QString& value)
{
    return value;
}
inline QString queryText(int value)
{
    return QString::number(value);
}
inline QString queryText(std::optional<bool> value)
{
    return value ? (*value ? "True" : "False") : QString();
}
inline QString queryText(bool value)
{
    return queryText(std::optional(value));
}

/// "?" followed by the record's fields that are set.
template <WireRecord Record>
QString toQuery(const Record& record)
{
    QString query = "?";
    forEachField(record, [&query](std::string_view key, const auto& field) {
        const QString value = queryText(field);
        if (value.isNull())
            return;
        if (query != "?")
            query += '&';
        query += escapeForQuery(QString::fromUtf8(key.data(), qsizetype(key.size()))) + '=' +
                 escapeForQuery(value);
    });
    return query;
}

} // namespace orbicard::Wire
