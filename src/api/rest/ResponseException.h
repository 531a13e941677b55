#pragma once

#include <QString>

#include <stdexcept>

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Restful {

/// The backend answered with an error status, or with something that is no envelope.
class ResponseException : public std::runtime_error {
public:
    explicit ResponseException(const QString& message = {})
        : std::runtime_error(message.toStdString())
    {
    }
};

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Restful
