#include "util/detail/Pattern.h"

#include "util/detail/Texts.h"

#include <algorithm>
#include <stdexcept>

namespace orbicard::Brisma::inline Utility {

namespace {

void raiseUnlessFinished(bool finished)
{
    if (!finished)
        throw std::runtime_error("A text is too complex for its pattern");
}

/// A group's stretch of the caller's own text, whose surrogates the engine never saw.
QStringView captured(const QString& text, const QRegularExpressionMatch& match, int group)
{
    const qsizetype start = match.capturedStart(group);
    return start < 0 ? QStringView() : QStringView(text).sliced(start, match.capturedLength(group));
}

} // namespace

Pattern::Pattern(const QString& source, Qt::CaseSensitivity sensitivity)
    : m_expression(source, QRegularExpression::UseUnicodePropertiesOption |
                               (sensitivity == Qt::CaseInsensitive
                                    ? QRegularExpression::CaseInsensitiveOption
                                    : QRegularExpression::NoPatternOption)),
      m_holdsSurrogates(std::ranges::any_of(source, [](QChar unit) { return unit.isSurrogate(); }))
{
    if (!m_expression.isValid())
        throw std::invalid_argument("Bad pattern: " + m_expression.errorString().toStdString());
}

bool Pattern::matches(const QString& text) const
{
    const QRegularExpressionMatch match = m_expression.match(matchable(text));
    raiseUnlessFinished(match.isValid());
    return match.hasMatch();
}

QStringList Pattern::findAll(const QString& text, int group) const
{
    QStringList found;
    forEachMatch(text,
                 [&](const auto& match) { found << captured(text, match, group).toString(); });
    return found;
}

QString Pattern::replace(const QString& text, const QString& replacement) const
{
    QString result;
    qsizetype copied = 0;
    forEachMatch(text, [&](const auto& match) {
        result += QStringView(text).sliced(copied, nonNegative(match.capturedStart() - copied));
        result += expand(replacement, text, match);
        copied = match.capturedEnd();
    });
    result += QStringView(text).sliced(copied);
    return present(result);
}

QString Pattern::remove(const QString& text) const
{
    return replace(text, {});
}

/// Hides surrogates behind a unit that is neither letter, digit nor blank, keeping all positions.
/// Whole pairs stay only for a pattern that spells one out.
QString Pattern::matchable(QString text) const
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        if (m_holdsSurrogates && unit.isHighSurrogate() && i + 1 < text.size() &&
            text.at(i + 1).isLowSurrogate())
            ++i;
        else if (unit.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return present(text);
}

void Pattern::forEachMatch(const QString& text, const Visitor& visit) const
{
    QRegularExpressionMatchIterator found = m_expression.globalMatch(matchable(text));
    while (found.hasNext())
        visit(found.next());
    raiseUnlessFinished(found.isValid());
}

QString Pattern::expand(const QString& replacement, const QString& text,
                        const QRegularExpressionMatch& match) const
{
    QString expanded;
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const bool isReference = replacement[i] == u'$' && i + 1 < replacement.size();
        const char16_t name = isReference ? replacement[i + 1].unicode() : u'\0';
        const int group = name == u'&' ? 0 : name - u'0';
        if (group >= 0 && group <= std::min(9, m_expression.captureCount())) {
            expanded += captured(text, match, group);
            ++i;
        } else {
            expanded += replacement[i];
            if (name == u'$')
                ++i;
        }
    }
    return expanded;
}

} // namespace orbicard::Brisma::inline Utility
