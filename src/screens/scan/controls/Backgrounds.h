#pragma once

#include <QString>

namespace orbicard {

/// The picture for the background that `PlatformUtils::VRBackground` names; grey for an unknown
/// one.
[[nodiscard]] QString backgroundAddress();

} // namespace orbicard
