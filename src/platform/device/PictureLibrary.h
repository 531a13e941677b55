#pragma once

#include <QString>

namespace orbicard {

/// Where the user's own pictures live.
class PictureLibrary {
public:
    virtual ~PictureLibrary() = default;

    /// The folder that holds the albums ("DCIM" on a phone). It may not exist yet.
    [[nodiscard]] virtual QString folder() const = 0;
    /// Asks the system to list a newly written picture; false when it has not done so yet.
    virtual bool scan(const QString& path) = 0;
};

} // namespace orbicard
