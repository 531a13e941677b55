#pragma once

#include <stdexcept>

namespace orbicard {

/// A sound or a video is missing, damaged or of another format.
class MediaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace orbicard
