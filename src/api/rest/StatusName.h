#pragma once

#include <QString>

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Restful {

/// An HTTP status as the log spells it, such as "NotFound"; the number when it has no name.
QString statusName(int status);

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Restful
