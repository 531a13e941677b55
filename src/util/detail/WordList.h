#pragma once

#include <QStringList>

#include <functional>

namespace orbicard::Brisma::inline Utility {

/// Walks "word|value" entries in order and replaces each word in `text` by what `replacement`
/// makes of the entry. Entries of any other form are skipped.
QString replaceListedWords(
    QString text, const QStringList& entries,
    const std::function<QString(const QString& word, const QString& value)>& replacement);

} // namespace orbicard::Brisma::inline Utility
