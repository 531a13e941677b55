#pragma once

#include <stdexcept>

namespace orbicard::Brisma::inline Utility {

// Beside these two, the library raises std::invalid_argument for an absent text or a refused
// argument, std::out_of_range for a position or length, and std::overflow_error for a number.

/// A text is not the number or date that the caller said it was.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file that an operation starts from does not exist.
class FileNotFoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace orbicard::Brisma::inline Utility
