/*
 * Applies the entries one after another to the same text, so a later word also matches what an
 * earlier replacement wrote.
 */
#include "util/detail/WordList.h"

#include "util/detail/Texts.h"

namespace orbicard::Brisma::inline Utility {

QString replaceListedWords(
    QString text, const QStringList& entries,
    const std::function<QString(const QString& word, const QString& value)>& replacement)
{
    for (const QString& entry : entries) {
        required(text);
        const QStringList parts = entry.split(u'|');
        // "a|" counts, with an empty value; "a|b|c" has three parts and does not.
        if (parts.size() == 2 && !parts[0].isEmpty())
            text.replace(parts[0], replacement(parts[0], parts[1]));
    }
    return text;
}

} // namespace orbicard::Brisma::inline Utility
