#pragma once

#include <QString>
#include <QVariant>

#include <concepts>

namespace orbicard::Brisma::inline Utility {

/// An argument that is a text or any other value, seen through its text form. It lets one
/// function serve as both the text and the object form of a conversion.
///
/// A null QString and an empty QVariant are absent.
class AnyText {
public:
    AnyText(QString text) : m_text(std::move(text)) {}
    AnyText(const char* utf8) : m_text(utf8) {}
    AnyText(const QVariant& object);

    /// Numbers, flags, dates and whatever else a QVariant can hold.
    template <std::convertible_to<QVariant> Value>
    AnyText(const Value& value) : AnyText(QVariant(value))
    {
    }

    /// Null when the argument is absent.
    [[nodiscard]] const QString& text() const { return m_text; }

private:
    QString m_text;
};

} // namespace orbicard::Brisma::inline Utility
