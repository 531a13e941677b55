#pragma once

#include <QString>

#include <optional>

namespace orbicard::Brisma::inline Utility {

/// A decimal number whose digits are kept exactly: 0.1 is one tenth, and 1.50 keeps its zero.
class Decimal {
public:
    /// The number `units` ÷ 10 to the power `scale`.
    constexpr Decimal(qint64 units = 0, quint8 scale = 0) : m_units(units), m_scale(scale) {}

    /// Reads an optional sign and up to 18 digits with at most one "."; blanks may surround them.
    static std::optional<Decimal> parse(const QString& text);

    [[nodiscard]] qint64 units() const { return m_units; }
    [[nodiscard]] int scale() const { return m_scale; }
    [[nodiscard]] QString toString() const;

    /// Compares values, so 1.50 equals 1.5.
    bool operator==(const Decimal& other) const;

private:
    Decimal withoutTrailingZeros() const;

    qint64 m_units;
    quint8 m_scale;
};

} // namespace orbicard::Brisma::inline Utility
