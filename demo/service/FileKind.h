#pragma once

#include <string>

namespace orbicard::demo {

/// What a file's suffix says about it.
struct FileKind {
    std::string contentType;
    std::string
        category; ///< The resource category that it has unless the catalogue says otherwise.

    static FileKind of(const std::string& fileName);
    [[nodiscard]] bool isPicture() const { return category == "IMAGE"; }
};

} // namespace orbicard::demo
