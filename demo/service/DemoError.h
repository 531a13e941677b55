#pragma once

#include <QString>

#include <stdexcept>

namespace orbicard::demo {

/// Why the demo service cannot start or go on, in words for the person who runs it.
class DemoError : public std::runtime_error {
public:
    explicit DemoError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

} // namespace orbicard::demo
