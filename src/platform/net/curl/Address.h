#pragma once

#include <QByteArray>
#include <QString>

namespace orbicard {

/// A URL as it goes on the wire, with the parts that decide whether and how it may be fetched.
class Address {
public:
    explicit Address(const QString& url);

    [[nodiscard]] const QByteArray& text() const { return m_text; }
    [[nodiscard]] bool isWeb() const { return m_scheme == "http" || m_scheme == "https"; }
    [[nodiscard]] bool isFile() const { return m_scheme == "file"; }
    [[nodiscard]] bool namesRegularFile() const;
    [[nodiscard]] bool isLoopback() const;
    [[nodiscard]] bool hasOriginOf(const Address& other) const;
    /// Where a reference such as a redirect's location leads from here.
    [[nodiscard]] Address resolved(const QString& reference) const;

private:
    QByteArray m_text;
    QByteArray m_scheme;
    QByteArray m_host;
    QByteArray m_port;
};

} // namespace orbicard
