#pragma once

#include <QByteArray>
#include <QImage>

namespace orbicard {

/// Decodes a whole picture file; null when it is none, or is cut short. Any thread.
///
/// A `readable` picture keeps its exact pixel values. Any other is made ready for drawing, which
/// loses the colour of what is transparent.
[[nodiscard]] QImage decodePicture(const QByteArray& bytes, bool readable);

} // namespace orbicard
