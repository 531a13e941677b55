#pragma once

#include "demo/service/Json.h"

#include <cstdint>

namespace orbicard::demo {

struct ServedRequest;

/// The page of a list that a request asks for: the first, of twenty, unless it says otherwise.
struct Page {
    /// Reads the parameters "page" and `sizeParameter`. Throws `Refusal`.
    Page(const ServedRequest& request, const std::string& sizeParameter);

    [[nodiscard]] std::int64_t offset() const { return (number - 1) * size; }
    [[nodiscard]] std::int64_t countFor(const Json& list) const;
    [[nodiscard]] Json cutFrom(const Json& list) const;

    std::int64_t number; ///< From 1.
    std::int64_t size;
};

} // namespace orbicard::demo
