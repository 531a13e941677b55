#pragma once

#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

namespace orbicard {

/// Header fields in the order they were set. Names are compared without regard to letter case.
class HttpHeaders {
public:
    using Field = std::pair<QString, QString>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Field> fields) : m_fields(fields) {}

    /// Removes any field of that name, then adds the new one at the end.
    void set(const QString& name, const QString& value);
    /// Adds a field; the value of a name that comes again is joined to the first with ", ".
    void add(const QString& name, const QString& value);
    void remove(const QString& name);

    [[nodiscard]] bool contains(const QString& name) const;
    /// The null text when there is no such field.
    [[nodiscard]] QString value(const QString& name) const;

    /// Whether a text can be a field's value. A line break would let it add headers, or a whole
    /// request, of its own, so a request with such a value is refused.
    [[nodiscard]] static bool isValue(const QString& text);

    [[nodiscard]] auto begin() const { return m_fields.begin(); }
    [[nodiscard]] auto end() const { return m_fields.end(); }

private:
    std::vector<Field> m_fields;
};

} // namespace orbicard
