#pragma once

#include "api/wire/Fields.h"

#include <QString>

#include <optional>
#include <vector>

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Restful {

/// An error as a code with its texts. No route answers in this form at present.
struct ErrorResponse {
    int code = 0;
    std::optional<std::vector<QString>> errors;

    ORBICARD_WIRE_FIELDS(code, errors)
};

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Restful
