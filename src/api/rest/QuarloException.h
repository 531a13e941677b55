#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Common {

/// The backend understood the request and refused it; the message is its own text.
class QuarloException : public std::runtime_error {
public:
    explicit QuarloException(const QString& message = {}, std::exception_ptr inner = nullptr)
        : std::runtime_error(message.toStdString()),
          error(message),
          innerException(std::move(inner))
    {
    }

    [[nodiscard]] const QString& GetError() const { return error; }

    QString error;
    std::exception_ptr innerException;
};

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Common
