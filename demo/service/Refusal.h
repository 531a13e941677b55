#pragma once

#include "demo/service/Answer.h"

#include <stdexcept>

namespace orbicard::demo {

/// Thrown while serving a request to end it with a failure envelope.
class Refusal : public std::runtime_error {
public:
    Refusal(Answer::Status status, const char* message)
        : std::runtime_error(message), m_status(status)
    {
    }

    [[nodiscard]] Answer answer() const { return Answer::failure(m_status, what()); }

private:
    Answer::Status m_status;
};

} // namespace orbicard::demo
