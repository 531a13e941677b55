#pragma once

#include <QByteArrayView>
#include <QSize>

namespace orbicard::gltf {

/// What libjpeg holds, besides the picture, while it decodes `bytes` as a JPEG of several scans,
/// such as a progressive one: the coefficients of every block of every channel, two bytes each,
/// whatever size the picture is read at. None for a JPEG of one scan. A file whose segments cannot
/// be followed to its first scan is taken to need as much as four full channels of `size` would.
[[nodiscard]] qint64 jpegCoefficientBytes(QByteArrayView bytes, QSize size);

} // namespace orbicard::gltf
