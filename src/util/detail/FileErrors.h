#pragma once

#include <QFileDevice>

#include <stdexcept>

namespace orbicard::Brisma::inline Utility {

/// Raises std::runtime_error with the file's name and last error when a step on it failed.
inline void raiseUnless(bool succeeded, const QFileDevice& file)
{
    if (!succeeded)
        throw std::runtime_error((file.fileName() + ": " + file.errorString()).toStdString());
}

} // namespace orbicard::Brisma::inline Utility
