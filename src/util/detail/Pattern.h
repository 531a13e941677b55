#pragma once

#include <QRegularExpression>
#include <QStringList>

#include <functional>

namespace orbicard::Brisma::inline Utility {

/// A compiled Perl-style pattern with Unicode-aware `\w`, `\d` and `\s`, safe to share between
/// threads.
///
/// QRegularExpression reports "no match" for a text with a lone surrogate and when it gives up on
/// a runaway match, which would let markup through a filter. A Pattern matches any sequence of
/// UTF-16 units, and raises std::runtime_error when the engine gives up.
class Pattern {
public:
    /// Raises std::invalid_argument when the engine refuses `source`.
    explicit Pattern(const QString& source, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive);

    /// Whether the pattern matches anywhere in `text`.
    [[nodiscard]] bool matches(const QString& text) const;

    /// The given group of every match, in order.
    QStringList findAll(const QString& text, int group) const;

    /// Replaces every match. In `replacement`, "$1" to "$9" stand for the groups that exist, "$0"
    /// and "$&" for the whole match and "$$" for a dollar sign.
    QString replace(const QString& text, const QString& replacement) const;

    QString remove(const QString& text) const;

private:
    using Visitor = std::function<void(const QRegularExpressionMatch&)>;

    QString matchable(QString text) const;
    void forEachMatch(const QString& text, const Visitor& visit) const;
    QString expand(const QString& replacement, const QString& text,
                   const QRegularExpressionMatch& match) const;

    QRegularExpression m_expression;
    bool m_holdsSurrogates;
};

} // namespace orbicard::Brisma::inline Utility
