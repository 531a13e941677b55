#pragma once

#include "api/rest/BaseRequestResponse.h"

#include <QStringList>

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Responses {

/// The body of every answer.
template <class T>
struct EnvelopeResponse : BaseRequestResponse<EnvelopeResponse<T>> {
    QString operationState;
    QStringList errors;
    bool success = false;
    std::optional<T> data;

    ORBICARD_WIRE_FIELDS(operationState, errors, success, data)
};

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Responses
