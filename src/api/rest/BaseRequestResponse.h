#pragma once

#include "api/wire/Query.h"

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Restful {

/// Base of every request record and of the envelope; `Record` is the class that derives from it.
template <class Record>
struct BaseRequestResponse {
    /// "?" and the fields that are set, in their order.
    [[nodiscard]] QString GetQueryString() const
    {
        return Wire::toQuery(static_cast<const Record&>(*this));
    }

    /// What must not reach the log even if the backend quotes it; a record that has one hides this.
    [[nodiscard]] QString secret() const { return {}; }
};

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Restful
