#pragma once

#include <QString>

namespace orbicard {

/// The file at `path` has the outer structure of a complete MP4. The decoder picks its format by
/// content, so nothing else may reach it: a playlist would make it open other files and addresses.
[[nodiscard]] bool isWholeMp4(const QString& path);

} // namespace orbicard
