#pragma once

#include <QImage>

namespace orbicard {

/// The picture in a package's `file`; a drawing is rendered just large enough to cover `pixels`.
/// Recent results are kept. Any thread.
[[nodiscard]] QImage readPictureFile(const QString& file, QSize pixels);

} // namespace orbicard
