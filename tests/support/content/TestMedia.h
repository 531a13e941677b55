#pragma once

#include "platform/core/Clock.h"

#include <QByteArray>
#include <QImage>

namespace orbicard {

/// Sounds play in real time whatever the test's clock says, so one that must still be playing when
/// the test looks should be long.
[[nodiscard]] QByteArray silentWav(Seconds length = 120s);
[[nodiscard]] QByteArray silentMp3(Seconds length = 120s);

/// An H.264 video of ten frames a second that shows each picture for `each`. Needs ffmpeg.
[[nodiscard]] QByteArray mp4Of(const QList<QImage>& pictures, Seconds each = 1s);

/// A picture of four flat colours, for telling its corners apart.
[[nodiscard]] QImage quadrants(QSize size, QColor topLeft = Qt::red, QColor topRight = Qt::green,
                               QColor bottomLeft = Qt::blue, QColor bottomRight = Qt::yellow);

/// `image` in a format such as "PNG" or "WEBP"; empty where it cannot be written.
[[nodiscard]] QByteArray encoded(const QImage& image, const char* format);

/// `image` as an 8-bit RGB PNG whose rows are interlaced, which Qt does not write.
[[nodiscard]] QByteArray interlacedPng(const QImage& image);
/// An 8-bit RGB PNG of `size` that holds only its first row: damaged, which only decoding it finds.
[[nodiscard]] QByteArray pngOfOneRow(QSize size);

/// Each channel is within what video coding and shading may change.
[[nodiscard]] bool looksLike(QColor seen, QColor expected, int tolerance = 24);

} // namespace orbicard
