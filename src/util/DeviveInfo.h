#pragma once

#include <QString>

namespace orbicard::Brisma::inline Entity {

/// The one-line description of the device that goes with each call to the vendor's app service.
class DeviveInfo {
public:
    /// Looks like JSON but is not: the service expects bare keys and unescaped values. Any thread.
    static QString ToJson();
};

} // namespace orbicard::Brisma::inline Entity
