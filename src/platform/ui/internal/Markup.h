#pragma once

#include <QString>

namespace orbicard {

/// Turns "[color=#RRGGBB]…[/color]" into Qt's styled text. Everything else stays literal.
[[nodiscard]] QString styledTextOf(const QString& markup);

} // namespace orbicard
