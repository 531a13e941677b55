#pragma once

#include <QImage>
#include <QStringList>

namespace orbicard {

/// The paths of the pictures directly in a folder, in name order. A picture is told by its first
/// bytes, not by its name.
[[nodiscard]] QStringList picturesIn(const QString& folder);

/// Upright, as its camera recorded it; null when the file cannot be decoded.
[[nodiscard]] QImage readPicture(const QString& path);

} // namespace orbicard
