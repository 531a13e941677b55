#pragma once

#include <QString>

#include <stdexcept>

namespace orbicard {

/// Why an exchange ended without a whole answer. An error status is an answer, not a failure.
enum class HttpFailure {
    None,
    /// A malformed address or header, or a scheme that is not allowed.
    InvalidRequest,
    /// No connection, a refused certificate, an answer cut short, a file that cannot be read.
    Transport,
    TimedOut,
    TooLarge,
    Aborted
};

/// An exchange that failed, as an exception; `what()` is the HTTP layer's text in UTF-8.
class HttpError : public std::runtime_error {
public:
    HttpError(HttpFailure failure, const QString& text)
        : std::runtime_error(text.toStdString()), m_failure(failure)
    {
    }

    [[nodiscard]] HttpFailure failure() const { return m_failure; }

private:
    HttpFailure m_failure;
};

} // namespace orbicard
