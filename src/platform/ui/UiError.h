#pragma once

#include <QString>

#include <stdexcept>

namespace orbicard {

/// Code and a UI package disagree: a component, child or page is missing or of the wrong kind.
class UiError : public std::logic_error {
public:
    explicit UiError(const QString& message) : std::logic_error(message.toStdString()) {}
};

} // namespace orbicard
