#pragma once

#include <QString>

#include <source_location>

namespace orbicard::Brisma::inline Utility {

/// `text` itself. Raises std::invalid_argument, naming the caller, when it is absent (null).
const QString& required(const QString& text,
                        std::source_location caller = std::source_location::current());

/// `text`, or "" for a null one. Qt gives null for many empty results, which the next helper
/// would take for an absent argument.
QString present(QString text);

/// `number` itself. Raises std::out_of_range when this position or length is negative.
qsizetype nonNegative(qsizetype number);

/// The `count` units from `start`. Raises std::out_of_range unless all of them lie in `text`.
QString slice(const QString& text, qsizetype start, qsizetype count);

/// `text` with `step` added to every UTF-16 unit, modulo 65536.
QString shiftUnits(QString text, int step);

/// Decodes a whole document, less its byte-order mark; malformed bytes become U+FFFD. Raises
/// std::invalid_argument for an encoding that is not known.
QString decodeDocument(const QByteArray& bytes, const QByteArray& encoding = "UTF-8");

} // namespace orbicard::Brisma::inline Utility
